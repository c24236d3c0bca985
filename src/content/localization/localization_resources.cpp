/*
 * Fills the base class's sound tables from the built-in folders. Construction registers the
 * language-independent clips; each language load then replaces the language table and ends in
 * SetReadyLanguage, which asks for the texts and tells listeners. Only names and paths are stored
 * here, not samples.
 */
#include "content/localization/localization_resources.h"

#include <filesystem>

#include <fmt/format.h>

#include "content/localization/language_choice.h"
#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/sound/audio_clips.h"
#include "platform/platform.h"

namespace engine {

LocalizationResources::LocalizationResources() { AddFolder(nonlanguage_path, nonlanguage_sounds_); }

void LocalizationResources::AddFolder(std::string_view folder, SoundTable& table) {
  // parent_path gives no trailing slash, so the root must lose its own to compare equal:
  // Sounds/NonLanguage/door.opus is added as door, while Sounds/NonLanguage/old/door.opus is
  // skipped.
  std::string root(folder);
  while (!root.empty() && root.back() == '/') root.pop_back();
  // The listing gives paths from the resource root, also those in folders below this one.
  for (const std::string& path : Application::GetPlatform().GetFiles().ListResources(root)) {
    const std::filesystem::path file(path);
    if (file.extension() != ".opus" || file.parent_path().generic_string() != root) continue;
    AddSound({file.stem().string(), path, std::nullopt}, table);
  }
}

void LocalizationResources::InitLanguage() { Load(Languages::DetectLanguage(true)); }

void LocalizationResources::InitLanguage(Languages::Language required_lang) {
  if (loaded_lang_ == required_lang) return;
  if (!Languages::IsAvailable(required_lang)) {
    Log::Error(
        fmt::format("{}Language are not available for project {}", log_prefix, EnumName(required_lang)));
    return;
  }
  Load(required_lang);
}

void LocalizationResources::Load(Languages::Language lang) {
  // Sounds still playing keep their own share of the samples.
  for (const auto& [name, sound] : language_sounds_)
    if (!sound.path.empty()) AudioClips::Get().Unload(sound.path);
  language_sounds_.clear();
  AddFolder(fmt::format("{}{}/", multilanguage_path, EnumName(lang)), language_sounds_);
  Log::Info(fmt::format("{}Initialization localization resources for {}", log_prefix, EnumName(lang)));
  // This comes last because a text that fails at once makes the manager call InitLanguage from
  // inside this call, and the nested Load refills the table.
  SetReadyLanguage(lang, true);
}

}  // namespace engine
