/*
 * Drives the static LocalizationManager and Languages on a simulated device, adding, removing and
 * switching texts and voices, and checks the clips, strings, notifications and log lines that
 * follow. Each test owns a LocalizationRig whose device speaks Russian unless the test sets
 * device_language and restarts. Install() hands a resource store to the manager; tests that read
 * texts then step a few frames, because loading goes on in the frame loop. Missing clips, missing
 * texts and refused languages are told apart by the wording and the number of their log lines.
 */
#include "content/localization/localization_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "content/localization/init_localization.h"
#include "content/localization/language_choice.h"
#include "content/localization/localization_resources.h"
#include "content/localization/localization_rig.h"

namespace engine {
namespace {

using Languages::Language;

// Heard keeps the languages in the order of the calls, so a test can check how often and in what
// order it was told. Throws raises on each call and records nothing.
struct Listener : Tracked {
  std::vector<Language> heard;
  void Heard(Language lang) { heard.push_back(lang); }
  void Throws(Language) { throw std::runtime_error("spilt milk"); }
};

struct LocalizationManagerTest : ::testing::Test {
  testing::LocalizationRig rig;

  // Gives the manager a new store. A rig restarted after an earlier Install() needs another one,
  // as in the missing-text test.
  void Install() { LocalizationManager::Initialize(std::make_unique<LocalizationResources>()); }
  // Returns a clip's length, with 0 for a name that is not found. The rig stores different takes
  // under one name, so unequal lengths mean that different files were reached.
  static size_t Frames(std::string_view name) {
    const auto clip = LocalizationManager::GetSound(name);
    return clip ? clip->Frames() : 0;
  }
};

TEST_F(LocalizationManagerTest, ClipsAreFoundByNameInAnyCaseAndTheLanguageClipShadowsTheShared) {
  rig.device_language = "en";
  // The rig's constructor has already started with "ru"; the new device_language takes effect only
  // in another start.
  rig.Restart();
  Install();
  ASSERT_EQ(LocalizationManager::GetLanguage(), Language::English);
  EXPECT_GT(Frames("hello"), 0u);
  EXPECT_EQ(Frames("HELLO"), Frames("Hello"));
  EXPECT_GT(Frames("click"), 0u);
  std::optional<AudioClip> shared;
  // Asks the store for the shared clip directly, past the language clip of the same name. The
  // ASSERT matters: the next line reads through the optional.
  ASSERT_TRUE(LocalizationManager::storage()->TryGetSoundNonLang("m-1", shared));
  EXPECT_NE(Frames("m-1"), shared->Frames());
  EXPECT_EQ(Frames("m-9"), 0u);  // a file in a folder below is no clip of the language
  EXPECT_EQ(rig.LogLines("LocalizationManager: Sound [m-9] not found!").size(), 1u);
}

TEST_F(LocalizationManagerTest, WithoutSharedClipsAMissingNameGivesNothingAndNoLine) {
  // These two are the only shared clips the rig lays out, so removing both before Install()
  // empties that folder. A miss then stays silent, unlike the m-9 lookup above, which logs a line.
  rig.Remove("Sounds/NonLanguage/m-1.opus");
  rig.Remove("Sounds/NonLanguage/Click.opus");
  Install();
  EXPECT_FALSE(LocalizationManager::GetSound("nowhere"));
  EXPECT_TRUE(rig.LogLines("not found").empty());
}

TEST_F(LocalizationManagerTest, BeforeTheStoreIsInstalledLookupsAreEarly) {
  // Install() is left out here. Each lookup gives an empty clip or the caller's default and logs
  // one line with the name it was asked for.
  EXPECT_FALSE(LocalizationManager::GetSound("m-1"));
  EXPECT_EQ(LocalizationManager::GetString("play_btn", "Go"), "Go");
  EXPECT_EQ(rig.LogLines("You try to get the AudioClip [m-1] early.").size(), 1u);
  EXPECT_EQ(rig.LogLines("You try to get the string [play_btn] early.").size(), 1u);
  EXPECT_EQ(LocalizationManager::GetLanguage(), Language::Russian);  // the raw detected language
}

TEST_F(LocalizationManagerTest, SwitchingToTheLoadedOrAnUnofferedLanguageChangesNothing) {
  Install();
  Listener listener;
  // Added after Install(), so that whatever the first load announces stays out of heard.
  Languages::OnLangChange().Add(&listener, &Listener::Heard);
  // Three requests that must not notify: Russian is already loaded, German is not offered, and
  // "english" matches no name. Only German is expected to log the unavailable line.
  Languages::SetLanguage(Language::Russian);
  Languages::SetLanguage(Language::German);
  Languages::SetLanguageByName("english");  // names are case-sensitive
  EXPECT_TRUE(listener.heard.empty());
  EXPECT_EQ(rig.LogLines("LocalizationManager: Language are not available for project German").size(), 1u);
  EXPECT_EQ(LocalizationManager::GetLanguage(), Language::Russian);
  // The counterpart to the silence above: the same listener does hear a valid change, so the empty
  // list was not due to a lost subscription.
  Languages::SetLanguageByName("English");
  EXPECT_EQ(listener.heard, std::vector<Language>{Language::English});
}

TEST_F(LocalizationManagerTest, AListenerThatThrowsIsDroppedAndTheOthersStillHear) {
  Install();
  Listener bad, good;
  Languages::OnLangChange().Add(&bad, &Listener::Throws);
  Languages::OnLangChange().Add(&good, &Listener::Heard);
  Languages::SetLanguage(Language::English);
  // The second switch shows that the throwing listener is gone: good hears both languages, yet
  // "spilt milk" is logged once.
  Languages::SetLanguage(Language::Russian);
  EXPECT_EQ(good.heard, (std::vector<Language>{Language::English, Language::Russian}));
  EXPECT_EQ(rig.LogLines("spilt milk").size(), 1u);
  EXPECT_FALSE(Languages::OnLangChange().Contains(&bad, &Listener::Throws));
}

TEST_F(LocalizationManagerTest, WithoutATextFormatNoTextIsLoadedAndDefaultsComeQuietly) {
  // Must come after the rig is built and before Install(), because each start of the rig writes
  // JsonSingleRoot into the same settings.
  QIVSettings::Settings().locale_text_format = TextFormat::none;
  Install();
  rig.Frames(2);
  EXPECT_FALSE(LocalizationManager::localization_text());
  EXPECT_EQ(LocalizationManager::GetString("play_btn", "Go"), "Go");
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "####");
  EXPECT_TRUE(rig.LogLines("early").empty());
}

TEST_F(LocalizationManagerTest, AMissingRussianTextFallsBackToEnglishOnceAndAMissingEnglishOnlyWarns) {
  rig.Remove("LanguageText/Textrussian.json");
  Install();
  rig.Frames(2);
  // The fallback touches the texts alone: the chosen language stays Russian while the loaded text
  // language is English, so the two getters differ here.
  EXPECT_EQ(LocalizationManager::GetLanguage(), Language::Russian);
  EXPECT_EQ(LocalizationManager::loaded_text_lang(), Language::English);
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
  EXPECT_EQ(rig.LogLines("LocalizationManager: Text file for Russian not found !").size(), 1u);
  EXPECT_TRUE(rig.LogLines("Text file for English").empty());

  rig.Remove("LanguageText/Textenglish.json");
  // Both text files are gone by now, since a restart keeps the resource folder as it is. English
  // has nothing further to fall back to, so no table is loaded and one line is logged.
  rig.device_language = "en";
  rig.Restart();
  Install();
  rig.Frames(2);
  EXPECT_FALSE(LocalizationManager::localization_text());
  EXPECT_EQ(rig.LogLines("LocalizationManager: Text file for English not found !").size(), 1u);
}

TEST_F(LocalizationManagerTest, ASwitchWhoseTextFailsGoesBackToTheLoadedLanguageAndCanBeTriedAgain) {
  Install();
  rig.Frames(2);
  // Removed only after the Russian text has loaded, so the manager has a working language to
  // return to when the switch fails.
  rig.Remove("LanguageText/Textenglish.json");
  Listener listener;
  Languages::OnLangChange().Add(&listener, &Listener::Heard);
  Languages::SetLanguage(Language::English);
  rig.Frames(2);
  EXPECT_EQ(LocalizationManager::GetLanguage(), Language::Russian);
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Играть");
  // The number of notifications is left open; only the last one counts, and back() needs a list
  // that is not empty.
  ASSERT_FALSE(listener.heard.empty());
  EXPECT_EQ(listener.heard.back(), Language::Russian);  // labels end on the language that is loaded
  // The stored choice has to go back together with the language, or the next launch would ask for
  // the one that failed.
  EXPECT_EQ(rig.Platform().GetSettings().GetInt("CurrentLanguage"), 30);

  rig.Write("LanguageText/Textenglish.json", R"({"data":[{"key":"play_btn","text":"Play"}]})");
  // Asks for the same language again. Had the failed switch left English as the current language,
  // this call would be ignored like the switch to the loaded language above.
  Languages::SetLanguage(Language::English);
  rig.Frames(2);
  EXPECT_EQ(LocalizationManager::GetLanguage(), Language::English);
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
}

TEST_F(LocalizationManagerTest, ALateTextOfALanguageTheUserHasLeftIsDropped) {
  constexpr const char* kWeb = "https://cdn.example.org/texts/Text";
  QIVSettings::Settings().localized_text_path = {kWeb, ""};
  // The last field is the delay in seconds. Russian takes 2.0 and English 0.2, so the answer to
  // the earlier request arrives last.
  platform::SimulatedWeb::Answer russian{200, {}, R"({"data":[{"key":"play_btn","text":"Играть"}]})", 2.0};
  platform::SimulatedWeb::Answer english{200, {}, R"({"data":[{"key":"play_btn","text":"Play"}]})", 0.2};
  rig.Platform().GetWeb().SetAnswer(std::string(kWeb) + "russian.json", russian);
  rig.Platform().GetWeb().SetAnswer(std::string(kWeb) + "english.json", english);
  Install();
  // One frame lets the Russian request go out before the switch; the check for two requests below
  // depends on it.
  rig.Frames(1);
  Languages::SetLanguage(Language::English);
  // Three seconds cover both delays. If the late Russian answer were accepted, it would replace
  // the English table at about 2 s and the last two checks would fail.
  rig.Seconds(3);
  EXPECT_EQ(rig.Platform().GetWeb().Requested().size(), 2u);
  EXPECT_EQ(LocalizationManager::loaded_text_lang(), Language::English);
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
}

TEST_F(LocalizationManagerTest, ALanguageSwitchChangesTextsAndVoiceAtOnceAndSurvivesARestart) {
  InitLocalization::Init();
  rig.Frames(2);
  const size_t russian_voice = Frames("m-1");
  ASSERT_EQ(LocalizationManager::GetString("play_btn"), "Играть");

  Listener listener;
  std::string text_when_heard;
  size_t voice_when_heard = 0;
  // Reads the text and the voice inside the notification itself. Reading them after SetLanguage()
  // returned would not show whether listeners are told before or after the new content is in
  // place.
  struct Probe : Tracked {
    std::string* text;
    size_t* voice;
    void Heard(Language) {
      *text = LocalizationManager::GetString("play_btn");
      *voice = LocalizationManager::GetSound("m-1")->Frames();
    }
  } probe;
  probe.text = &text_when_heard;
  probe.voice = &voice_when_heard;
  Languages::OnLangChange().Add(&probe, &Probe::Heard);
  Languages::SetLanguage(Language::English);
  EXPECT_EQ(text_when_heard, "Play");  // listeners already see the new texts
  EXPECT_NE(voice_when_heard, russian_voice);
  const size_t english_voice = voice_when_heard;
  rig.Frames(3);  // the stored choice is written on the next frame

  rig.Restart();  // the device still speaks Russian
  InitLocalization::Init();
  rig.Frames(2);
  // The restart keeps the data folder, so the stored English wins over device_language, which is
  // still "ru".
  EXPECT_EQ(LocalizationManager::GetLanguage(), Language::English);
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
  EXPECT_EQ(Frames("m-1"), english_voice);
}

}  // namespace
}  // namespace engine
