#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "framework/settings/settings_types.h"

namespace engine {

// What the framework's panels ask of the languages layer above it: the current language and a
// scene text by key. The program fills both sources; unfilled, the language is none (which
// reads the English texts) and a text is its default.
class FrameworkLanguage {
 public:
  static constexpr LanguageNumber kNone = 0;
  static constexpr LanguageNumber kRussian = 30;

  using LanguageSource = std::function<LanguageNumber()>;
  using TextSource = std::function<std::string(std::string_view key, std::string_view default_text)>;

  static void SetLanguageSource(LanguageSource source);
  static void SetTextSource(TextSource source);

  static LanguageNumber Current();
  static bool IsRussian() { return Current() == kRussian; }
  static std::string GetString(std::string_view key, std::string_view default_text);
};

}  // namespace engine
