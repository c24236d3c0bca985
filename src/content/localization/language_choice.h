#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "content/localization/languages.h"
#include "framework/core/safe_event.h"

// The language facade: which language to speak at start (the stored choice, the device's
// language, a small map of near neighbours, the main language), the project's languages, the
// stored choice, and the switch to another language, which the localization store carries out.
namespace engine::Languages {

constexpr const char* settings_lang_pref = "CurrentLanguage";  // stored int: the language's number

// Raised when a language is ready; the localization store's own event.
SafeEvent<Language>& OnLangChange();

// The project's languages in display order.
std::vector<Language> available_languages();
bool IsAvailable(Language lang);
// Languages whose content ships inside the application.
bool IsLocalStorage(Language lang);
int IndexOfLocalStorage(Language lang);  // -1 for None and for a language not listed

// Belarusian and Ukrainian to Russian, Catalan to Spanish; any other unchanged.
Language GetOverrideLanguage(Language target);
// English when offered (or nothing is), else the first offered.
Language GetMainLanguage();
// The offered language after the current one, wrapping; the current one when it is not offered.
Language GetNextLanguage();

// The device's language by its English name ("Russian"), "Unknown" when the game has no name.
std::string GetOSLanguage();
// The device's language as a member; English when it names none.
Language GetSystemLanguage();
// The stored choice when there is one, offered or not; else the device's language, which with
// check_available falls back through the neighbour map to the main language.
Language DetectLanguage(bool check_available = true);

Language GetLanguage();  // the loaded language, else the detected one
std::string GetLanguageName();
void SetLanguage(Language lang);
// Case counts: "english" is no language.
void SetLanguageByName(std::string_view lname);
// Stores the choice; the settings are saved on the next frame.
void SaveSetting(Language lang);
bool IsMuslim();

}  // namespace engine::Languages
