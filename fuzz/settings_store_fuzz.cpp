// The settings file as the game finds it on the next start, whatever a crash, a full disk or a
// hand left in it. The store must load it or set it aside, and a file it loads must come back
// the same through a save and a second load.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz/quiet_log.h"
#include "fuzz/scratch_folder.h"
#include "platform/file_settings_store.h"
#include "platform/files.h"

namespace {

// What a later start reads back of the store's own file: the store saved, loaded again and saved.
std::string SavedAgain(const std::string& path, platform::LogSink& log) {
  platform::FileSettingsStore store(path, log);
  if (!store.Save()) std::abort();
  return platform::ReadWholeFile(path).value_or("(gone)");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::LogSink& log = fuzz::QuietLog::Install();
  const std::string folder = fuzz::ScratchFolder() + "/data";
  const std::string path = folder + "/settings.json";
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  platform::MakeFolders(folder);
  if (!platform::WriteFileAtomically(path, bytes)) std::abort();

  {
    platform::FileSettingsStore store(path, log);
    const bool loaded = std::filesystem::exists(path);
    // The keys the game asks for, in each type, on whatever was stored under them.
    for (const char* key : {"language", "Language", "Music", "Sound", "kitchen", "volume", ""}) {
      (void)store.GetInt(key, -1);
      (void)store.GetFloat(key, -1);
      (void)store.GetString(key, "none");
      (void)store.HasKey(key);
    }
    if (!loaded) {
      // Set aside, and the game goes on with an empty store that saves.
      if (!std::filesystem::exists(path + ".damaged-1")) std::abort();
      if (store.HasKey("language")) std::abort();
      return 0;
    }
    store.SetString("fuzz-written", bytes.substr(0, 64));
    store.SetFloat("fuzz-volume", 0.5f);
    if (!store.Save()) std::abort();
  }
  const std::string first = platform::ReadWholeFile(path).value_or("(gone)");
  if (SavedAgain(path, log) != first) std::abort();
  return 0;
}
