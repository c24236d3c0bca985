#pragma once
#include "content/localization/languages.h"
#include "framework/widgets/toggle_button.h"

namespace engine {

// One language's toggle in the language panel: choosing it switches to its language. A toggle
// of a language the project does not offer switches its object off at creation, and the toggle
// of the current language starts switched on.
class LangToggle : public widgets::ToggleButton {
 public:
  Languages::Language lang = Languages::Language::None;

  void OnCreate() override;
  void OnEnable() override { initialized_ = true; }
  void OnStart() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("lang", &LangToggle::lang);
    d.Field("center_pivot", &LangToggle::center_pivot);
  }

 protected:
  void OnValueChanged(bool on) override;

 private:
  bool initialized_ = false;
};

}  // namespace engine
