/*
 * Reads a manifest's JSON into an ordered list of name and hash pairs and answers queries by
 * walking that list. FromBundle only fetches the text and leaves the checking to Parse. One bad
 * entry rejects the whole manifest, so callers do not receive a partial list.
 */
#include "content/bundles/bundle_manifest.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/bundles/bundle_cache.h"

namespace engine {
namespace {

std::shared_ptr<BundleManifest> Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return nullptr;
}

}  // namespace

std::shared_ptr<BundleManifest> BundleManifest::Parse(std::string_view json, std::string* error) {
  // With exceptions turned off, malformed text gives a discarded value instead of a throw.
  const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
  if (root.is_discarded()) return Fail(error, "the manifest is not JSON");
  // The order matters: on a const object, operator[] with a missing key is undefined, so
  // contains() comes first.
  if (!root.is_object() || !root.contains("bundles") || !root["bundles"].is_array())
    return Fail(error, "the manifest has no \"bundles\" list");
  auto manifest = std::make_shared<BundleManifest>();
  for (const nlohmann::json& entry : root["bundles"]) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
        !entry.contains("hash") || !entry["hash"].is_string())
      return Fail(error, "a manifest entry lacks its name or hash");
    const std::string name = entry["name"].get<std::string>();
    // The cache uses these names as folder names, so they must meet its rule.
    if (!BundleCache::IsValidName(name)) return Fail(error, fmt::format("bad bundle name \"{}\"", name));
    const std::optional<Hash128> hash = Hash128::FromHex(entry["hash"].get<std::string>());
    if (!hash) return Fail(error, fmt::format("bad hash for \"{}\"", name));
    manifest->bundles_.emplace_back(name, *hash);
  }
  return manifest;
}

std::shared_ptr<BundleManifest> BundleManifest::FromBundle(const AssetBundle& bundle, std::string* error) {
  // LoadAsset also matches by stem, so an entry such as "AssetBundleManifest.json" is found too.
  const std::optional<std::string> text = bundle.LoadAsset(kAssetName);
  if (!text) return Fail(error, fmt::format("{} holds no {}", bundle.Name(), kAssetName));
  return Parse(*text, error);
}

std::vector<std::string> BundleManifest::GetAllAssetBundles() const {
  std::vector<std::string> names;
  for (const auto& [name, hash] : bundles_) names.push_back(name);
  return names;
}

Hash128 BundleManifest::GetAssetBundleHash(std::string_view bundle_name) const {
  // If a name is listed twice, the first hash wins, while GetAllAssetBundles returns both.
  for (const auto& [name, hash] : bundles_)
    if (name == bundle_name) return hash;
  return {};
}

}  // namespace engine
