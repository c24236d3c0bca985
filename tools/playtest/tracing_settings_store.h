#pragma once
#include "platform/settings_store.h"

namespace engine {

class Trace;

// The device's settings store as the game sees it in a scripted run: every write that changes a
// value is reported as a setting event with its new "value" (null once deleted).
class TracingSettingsStore : public platform::SettingsStore {
 public:
  TracingSettingsStore(platform::SettingsStore& store, Trace& trace) : store_(store), trace_(trace) {}

  int GetInt(std::string_view key, int fallback) const override { return store_.GetInt(key, fallback); }
  float GetFloat(std::string_view key, float fallback) const override {
    return store_.GetFloat(key, fallback);
  }
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    return store_.GetString(key, fallback);
  }
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override { return store_.HasKey(key); }
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  bool Save() override { return store_.Save(); }

 private:
  platform::SettingsStore& store_;
  Trace& trace_;
};

}  // namespace engine
