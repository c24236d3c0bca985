#pragma once
#include <string>
#include <string_view>

namespace platform {

// The device's key-value store of settings. Values live in memory; Save() writes them whole.
// A damaged store is set aside and logged at load, and the game starts with an empty one.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
  virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // False (and logged) when the store could not be written; the old file then stays whole.
  virtual bool Save() = 0;
};

}  // namespace platform
