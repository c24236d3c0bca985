/*
 * Keeps the settings as one JSON object in memory, filled from the file by the constructor and
 * written back whole by Save. Setters and deletes change memory only, so a change without a later
 * Save does not reach the disk. The getters look keys up through Find and answer the fallback when
 * the key is absent or its value has a type they do not take.
 */
#include "platform/file_settings_store.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include <fmt/format.h>

#include "platform/files.h"

namespace platform {
namespace {

// Counts up from 1 so that earlier damaged files are kept: with ".damaged-1" present, the answer
// ends in ".damaged-2".
std::string FreeDamagedName(const std::string& path) {
  std::error_code ignored;
  for (int n = 1;; ++n) {
    std::string name = fmt::format("{}.damaged-{}", path, n);
    if (!std::filesystem::exists(name, ignored)) return name;
  }
}

}  // namespace

FileSettingsStore::FileSettingsStore(std::string path, LogSink& log) : path_(std::move(path)), log_(log) {
  Load();
}

void FileSettingsStore::Load() {
  auto text = ReadWholeFile(path_);
  // With no readable file, as on a first run, values_ stays the empty object.
  if (!text) return;
  // With exceptions off, broken text gives a discarded value, which is no object. Valid JSON of
  // another shape, such as [1], is set aside in the same way.
  nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_object()) {
    values_ = std::move(parsed);
    return;
  }
  const std::string aside = FreeDamagedName(path_);
  if (std::rename(path_.c_str(), aside.c_str()) == 0) {
    log_.Write(LogLevel::Warning, fmt::format("settings {} are damaged; set aside as {}", path_, aside));
  } else {
    log_.Write(LogLevel::Warning, fmt::format("settings {} are damaged and cannot be set aside", path_));
  }
}

// The pointer leads into values_, so it must not be kept across a change to the store.
const nlohmann::json* FileSettingsStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &*it;
}

int FileSettingsStore::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find(key);
  return value && value->is_number_integer() ? value->get<int>() : fallback;
}

float FileSettingsStore::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find(key);
  // is_number takes integers too, so a key set to 3 by SetInt answers 3.0 here.
  return value && value->is_number() ? value->get<float>() : fallback;
}

std::string FileSettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find(key);
  return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

void FileSettingsStore::SetInt(std::string_view key, int value) { values_[std::string(key)] = value; }
void FileSettingsStore::SetFloat(std::string_view key, float value) { values_[std::string(key)] = value; }
void FileSettingsStore::SetString(std::string_view key, std::string_view value) {
  values_[std::string(key)] = std::string(value);
}
bool FileSettingsStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }
void FileSettingsStore::DeleteKey(std::string_view key) { values_.erase(std::string(key)); }
void FileSettingsStore::DeleteAll() { values_ = nlohmann::json::object(); }

bool FileSettingsStore::Save() {
  std::string error;
  MakeFolders(std::filesystem::path(path_).parent_path().string());
  // Replace invalid UTF-8 rather than throw: a setting must never stop the game.
  const std::string text = values_.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (WriteFileAtomically(path_, text, &error)) return true;
  log_.Write(LogLevel::Error, fmt::format("settings not saved: {}", error));
  return false;
}

}  // namespace platform
