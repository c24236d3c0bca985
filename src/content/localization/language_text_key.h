#pragma once
#include <string>

#include "content/localization/languages.h"
#include "engine/scene/component.h"

namespace engine {

// A label that shows the text of its key in the current language, refreshed when it is enabled
// and whenever a language has loaded. A key missing from the table keeps the label's own text,
// taken at the first refresh.
class LanguageTextKey : public Component {
 public:
  std::string text_key;
  std::string defaultValue;

  void OnEnable() override;
  void OnDisable() override;
  void Refresh(Languages::Language any_lang);

  template <class D>
  static void Describe(D& d) {
    d.Field("text_key", &LanguageTextKey::text_key);
    d.Field("defaultValue", &LanguageTextKey::defaultValue);
  }
};

// A label that shows the text named by one of the game's fixed aliases.
class LanguageText : public Component {
 public:
  enum class AliasNames : int32_t { play_btn = 0 };

  AliasNames alias = AliasNames::play_btn;

  void OnEnable() override;
  void OnDisable() override;
  void Refresh(Languages::Language any_lang);

  template <class D>
  static void Describe(D& d) {
    d.Field("alias", &LanguageText::alias);
  }
};

template <>
struct EnumNames<LanguageText::AliasNames> {
  static constexpr std::pair<const char*, LanguageText::AliasNames> kNames[] = {
      {"play_btn", LanguageText::AliasNames::play_btn}};
};

}  // namespace engine
