/*
 * Feeds page text straight into the StorePages parsers, without a network, and checks the records,
 * ids and log lines that come out. AppPage builds a small page with the parts the Android parser
 * looks for, and the tests pad, damage or replace it to reach the limits. A parser refuses a page
 * by returning nothing. An app page with an unknown layout is also saved to the path passed as the
 * last argument.
 */
#include "services/store/store_pages.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/framework_driver.h"
#include "platform/files.h"
#include "platform/temp_folder.h"

namespace engine::store {
namespace {

// A small app page as the store lays it out.
std::string AppPage(const std::string& version, const std::string& description,
                    const std::string& name = "Owl&#39;s Night") {
  // The arguments go in unescaped, so they must already be HTML text. The default name carries a
  // character reference, which the parser is expected to remove.
  return "<html><img src=\"https://img.example.org/icon.png\" alt=\"\">"
         "<h1 itemprop=\"name\"><span>" +
         name +
         "</span></h1>"
         "<a href=\"/store/apps/dev?id=42\">Maker</a>"
         "<div data-screenshot-item-index=\"0\"><img srcset=\"https://img.example.org/shot.png 2x\"></div>"
         "<meta itemprop=\"description\" content=\"" +
         description +
         "\">"
         "<div>Current Version</div><span>" +
         version + "</span></html>";
}

struct StorePagesTest : ::testing::Test {
  testing::FrameworkDriver driver;
  TempFolder folder;
  // Initialised after folder, whose path it needs, so keep this order. The file does not exist
  // until a parser writes it.
  std::string rejected = folder.Path() + "/LastPageAdContent.data";
};

TEST_F(StorePagesTest, AnAppPageFillsTheRecord) {
  const auto info = StorePages::ParseAndroidPage(AppPage("1.23.4", "Calm games"), {}, rejected);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->IconUrl(), "https://img.example.org/icon.png");
  EXPECT_EQ(info->Name(), "Owls Night") << "the reference is removed entirely";
  EXPECT_EQ(info->AccountId(), "store/apps/dev?id=42");
  EXPECT_EQ(info->ImageUrl(), "https://img.example.org/shot.png");
  EXPECT_EQ(info->description, "Calm games");
  EXPECT_EQ(info->version, "1.23.4");
}

TEST_F(StorePagesTest, VersionsAreReadWholeAndLongDescriptionsCutByCharacters) {
  struct Case {
    std::string version, description, want_version, want_description;
  };
  // A hundred characters stay whole; 101 become 95 and three dots.
  const std::string hundred(100, 'a');
  // This letter takes two bytes in UTF-8, so 101 of them are 202 bytes. A cut at 95 bytes would
  // keep 47 letters and split the next; the expected result has 95 letters.
  std::string cyrillic;
  for (int i = 0; i < 101; ++i) cyrillic += "ж";
  std::string cyrillic95;
  for (int i = 0; i < 95; ++i) cyrillic95 += "ж";
  const Case cases[] = {
      {"12.3", hundred, "12.3", hundred},
      {"2.0", hundred + "b", "2.0", std::string(95, 'a') + "..."},
      {"3.1", cyrillic, "3.1", cyrillic95 + "..."},
  };
  for (const Case& c : cases) {
    const auto info = StorePages::ParseAndroidPage(AppPage(c.version, c.description), {}, rejected);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->version, c.want_version);
    EXPECT_EQ(info->description, c.want_description);
  }
}

TEST_F(StorePagesTest, UnsafeLinksAndIdsAreDropped) {
  std::string page = AppPage("1.0", "x");
  // Both addresses have 32 characters, so the rest of the page is untouched. The new one uses
  // http: the link is dropped, but the page still gives a record.
  page.replace(page.find("https://img.example.org/icon.png"), 32, "http://img.example.org/icon.png/");
  const auto info = StorePages::ParseAndroidPage(page, {}, rejected);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->IconUrl(), "");
  // Letters, digits, dots, underscores and hyphens pass unchanged. A single other character
  // empties the whole id instead of being cut out.
  EXPECT_EQ(StorePages::SafeId("com.example.owl_night-2"), "com.example.owl_night-2");
  for (const char* bad : {"", "a/b", "a?b=c", "x y", "a&b", "../x"})
    EXPECT_EQ(StorePages::SafeId(bad), "") << bad;
}

