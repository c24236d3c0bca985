/*
 * Picks the framework's built-in phrases by language number. All but the please-wait text go
 * through one two-way choice between Russian and English, while that text is looked up in a small
 * table with English as the fallback. No state is kept, so the calls may come in any order. The
 * returned views point at string literals, which live as long as the program, so callers may keep
 * them.
 */
#include "framework/panels/framework_texts.h"

#include <array>
#include <utility>

#include "framework/settings/framework_language.h"

namespace engine {
namespace {

// Returns one of the two views as it was given, so the result lives only as long as the caller's
// text; the methods below pass literals.
std::string_view ByRussian(LanguageNumber language, std::string_view russian, std::string_view english) {
  return language == FrameworkLanguage::kRussian ? russian : english;
}

// By the languages' numbers: Arabic, Chinese, French, German, Italian, Polish, Portuguese,
// Russian, Spanish.
constexpr std::array<std::pair<LanguageNumber, std::string_view>, 9> kPleaseWait{{
    {1, "ارجوك انتظر"},
    {6, "请耐心等待"},
    {14, "S'il vous plaît, attendez"},
    {15, "Warten Sie mal"},
    {21, "Attendere prego"},
    {27, "Proszę czekać"},
    {28, "Por favor aguarde"},
    {30, "Пожалуйста, подождите"},
    {34, "Por favor espera"},
}};

}  // namespace

std::string_view FrameworkTexts::UpdateMessage(LanguageNumber language) {
  return ByRussian(language, "Пожалуйста, обновите игру!", "Please update!");
}

std::string_view FrameworkTexts::UpdateTitle(LanguageNumber language) {
  return ByRussian(language, "Вышло важное обновление!", "Update is available!");
}

std::string_view FrameworkTexts::TryLater(LanguageNumber language) {
  return ByRussian(language, "Ой, что-то сломалось. Пожалуйста, повторите попытку позже.",
                   "Oh, something broken. Please try again later.");
}

std::string_view FrameworkTexts::PleaseWait(LanguageNumber language) {
  // A number with a row, such as 14, ends the search with its text; one without, such as 2, runs
  // through the nine rows and gets the English words below.
  for (const auto& [number, text] : kPleaseWait)
    if (number == language) return text;
  return "Please wait";
}

std::string_view FrameworkTexts::WaitNetworkConnection(LanguageNumber language) {
  return ByRussian(language, "Ожидание сетевого подключения", "Waiting for network connection");
}

std::string_view FrameworkTexts::WiFiRecommended(LanguageNumber language) {
  return ByRussian(language, "Рекомендуется использовать только сеть WiFi", "Recommended to use WiFi only");
}

std::string_view FrameworkTexts::DownloadMessage(LanguageNumber language) {
  return ByRussian(language, " Пожалуйста, подождите, скачивается обновление.",
                   " Please wait, the update is downloading.");
}

std::string_view FrameworkTexts::WiFiOnlyToggle(LanguageNumber language) {
  return ByRussian(language, "Использовать WiFi сеть", "Using WiFi only");
}

}  // namespace engine
