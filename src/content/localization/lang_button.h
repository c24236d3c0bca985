#pragma once
#include <string>
#include <utility>
#include <vector>

#include "content/localization/languages.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

// The language button: the current language's flag on its own image and, when it has a label,
// the language's name in that language. A project with one language hides its settings group.
// It can also build the language panel's toggles, one for each flag, from a toggle template.
class LangButton : public Component {
 public:
  std::vector<std::string> lang_array;  // flag pictures, each file named after its language
  Ref<Object> parentSettings;
  Ref<Object> toggles_parrent;  // where SpawnToggles builds the toggles
  std::string toggle_prefab;    // template path of one language's toggle
  Ref<ui::Text> language_text;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetSprite(Languages::Language lang);
  // The flag of the language; empty, with an error line, when there is none.
  std::string GetLangSprite(Languages::Language lang) const;
  void ParseIcons();
  // Replaces the toggles under toggles_parrent with one copy of toggle_prefab for each flag, in
  // the order of lang_array, named after its language and showing its flag; nothing unless both
  // are set.
  void SpawnToggles();
  ui::Image* GetButtonImage() const { return img_; }
  // The caption of a language in that language ("Язык: Русский").
  static std::string GetLangText(Languages::Language lang);

  template <class D>
  static void Describe(D& d) {
    d.Field("lang_array", &LangButton::lang_array);
    d.Field("parentSettings", &LangButton::parentSettings);
    d.Field("toggles_parrent", &LangButton::toggles_parrent);
    d.Field("toggle_prefab", &LangButton::toggle_prefab);
    d.Field("language_text", &LangButton::language_text);
  }

 private:
  // Each language's index in lang_array, in the order of the flags' first appearance.
  std::vector<std::pair<Languages::Language, size_t>> lang_icons_;
  ui::Image* img_ = nullptr;
};

}  // namespace engine
