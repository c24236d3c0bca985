#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/bundles/hash128.h"

namespace engine {

// The versioned bundle cache in the user's cache folder: one file for each bundle name and
// version hash, at Bundles/<name>/<hash as hex>. Only a bundle that has opened whole is stored,
// and it is written atomically, so a file found here is a whole one.
class BundleCache {
 public:
  static constexpr const char* kFolder = "Bundles";

  // A plain file name: letters, digits, '.', '_' and '-', not starting with '.'.
  static bool IsValidName(std::string_view name);
  // The file name of an address: the part after its last '/'.
  static std::string NameOf(std::string_view address);

  static bool IsCached(std::string_view name, const Hash128& hash);
  static std::optional<std::string> Read(std::string_view name, const Hash128& hash);
  static bool Store(std::string_view name, const Hash128& hash, std::string_view bytes);
  static void Remove(std::string_view name, const Hash128& hash);
  static std::vector<Hash128> CachedVersions(std::string_view name);
  static void ClearAllCachedVersions(std::string_view name);
  static void ClearOtherCachedVersions(std::string_view name, const Hash128& keep);
};

}  // namespace engine
