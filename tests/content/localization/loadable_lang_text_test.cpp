/*
 * Follows one language text from its source to the callback: out of the built-in resources, the
 * cache file or a simulated web server. Load starts a loader at once and its callback appends to
 * calls, so a test sets up files and answers first, then runs frames and reads what was recorded.
 * The tests count requests to tell a download from a cached or built-in read, and check that
 * failures are reported once and leave no cache file.
 */
#include "content/localization/loadable_lang_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/localization/localization_rig.h"
#include "framework/scenes/waiting_resources.h"

namespace engine {
namespace {

using Languages::Language;

// A prefix, not a full address: the loader adds the language and the extension, giving
// .../texts/Textenglish.json.
constexpr const char* kWebText = "https://cdn.example.org/texts/Text";
constexpr const char* kEnglishJson = R"({"data":[{"key":"play_btn","text":"Play"}]})";

struct Call {
  bool successfully;
  Language lang;
  std::string play_btn;
};

struct LoadableLangTextTest : ::testing::Test {
  testing::LocalizationRig rig;
  std::vector<Call> calls;

  std::shared_ptr<LoadableLangText> Load(const PathInfo& path, TextFormat format = TextFormat::JsonSingleRoot,
                                         Language lang = Language::English) {
    // The callback may come during LoadAsync or some frames later. A result without a table is
    // stored as empty text, and a table that lacks the key as "-".
    auto loader = std::make_shared<LoadableLangText>(
        path, format,
        [this](std::optional<LocalizationText> table, bool ok, Language l) {
          calls.push_back({ok, l, table ? table->Get("play_btn", "-") : ""});
        },
        lang);
    loader->LoadAsync();
    return loader;
  }
  void Answer(std::string body, long status = 200) {
    platform::SimulatedWeb::Answer a;
    a.status = status;
    a.body = std::move(body);
    // Registered for the English address only, which matches the default language of Load.
    rig.Platform().GetWeb().SetAnswer(std::string(kWebText) + "english.json", a);
  }
  std::string CacheFile() { return LoadableLangText::GetCachePath(std::string(kWebText) + "english"); }
  size_t Requests() { return rig.Platform().GetWeb().Requested().size(); }
};

TEST_F(LoadableLangTextTest, AWebTextIsCachedAndTheNextLaunchReadsTheCacheWithoutARequest) {
  Answer(kEnglishJson);
  auto loader = Load({kWebText, ""});
  rig.Frames(5);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].successfully);
  EXPECT_EQ(calls[0].play_btn, "Play");
  EXPECT_TRUE(loader->IsDone());
  EXPECT_EQ(Requests(), 1u);
  EXPECT_TRUE(CacheFile().ends_with("/CachedText/Textenglish0.1.0.t"));
  ASSERT_TRUE(std::filesystem::exists(CacheFile()));

  calls.clear();
  // A new loader stands in for the next launch; the request count must stay at 1.
  Load({kWebText, ""});
  rig.Frames(2);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].successfully);
  EXPECT_EQ(Requests(), 1u);
}

TEST_F(LoadableLangTextTest, ADamagedCacheFileIsDeletedAndTheTextDownloadedAgain) {
  { std::ofstream(CacheFile()) << "{\"data\":["; }
  Answer(kEnglishJson);
  Load({kWebText, ""});
  rig.Frames(5);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].successfully);
  EXPECT_EQ(Requests(), 1u);
  // The damaged file has been replaced by the downloaded body, byte for byte.
  EXPECT_EQ(platform::ReadWholeFile(CacheFile()).value_or(""), kEnglishJson);
}

TEST_F(LoadableLangTextTest, APageThatIsNoTextFailsAndIsNotCached) {
  // The page fails because it is not JSON, the good JSON because of its 404, and the last one
  // because it is empty despite its 200.
  for (auto [body, status] :
       {std::pair<const char*, long>{"<html>Oops</html>", 200}, {kEnglishJson, 404}, {"", 200}}) {
    SCOPED_TRACE(body);
    calls.clear();
    Answer(body, status);
    Load({kWebText, ""});
    rig.Frames(5);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].successfully);
    EXPECT_EQ(calls[0].lang, Language::English);
    EXPECT_FALSE(std::filesystem::exists(CacheFile()));
  }
}

TEST_F(LoadableLangTextTest, AnAddressThatIsNotHttpsIsNeverRequested) {
  // A good answer is ready at this address, so the failure can only come from the loader declining
  // to ask.
  rig.Platform().GetWeb().SetAnswer("http://cdn.example.org/texts/Textenglish.json", {200, {}, kEnglishJson});
  Load({"http://cdn.example.org/texts/Text", ""});
  rig.Frames(3);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FALSE(calls[0].successfully);
  EXPECT_EQ(Requests(), 0u);
}

TEST_F(LoadableLangTextTest, AShippedLanguageReadsTheBuiltInTextUnderTheWebPrefixsLastFolders) {
  QIVSettings::Settings().localized_local_storage = {10};
  rig.Write("texts/Textenglish.json", kEnglishJson);
  auto loader = Load({kWebText, ""});
  // 10 is English, so the text counts as shipped. The host is dropped from the prefix and the last
  // folder kept, which leads to the file written above.
  EXPECT_EQ(loader->Identifier(), "texts/Textenglish");
  ASSERT_EQ(calls.size(), 1u);  // read inside the start call
  EXPECT_TRUE(calls[0].successfully);
  EXPECT_EQ(Requests(), 0u);
}

TEST_F(LoadableLangTextTest, AServerThatNeverAnswersFailsAfterThirtySecondsAndTheSceneChangeGoesOn) {
  platform::SimulatedWeb::Answer stall;
  stall.stall = true;
  rig.Platform().GetWeb().SetAnswer(std::string(kWebText) + "english.json", stall);
  auto loader = Load({kWebText, ""});
  // 29 seconds is still inside the limit and 31 is past it, so the two checks enclose the thirty
  // seconds.
  rig.Seconds(29);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(loader->IsDone());
  rig.Seconds(2);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FALSE(calls[0].successfully);
  EXPECT_TRUE(loader->IsDone());
}

TEST_F(LoadableLangTextTest, FormatsWithoutTextsOnlyLogAndNeverCallBack) {
  for (TextFormat format : {TextFormat::none, TextFormat::Obsolete}) {
    Load({"LanguageText/Text", ""}, format);
    rig.Frames(2);
  }
  // Callers get neither success nor failure for these formats, so they must not wait for a
  // callback.
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(rig.LogLines("LoadableLangText: are not supported text format none").size(), 1u);
  EXPECT_EQ(rig.LogLines("LoadableLangText: are not supported text format Obsolete").size(), 1u);
}

TEST_F(LoadableLangTextTest, ABuiltInTextThatDoesNotReadIsLoggedAndFails) {
  // The file exists but breaks off in the middle of its JSON, so the failure comes from parsing
  // and not from a missing file.
  rig.Write("LanguageText/Textenglish.json", "{\"data\": nope");
  Load({"LanguageText/Text", ""});
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FALSE(calls[0].successfully);
  EXPECT_EQ(rig.LogLines("LoadableLangText: could not read resources LanguageText/Textenglish").size(), 1u);
}

}  // namespace
}  // namespace engine
