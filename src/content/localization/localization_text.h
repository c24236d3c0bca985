#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/localization/languages.h"
#include "framework/settings/settings_types.h"

namespace engine {

// One entry of a language's texts.
struct LocalTextData {
  std::string key;
  std::string text;
};

// The interface texts of one language, looked up by key, read from JSON ({"data": [{"key",
// "text"}]}), XML (<LocalizationText><data><String key="" text=""/></data></LocalizationText>)
// or CSV (a "Keys" column and one column a language, named as the language's member).
class LocalizationText {
 public:
  static constexpr const char* empty = "####";  // the text of a missing key

  // A text that its reader rejects.
  class ParseError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  Languages::Language loaded_lang = Languages::Language::None;  // set by the store, never read from a file
  std::vector<LocalTextData> data;                              // in file order

  // The first entry's text. A missing key gives default_value, or with an empty default the
  // error line and "####".
  std::string Get(std::string_view key, std::string_view default_value = {}) const;

  // False (and no table) for the formats that hold no texts and for CSV without the language's
  // column. Throws ParseError for a text its reader rejects: malformed JSON, XML or CSV, JSON or
  // XML without its list, CSV rows without a key or text cell, CSV without rows. XML is read
  // without a document type, so entities declared there, and files they name, are never read.
  static bool TryParse(std::string_view content, TextFormat format, std::optional<LocalizationText>& result,
                       std::string_view lang_key);
};

}  // namespace engine
