#pragma once
#include <string>

namespace platform {

// The ISO 639-1 code of the first locale variable that is set, as POSIX ranks them (LC_ALL,
// LC_MESSAGES, LANG): "ru_RU.UTF-8" gives "ru". "C", "POSIX" or nothing gives "en".
std::string LanguageFromLocale(const char* lc_all, const char* lc_messages, const char* lang);
// The same, from this process's environment.
std::string LanguageFromEnvironment();

}  // namespace platform
