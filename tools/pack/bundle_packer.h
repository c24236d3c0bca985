#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Makes content bundles and their manifest: a bundle is a zip of plain files, the manifest a
// bundle holding "AssetBundleManifest", the JSON list of every bundle's name and hash.
namespace pack {

struct Entry {
  std::string name;  // relative, '/' between folders
  std::string bytes;
};

// Every file below a folder, by relative name, sorted; none when the folder cannot be read.
std::optional<std::vector<Entry>> ReadFolder(const std::string& folder, std::string* error = nullptr);
// A zip of the entries sorted by name, with fixed times, so that equal files give equal bytes.
std::optional<std::string> MakeBundle(std::vector<Entry> entries, std::string* error = nullptr);
// 32 hex digits of the bundle's content.
std::string HashOf(std::string_view bytes);
// The manifest's JSON for (bundle name, hash) pairs.
std::string ManifestJson(const std::vector<std::pair<std::string, std::string>>& bundles);

}  // namespace pack
