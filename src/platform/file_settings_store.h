#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "platform/log_sink.h"
#include "platform/settings_store.h"

namespace platform {

// Settings kept in one JSON file, read once at construction and written whole by Save().
// Ints, floats and strings keep their type: a float key answers GetInt with the fallback.
class FileSettingsStore : public SettingsStore {
 public:
  // A file that does not parse is renamed to "<path>.damaged-N" (the first free N) and logged.
  FileSettingsStore(std::string path, LogSink& log);
  int GetInt(std::string_view key, int fallback = 0) const override;
  float GetFloat(std::string_view key, float fallback = 0) const override;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  bool Save() override;

 private:
  void Load();
  const nlohmann::json* Find(std::string_view key) const;

  std::string path_;
  LogSink& log_;
  nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace platform
