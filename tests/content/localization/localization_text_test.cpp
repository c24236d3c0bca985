/*
 * Feeds small JSON, XML and CSV tables to LocalizationText::TryParse and checks the lookups, the
 * refusals and the cell reading of CSVReader. Parse() leaves its result in the fixture's table,
 * which the checks then read, and the FrameworkDriver supplies the log. Content that cannot be
 * read throws ParseError, while an absent language column or the format none returns false. CSV
 * goes under TextFormat::Obsolete.
 */
#include "content/localization/localization_text.h"

#include <gtest/gtest.h>

#include <fstream>

#include "content/localization/csv_reader.h"
#include "framework/framework_driver.h"
#include "platform/temp_folder.h"

namespace engine {
namespace {

struct LocalizationTextTest : ::testing::Test {
  // Declared before driver, whose initializer uses its path.
  TempFolder resources;
  testing::FrameworkDriver driver{resources.Path()};
  std::optional<LocalizationText> table;

  bool Parse(std::string_view content, TextFormat format, std::string_view lang = "English") {
    return LocalizationText::TryParse(content, format, table, lang);
  }
};

TEST_F(LocalizationTextTest, EveryFormatReadsTheSameTableAndTheFirstOfTwoEqualKeysCounts) {
  const std::string json =
      R"({"data":[{"key":"play_btn","text":"Play"},{"key":"bye","text":"Good night"},{"key":"play_btn","text":"Again"}]})";
  const std::string xml = R"(<?xml version="1.0"?>
<LocalizationText><data>
  <String key="play_btn" text="Play"/><String key="bye" text="Good night"/><String key="play_btn" text="Again"/>
</data></LocalizationText>)";
  // Mixes line ends (CR LF, LF and a lone CR), blanks around a key, and quoted and bare cells.
  // Russian stands before English, so taking the first text column would give the wrong words.
  const std::string csv =
      "Keys,Russian,English\r\nplay_btn,Играть,Play\n bye ,\"Спокойной ночи\",\"Good "
      "night\"\rplay_btn,x,Again";
  for (auto [content, format] : {std::pair{json, TextFormat::JsonSingleRoot},
                                 {json, TextFormat::JsonSeveralRoot},
                                 {xml, TextFormat::XmlSingleRoot},
                                 {xml, TextFormat::XmlSeveralRoot},
                                 {csv, TextFormat::Obsolete}}) {
    SCOPED_TRACE(static_cast<int>(format));
    ASSERT_TRUE(Parse(content, format));
    // The repeated play_btn stays in data as a third entry; it is Get() that settles on the first,
    // "Play" and not "Again".
    ASSERT_EQ(table->data.size(), 3u);
    EXPECT_EQ(table->Get("play_btn"), "Play");
    EXPECT_EQ(table->Get("bye"), "Good night");
  }
}

TEST_F(LocalizationTextTest, AMissingKeyGivesTheDefaultQuietlyOrTheMarkWithAnErrorLine) {
  ASSERT_TRUE(Parse(R"({"data":[{"key":"a","text":"A"}]})", TextFormat::JsonSingleRoot));
  EXPECT_EQ(table->Get("A", "fallback"), "fallback");  // keys are case-sensitive
  EXPECT_TRUE(driver.LogLines("does not exist").empty());
  // Without a default the caller gets the visible mark "####", and the miss is logged; with a
  // default, as above, it is not.
  EXPECT_EQ(table->Get("b"), "####");
  EXPECT_EQ(driver.LogLines("LocalizationManager: Text with key 'b'  does not exist .").size(), 1u);
}

TEST_F(LocalizationTextTest, TextsThatDoNotReadAreRefusedWithAnError) {
  // Covers broken syntax as well as well-formed content of the wrong shape, such as JSON without
  // "data" or an XML root with nothing in it.
  const std::vector<std::pair<std::string, TextFormat>> bad = {
      {"<html>Not found</html>", TextFormat::JsonSingleRoot},
      {R"({"items":[]})", TextFormat::JsonSingleRoot},
      {R"({"data":[1,2]})", TextFormat::JsonSingleRoot},
      {"{\"data\":[", TextFormat::JsonSeveralRoot},
      {"<LocalizationText><data>", TextFormat::XmlSingleRoot},
      {"<Other/>", TextFormat::XmlSingleRoot},
      {"<LocalizationText/>", TextFormat::XmlSeveralRoot},
      {"Keys,English", TextFormat::Obsolete},                 // no rows
      {"Keys,English\na,b\nonly_key", TextFormat::Obsolete},  // a row without its text cell
  };
  for (const auto& [content, format] : bad) {
    SCOPED_TRACE(content);
    EXPECT_THROW(Parse(content, format), LocalizationText::ParseError);
    // No partly read table may be left behind: the last CSV has a good row a,b before the bad one.
    EXPECT_FALSE(table);
  }
}

TEST_F(LocalizationTextTest, XmlEntitiesFromADocumentTypeAreNeverExpanded) {
  // The file really exists and is closed before parsing, so the absence of its content in the
  // result means it was not read, not that it could not be found.
  TempFolder outside;
  { std::ofstream(outside / "secret.txt") << "secret"; }
  const std::string xml =
      "<?xml version=\"1.0\"?><!DOCTYPE LocalizationText [<!ENTITY x SYSTEM \"file://" +
      (outside / "secret.txt") +
      "\"><!ENTITY y \"inner\">]><LocalizationText><data><String key=\"k\" text=\"&x;&y;&amp;\"/>"
      "</data></LocalizationText>";
  // The document type does not make the whole text fail; the table still loads and only the
  // entities stay unexpanded.
  ASSERT_TRUE(Parse(xml, TextFormat::XmlSingleRoot));
  const std::string text = table->Get("k");
  EXPECT_EQ(text.find("secret"), std::string::npos);
  EXPECT_EQ(text.find("inner"), std::string::npos);
  EXPECT_NE(text.find('&'), std::string::npos);  // the standard escapes still read
}

TEST_F(LocalizationTextTest, CsvPicksOneColumnAndReadsNumbersAsNumbers) {
  const std::string csv =
      "Keys,English,Russian\n,skipped,x\nage,007,7\nprice,1.50,2\ncomma,\"one, two\",x\nslash,a\\b,x";
  ASSERT_TRUE(Parse(csv, TextFormat::Obsolete));
  EXPECT_EQ(table->data.size(), 4u);  // the row with an empty first cell is skipped
  // Cells that read as numbers are written anew, so 007 loses its zeros and 1.50 its last one.
  // Codes that need leading zeros would not survive this format.
  EXPECT_EQ(table->Get("age"), "7");
  EXPECT_EQ(table->Get("price"), "1.5");
  EXPECT_EQ(table->Get("comma"), "one, two");
  // The cell holds a\b; the backslash is dropped and the character after it kept.
  EXPECT_EQ(table->Get("slash"), "ab");
  // A language without a column is a plain false, not a ParseError, and it also clears the table
  // that the successful parse above had filled.
  EXPECT_FALSE(Parse(csv, TextFormat::Obsolete, "German"));
  EXPECT_FALSE(table);
  EXPECT_FALSE(Parse(csv, TextFormat::none));
}

TEST_F(LocalizationTextTest, CsvCellsBeyondTheHeaderAreDroppedAndShortLinesLackTheirLaterColumns) {
  // The header is not returned as a row. It has two columns, so c in the first line has no place
  // and is dropped, while the line d yields one cell.
  const auto rows = CSVReader::Read("Keys,English\na,b,c\nd");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].size(), 2u);
  EXPECT_EQ(rows[1].size(), 1u);
  EXPECT_TRUE(CSVReader::Read("Keys,English").empty());
}

}  // namespace
}  // namespace engine
