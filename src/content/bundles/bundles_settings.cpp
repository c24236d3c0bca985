/*
 * Builds the settings record by starting from its defaults and overwriting the fields that the
 * YAML text supplies. Load fetches the text from the resource and hands it to Parse, which reads
 * the plain fields itself and passes each entry of the bundle list to ReadBundle. Without a
 * platform or a text, the plain defaults come back.
 */
#include "content/bundles/bundles_settings.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "framework/settings/settings_field.h"

namespace engine {
namespace {

template <class T>
void Read(const YAML::Node& node, const char* key, T& into) {
  ReadSettingsField(node, BundlesSettings::kResourcePath, key, into);
}

std::shared_ptr<ManagedBundle> ReadBundle(const YAML::Node& n) {
  // Starts from a default-constructed bundle, so keys absent from the entry leave its own defaults
  // in place.
  auto bundle = std::make_shared<ManagedBundle>();
  if (const YAML::Node p = n["path"]) ReadSettingsPath(p, BundlesSettings::kResourcePath, bundle->path);
  Read(n, "versionFolder", bundle->versionFolder);
  Read(n, "allowRestartAfterErrorAttemts", bundle->allowRestartAfterErrorAttemts);
  Read(n, "dependentScenesArray", bundle->dependentScenesArray);
  Read(n, "dependentAllScenes", bundle->dependentAllScenes);
  Read(n, "localized", bundle->localized);
  Read(n, "awakePrepare", bundle->awakePrepare);
  Read(n, "unloadOnOtherScenes", bundle->unloadOnOtherScenes);
  return bundle;
}

}  // namespace

// The order is fixed: BundlesManager addresses the language bundle as index 0 and the other as
// index 1.
std::vector<std::shared_ptr<ManagedBundle>> BundlesSettingsData::DefaultBundles() {
  auto language = std::make_shared<ManagedBundle>(PathInfo(".locale", false));
  language->localized = true;
  auto non_language = std::make_shared<ManagedBundle>(PathInfo("nonlanguage.locale", false));
  return {language, non_language};
}

BundlesSettingsData BundlesSettings::Parse(std::string_view yaml) {
  BundlesSettingsData d;
  YAML::Node n;
  try {
    n = YAML::Load(std::string(yaml));
  } catch (const YAML::Exception& e) {
    Log::Error(fmt::format("{}: {}; the defaults apply", kResourcePath, e.what()));
    return d;
  }
  // Empty text parses to a null node, so it ends here with the defaults and no error line.
  if (!n.IsMap()) return d;
  ReadSettingsEnum(n, kResourcePath, "manifest_state", d.manifest_state);
  Read(n, "update_manifest_delay", d.update_manifest_delay);
  Read(n, "debug_mode", d.debug_mode);
  Read(n, "wait_network_for_sounds", d.wait_network_for_sounds);
  Read(n, "global_bundle_storage_alernativePath", d.global_bundle_storage_alernativePath);
  if (const YAML::Node bundles = n["bundles"]; bundles && bundles.IsSequence()) {
    // A list in the text replaces the two default bundles instead of adding to them; an empty list
    // leaves no bundles at all, while a missing key keeps both defaults.
    d.bundles.clear();
    for (const YAML::Node& b : bundles) d.bundles.push_back(ReadBundle(b));
  }
  return d;
}

BundlesSettingsData BundlesSettings::Load() {
  const std::optional<std::string> text =
      Application::HasPlatform() ? Resources::ReadText(kResourcePath) : std::nullopt;
  return text ? Parse(*text) : BundlesSettingsData{};
}

}  // namespace engine
