#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/widgets/pointer_click_base.h"

namespace engine::widgets {

// A stepper of the drawing quality: two taps step the level, a bar and a name show it, and the
// choice is stored and applied when the stepper closes. The stored level is restored at creation.
class QualitySettingsMenu : public Component {
 public:
  static constexpr const char* settingLevelPref = "QualitySettingsLevel";

  Ref<ui::Text> levelName;
  Ref<ui::RectTransform> fillProgress;
  Ref<PointerClickHandler> increaseLevel;
  Ref<PointerClickHandler> decreaseLevel;
  int targetLevel = 0;
  int levelCount = 0;  // the highest level

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetLevel(int level);
  void IncreaseLevel(PointerEventData& e);
  void DecreseLevel(PointerEventData& e);
  virtual std::string GetLevelName(int level) const;

  template <class D>
  static void Describe(D& d) {
    d.Field("levelName", &QualitySettingsMenu::levelName);
    d.Field("fillProgress", &QualitySettingsMenu::fillProgress);
    d.Field("increaseLevel", &QualitySettingsMenu::increaseLevel);
    d.Field("decreaseLevel", &QualitySettingsMenu::decreaseLevel);
  }
};

}  // namespace engine::widgets
