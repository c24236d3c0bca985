#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/bundles/asset_bundle.h"
#include "content/bundles/bundle_manifest.h"
#include "content/localization/localization_storage.h"
#include "engine/core/tracked.h"
#include "engine/sound/audio_clip.h"
#include "framework/core/safe_event.h"

namespace engine {

// The localization store while content bundles are on: the current language's voice lines come
// from the language bundle, the other sounds from the non-language bundle. The language to load
// is chosen once the manifest has answered, from its languages, falling back to the main one.
class LocalizationBundles : public LocalizationStorage, public Tracked {
 public:
  LocalizationBundles();
  ~LocalizationBundles() override;

  // Nothing: the language starts when the manifest has answered.
  void InitLanguage() override {}
  void InitLanguage(Languages::Language required_lang) override;
  Languages::Language GetLoadedLang() const override;
  bool IsLanguageReady() const override;

  // Raised whenever the target language is set.
  SafeEvent<Languages::Language> OnTargetChanged;
  Languages::Language target_lang() const { return target_lang_; }

  void InitMainManifest(ManifestPtr manifest);
  // The result of the language bundle's load.
  void InitLanguageBundle(BundlePtr loaded_bundle);
  void InitNonLanguage(BundlePtr loaded_bundle);
  // Clears the language's clips and unloads its bundle.
  void LanguageBundleFreeMemory();
  // The language bundle's address for a language; empty for None.
  static std::string GetLangBundlePath(Languages::Language language);

 private:
  // Decodes the bundle's clips under the next scene change, then fills a table.
  void LoadAudio(bool localized, const BundlePtr& bundle);
  void BufferClips(bool localized, Languages::Language lang, std::vector<AudioClip> clips);
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  Languages::Language target_lang_ = Languages::Language::None;
};

}  // namespace engine
