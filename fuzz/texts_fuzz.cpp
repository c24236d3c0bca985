// A language's texts as a bundle or the cache brings them, in the one format this target is built
// for (FUZZ_TEXT_FORMAT: JSON, XML or the CSV table). The reader must give a table, refuse the
// format, or throw its ParseError; nothing else may leave it.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "content/localization/csv_reader.h"
#include "content/localization/localization_text.h"
#include "fuzz/quiet_log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog::Install();
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  constexpr auto kFormat = engine::TextFormat::FUZZ_TEXT_FORMAT;
  if constexpr (kFormat == engine::TextFormat::Obsolete) {
    for (const engine::CSVReader::Row& row : engine::CSVReader::Read(content))
      for (const auto& [column, value] : row) (void)engine::CSVReader::ToText(value);
  }
  for (std::string_view language : {"English", "Russian"}) {
    std::optional<engine::LocalizationText> table;
    try {
      const bool read = engine::LocalizationText::TryParse(content, kFormat, table, language);
      if (read != table.has_value()) std::abort();
    } catch (const engine::LocalizationText::ParseError&) {
      continue;
    }
    if (!table) continue;
    // The first entry of a key is the one that answers.
    if (!table->data.empty() && table->Get(table->data.front().key) != table->data.front().text) std::abort();
    (void)table->Get("no such key", "fallback");
  }
  return 0;
}
