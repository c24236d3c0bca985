/*
 * Decides which language the game speaks and passes changes on to LocalizationManager.
 * DetectLanguage tries the stored number, then the device's language, then its neighbour and last
 * the main language. The project's lists are read from QIVSettings on each call, so no copy here
 * can go stale. The number DetectLanguage reads is the one SaveSetting writes under the same key.
 */
#include "content/localization/language_choice.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "content/localization/localization_manager.h"
#include "engine/application.h"
#include "engine/core/log.h"
#include "framework/services/next_frame_call.h"
#include "framework/settings/qiv_settings.h"
#include "platform/platform.h"

namespace engine::Languages {
namespace {

// The device reports ISO 639-1 codes; the game knows languages by their English names.
constexpr std::pair<std::string_view, std::string_view> kDeviceNames[] = {
    {"ar", "Arabic"},    {"be", "Belarusian"}, {"ca", "Catalan"},    {"zh", "Chinese"},
    {"cs", "Czech"},     {"da", "Danish"},     {"nl", "Dutch"},      {"en", "English"},
    {"fi", "Finnish"},   {"fr", "French"},     {"de", "German"},     {"el", "Greek"},
    {"he", "Hebrew"},    {"iw", "Hebrew"},     {"id", "Indonesian"}, {"in", "Indonesian"},
    {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},     {"no", "Norwegian"},
    {"nb", "Norwegian"}, {"nn", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"},
    {"ro", "Romanian"},  {"ru", "Russian"},    {"es", "Spanish"},    {"sv", "Swedish"},
    {"th", "Thai"},      {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
    {"hi", "Hindi"},     {"sq", "Albanian"},   {"si", "Sinhala"},    {"kk", "Kazakh"},
    {"ky", "Kyrgyz"},    {"bn", "Bengali"},    {"eu", "Basque"},
};

// The cast checks nothing, so the numbers in the settings have to be those of the Language enum.
std::vector<Language> ToLanguages(const std::vector<LanguageNumber>& numbers) {
  std::vector<Language> out;
  out.reserve(numbers.size());
  for (LanguageNumber n : numbers) out.push_back(static_cast<Language>(n));
  return out;
}

}  // namespace

SafeEvent<Language>& OnLangChange() { return LocalizationStorage::OnLanguageLoaded(); }

std::vector<Language> available_languages() {
  return ToLanguages(QIVSettings::Settings().available_languages);
}

bool IsAvailable(Language lang) {
  const auto list = available_languages();
  return std::find(list.begin(), list.end(), lang) != list.end();
}

bool IsLocalStorage(Language lang) { return IndexOfLocalStorage(lang) >= 0; }

int IndexOfLocalStorage(Language lang) {
  // None is turned away before the search, so it counts as absent even if the settings list its
  // number.
  if (lang == Language::None) return -1;
  const auto list = ToLanguages(QIVSettings::Settings().localized_local_storage);
  auto it = std::find(list.begin(), list.end(), lang);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// Makes one step and does not look at what the project offers; DetectLanguage tests the result
// again.
Language GetOverrideLanguage(Language target) {
  switch (target) {
    case Language::Belarusian:
    case Language::Ukrainian:
      return Language::Russian;
    case Language::Catalan:
      return Language::Spanish;
    default:
      return target;
  }
}

Language GetMainLanguage() {
  const auto list = available_languages();
  // The empty list has to be caught here, because front() below needs an element.
  if (list.empty() || std::find(list.begin(), list.end(), Language::English) != list.end())
    return Language::English;
  return list.front();
}

Language GetNextLanguage() {
  const Language current = GetLanguage();
  const auto list = available_languages();
  auto it = std::find(list.begin(), list.end(), current);
  if (it == list.end()) return current;
  // The comparison itself moves the iterator on: with English, Russian and French offered, Russian
  // gives French, and French reaches the end and gives English.
  return ++it == list.end() ? list.front() : *it;
}

std::string GetOSLanguage() {
  const std::string code = Application::GetPlatform().GetDevice().LanguageCode();
  // Only an exact match counts, so "RU" or "ru-RU" would come out as "Unknown". Some languages are
  // listed under several codes, such as "he" and "iw" for Hebrew.
  for (const auto& [iso, name] : kDeviceNames)
    if (iso == code) return std::string(name);
  return "Unknown";
}

Language GetSystemLanguage() {
  const std::string name = GetOSLanguage();
  Log::Info(fmt::format("Device language is {}", name));
  // English stands in both for "Unknown" and for a name in the table that the Language enum does
  // not have.
  return Utils::ToEnum(name, Language::English);
}

Language DetectLanguage(bool check_available) {
  // A missing setting and a stored 0 both mean that no choice was made.
  const int stored = Application::GetPlatform().GetSettings().GetInt(settings_lang_pref, 0);
  if (stored != 0) return static_cast<Language>(stored);
  Language lang = GetSystemLanguage();
  if (check_available && !IsAvailable(lang)) {
    // On a Ukrainian device a project with English and Russian starts in Russian, and one with
    // English and French in English. A language without a neighbour comes back unchanged, fails
    // the second test too and gives the main language.
    lang = GetOverrideLanguage(lang);
    if (!IsAvailable(lang)) return GetMainLanguage();
  }
  return lang;
}

Language GetLanguage() { return LocalizationManager::GetLanguage(); }

std::string GetLanguageName() { return std::string(EnumName(GetLanguage())); }

void SetLanguage(Language lang) {
  Log::Info(fmt::format("Languages: SetLanguage to {}", EnumName(lang)));
  LocalizationManager::SetLanguage(lang);
}

void SetLanguageByName(std::string_view lname) {
  // Only offered languages are searched, so a name outside that list changes nothing.
  for (Language lang : available_languages()) {
    if (EnumName(lang) == lname) {
      SetLanguage(lang);
      return;
    }
  }
}

void SaveSetting(Language lang) {
  Application::GetPlatform().GetSettings().SetInt(settings_lang_pref, static_cast<int>(lang));
  NextFrameCall::SavePrefs();
}

bool IsMuslim() {
  static constexpr std::array<std::string_view, 8> kNames = {"Albanian", "Indonesian", "Sinhala", "Arabic",
                                                             "Kazakh",   "Turkish",    "Kyrgyz",  "Bengali"};
  // This looks at the device's language, not the one the game speaks. The names must be spelled as
  // in kDeviceNames, and "Unknown" gives false.
  const std::string name = GetOSLanguage();
  return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

}  // namespace engine::Languages
