#pragma once
#include <map>
#include <string>
#include <vector>

#include "content/localization/languages.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

// The language button: the current language's flag on its own image and, when it has a label,
// the language's name in that language. A project with one language hides its settings group.
class LangButton : public Component {
 public:
  std::vector<std::string> lang_array;  // flag pictures, each file named after its language
  Ref<Object> parentSettings;
  Ref<ui::Text> language_text;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetSprite(Languages::Language lang);
  // The flag of the language; empty, with an error line, when there is none.
  std::string GetLangSprite(Languages::Language lang) const;
  void ParseIcons();
  ui::Image* GetButtonImage() const { return img_; }
  // The caption of a language in that language ("Язык: Русский").
  static std::string GetLangText(Languages::Language lang);

  template <class D>
  static void Describe(D& d) {
    d.Field("lang_array", &LangButton::lang_array);
    d.Field("parentSettings", &LangButton::parentSettings);
    d.Field("language_text", &LangButton::language_text);
  }

 private:
  std::map<Languages::Language, size_t> lang_icons_;
  ui::Image* img_ = nullptr;
};

}  // namespace engine
