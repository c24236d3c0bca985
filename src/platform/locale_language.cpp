/*
 * Derives a two-letter lower-case language code from the locale variables, so that "ru_RU.UTF-8"
 * gives "ru".
 */
#include "platform/locale_language.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

namespace platform {

std::string LanguageFromLocale(const char* lc_all, const char* lc_messages, const char* lang) {
  constexpr const char* kDefault = "en";
  const char* chosen = nullptr;
  // The first non-empty value decides alone: with LC_ALL "C", a LANG of "ru_RU" is not consulted
  // and the answer is "en".
  for (const char* value : {lc_all, lc_messages, lang}) {
    if (value && *value) {
      chosen = value;
      break;
    }
  }
  if (!chosen) return kDefault;
  std::string_view locale(chosen);
  size_t end = 0;
  while (end < locale.size() && std::isalpha(static_cast<unsigned char>(locale[end]))) ++end;
  std::string code(locale.substr(0, end));
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Names such as "POSIX" or "fil_PH" have no two-letter code and fall back too.
  if (code.size() != 2 || code == "c") return kDefault;
  return code;
}

std::string LanguageFromEnvironment() {
  return LanguageFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace platform
