#pragma once
#include <string_view>

#include "content/localization/localization_storage.h"

namespace engine {

// The store that reads the built-in sound folders: "Sounds/NonLanguage/" once, and
// "Sounds/MultiLanguage/<Language>/" for each language loaded. Clips are known by file name
// without extension and decoded when first asked for.
class LocalizationResources : public LocalizationStorage {
 public:
  static constexpr const char* multilanguage_path = "Sounds/MultiLanguage/";
  static constexpr const char* nonlanguage_path = "Sounds/NonLanguage/";

  LocalizationResources();
  // The detected language, offered languages only.
  void InitLanguage() override;
  // Nothing for the loaded language; a language not offered logs an error and changes nothing.
  void InitLanguage(Languages::Language required_lang) override;

 private:
  void Load(Languages::Language lang);
  static void AddFolder(std::string_view folder, SoundTable& table);
};

}  // namespace engine
