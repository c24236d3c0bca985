/*
 * Turns the content of a JSON, XML or CSV file into one language's table and looks entries up in
 * it. TryParse picks the reader by format; the readers build a local table and throw ParseError on
 * a bad structure, so a half-read table does not reach the caller. Entries are searched from the
 * front, so the first of two equal keys wins.
 */
#include "content/localization/localization_text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "content/localization/csv_reader.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// For "  Hello " the first kept character is at 2 and the last at 6, so the length is 6 - 2 + 1 =
// 5. The view points into the argument, so it must be copied while that still lives.
std::string_view Trim(std::string_view s) {
  constexpr std::string_view kBlank = " \t\r\n\f\v";
  const size_t first = s.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlank) - first + 1);
}

LocalizationText FromJson(std::string_view content) {
  // The false turns off the parser's own exceptions; a failure comes back as a discarded value and
  // becomes a ParseError.
  const nlohmann::json doc = nlohmann::json::parse(content, nullptr, false);
  if (doc.is_discarded()) throw LocalizationText::ParseError("the JSON text does not read");
  if (!doc.is_object() || !doc.contains("data") || !doc["data"].is_array())
    throw LocalizationText::ParseError("the JSON text has no \"data\" list");
  LocalizationText table;
  for (const auto& item : doc["data"]) {
    if (!item.is_object()) throw LocalizationText::ParseError("a JSON entry is not an object");
    LocalTextData entry;
    // A missing or non-string key or text leaves that field empty; the entry is still added.
    if (auto it = item.find("key"); it != item.end() && it->is_string()) entry.key = it->get<std::string>();
    if (auto it = item.find("text"); it != item.end() && it->is_string()) entry.text = it->get<std::string>();
    table.data.push_back(std::move(entry));
  }
  return table;
}

LocalizationText FromXml(std::string_view content) {
  pugi::xml_document doc;
  // The default options skip the document type, so no entity is declared or expanded.
  const pugi::xml_parse_result parsed = doc.load_buffer(content.data(), content.size(), pugi::parse_default);
  if (!parsed)
    throw LocalizationText::ParseError(fmt::format("the XML text does not read: {}", parsed.description()));
  const pugi::xml_node root = doc.child("LocalizationText");
  if (!root) throw LocalizationText::ParseError("the XML text has no LocalizationText root");
  const pugi::xml_node list = root.child("data");
  if (!list) throw LocalizationText::ParseError("the XML text has no data list");
  LocalizationText table;
  // Children with other names are passed over, and a missing attribute reads as an empty string.
  for (const pugi::xml_node item : list.children("String"))
    table.data.push_back({item.attribute("key").value(), item.attribute("text").value()});
  return table;
}

}  // namespace

std::string LocalizationText::Get(std::string_view key, std::string_view default_value) const {
  for (const LocalTextData& entry : data)
    if (entry.key == key) return entry.text;
  // A non-empty default hides the miss: LocalizationManager::GetString(key) passes "####" itself
  // and so logs nothing here.
  if (!default_value.empty()) return std::string(default_value);
  Log::Error(fmt::format("LocalizationManager: Text with key '{}'  does not exist .", key));
  return empty;
}

bool LocalizationText::TryParse(std::string_view content, TextFormat format,
                                std::optional<LocalizationText>& result, std::string_view lang_key) {
  // Cleared first, so neither a false return nor an exception leaves the previous table behind.
  result.reset();
  switch (format) {
    case TextFormat::JsonSingleRoot:
    case TextFormat::JsonSeveralRoot:
      result = FromJson(content);
      return true;
    case TextFormat::XmlSingleRoot:
    case TextFormat::XmlSeveralRoot:
      result = FromXml(content);
      return true;
    case TextFormat::Obsolete: {
      const auto rows = CSVReader::Read(content);
      if (rows.empty()) throw ParseError("the CSV text has no rows");
      // The first row decides whether the language has a column; a later row without the cell
      // throws instead of returning false.
      if (!rows.front().contains(lang_key)) return false;
      LocalizationText table;
      for (const auto& row : rows) {
        auto key = row.find("Keys");
        auto text = row.find(lang_key);
        if (key == row.end() || text == row.end()) throw ParseError("a CSV row has no key or no text");
        table.data.push_back({std::string(Trim(CSVReader::ToText(key->second))),
                              std::string(Trim(CSVReader::ToText(text->second)))});
      }
      result = std::move(table);
      return true;
    }
    case TextFormat::none:
      break;
  }
  return false;
}

}  // namespace engine