TEST_F(StorePagesTest, AnUnknownLayoutIsSavedAsideAndGivesNothing) {
  EXPECT_FALSE(StorePages::ParseAndroidPage("<html>no picture</html>", {}, rejected));
  EXPECT_EQ(platform::ReadWholeFile(rejected).value_or(""), "<html>no picture</html>");
  EXPECT_EQ(driver.LogLines("Parse wrong Applciation page").size(), 1u);
}

TEST_F(StorePagesTest, PagesThatAreCutOffHugeOrNotUtf8GiveALogLineAndNothing) {
  std::string bad_bytes = AppPage("1.0", "x");
  // Position 10 is just after the opening of the img tag. The bytes ff and fe occur nowhere in
  // valid UTF-8, so the page is refused although the rest is unchanged.
  bad_bytes.insert(10, "\xff\xfe");
  EXPECT_FALSE(StorePages::ParseAndroidPage(bad_bytes, {}, rejected));
  EXPECT_FALSE(StorePages::ParseAndroidPage(std::string(StorePages::kMaxPageBytes + 1, 'a'), {}, rejected));
  EXPECT_FALSE(StorePages::AndroidAccountApp("<a href=\"/store/apps/details?id=x\">"));
  EXPECT_FALSE(StorePages::ParseIosLookup("{\"results\":[{\"trackName\":"));
  // Four bad inputs give four lines in total, counted over two message texts.
  EXPECT_EQ(driver.LogLines("Store page").size() + driver.LogLines("AppiOSLookup").size(), 4u);
  // A damaged page is not saved aside, in contrast to a readable one with an unknown layout.
  EXPECT_FALSE(platform::ReadWholeFile(rejected)) << "nothing else happens";
}

TEST_F(StorePagesTest, TheAndroidPageWindowStartsPastItsLimit) {
  const std::string app = AppPage("1.0", "x");
  // Spaces bring the page to exactly 350000 bytes, with the app's parts at the very start. Up to
  // that size it is searched from the beginning; at 350001 a window is used that starts after the
  // icon, so parsing fails.
  std::string exact = app + std::string(350000 - app.size(), ' ');
  EXPECT_TRUE(StorePages::ParseAndroidPage(exact, {}, rejected)) << "350000 bytes are read whole";
  EXPECT_FALSE(StorePages::ParseAndroidPage(exact + " ", {}, rejected))
      << "one more: the window begins past the icon";
}

TEST_F(StorePagesTest, TheDeveloperPageGivesItsFirstSafeApp) {
  // These lengths put the link, at offset 190001, inside the window that is searched.
  const std::string before(190001, ' '), after(210000, ' ');
  EXPECT_EQ(
      StorePages::AndroidAccountApp(before + "<a href=\"/store/apps/details?id=com.example.owl\">" + after),
      "com.example.owl");
  // The slashes make this id unsafe, so the link counts as no app.
  EXPECT_FALSE(StorePages::AndroidAccountApp(before + "<a href=\"/store/apps/details?id=a/../b\">" + after));
  EXPECT_FALSE(StorePages::AndroidAccountApp(before + "no app at all" + after));
}

TEST_F(StorePagesTest, TheLookupGivesItsFirstResultWithADigitsOnlyTrackId) {
  const auto info = StorePages::ParseIosLookup(
      R"({"results":[{"trackName":"Owl","trackId":123,"artworkUrl100":"https://img.example.org/i.png"}]})");
  ASSERT_TRUE(info);
  // The id arrived as a JSON number and is kept as text.
  EXPECT_EQ(info->trackId, "123");
  EXPECT_EQ(info->IconUrl(), "https://img.example.org/i.png");
  // An id with other characters is emptied, but the result still makes a record; an empty result
  // list makes none.
  const auto bad = StorePages::ParseIosLookup(R"({"results":[{"trackId":"1.evil.example"}]})");
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->trackId, "");
  EXPECT_FALSE(StorePages::ParseIosLookup(R"({"results":[]})"));
}

}  // namespace
}  // namespace engine::store
