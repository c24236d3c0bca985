/*
 * Maps a bundle name and hash to a file path and does all reading, writing and deleting through
 * that path. BundleFolder is the single gate: without a platform, or with an invalid name, lookups
 * find nothing, Store returns false and removals do nothing. No state is kept in memory, so each
 * call sees the disk as it is. The clearing methods are built from CachedVersions and Remove.
 */
#include "content/bundles/bundle_cache.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/application.h"
#include "engine/core/log.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace engine {
namespace {

constexpr size_t kMaxNameLength = 128;

// None without a platform or for a name that is no plain file name.
std::optional<std::filesystem::path> BundleFolder(std::string_view name) {
  if (!Application::HasPlatform() || !BundleCache::IsValidName(name)) return std::nullopt;
  return std::filesystem::path(Application::GetPlatform().GetFiles().CacheFolder()) / BundleCache::kFolder /
         std::string(name);
}

std::optional<std::string> FileOf(std::string_view name, const Hash128& hash) {
  const auto folder = BundleFolder(name);
  if (!folder) return std::nullopt;
  return (*folder / hash.ToHex()).string();
}

}  // namespace

// Names become folder names, so the absence of '/' and of a leading '.' keeps "..", hidden folders
// and nested paths out. A name of 128 characters passes, one of 129 does not.
bool BundleCache::IsValidName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength || name.front() == '.') return false;
  for (char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '.' || c == '_' || c == '-';
    if (!plain) return false;
  }
  return true;
}

// An address without a slash is returned whole; one that ends in a slash gives an empty name,
// which IsValidName then refuses.
std::string BundleCache::NameOf(std::string_view address) {
  if (size_t slash = address.rfind('/'); slash != std::string_view::npos) address.remove_prefix(slash + 1);
  return std::string(address);
}

bool BundleCache::IsCached(std::string_view name, const Hash128& hash) {
  const auto file = FileOf(name, hash);
  // With an error_code the check does not throw; a file that cannot be examined counts as not
  // cached.
  std::error_code ignored;
  return file && std::filesystem::is_regular_file(*file, ignored);
}

std::optional<std::string> BundleCache::Read(std::string_view name, const Hash128& hash) {
  const auto file = FileOf(name, hash);
  if (!file) return std::nullopt;
  return platform::ReadWholeFile(*file);
}

// A missing folder is made first. Only a failed write is logged; a bad name or a folder that
// cannot be made just returns false.
bool BundleCache::Store(std::string_view name, const Hash128& hash, std::string_view bytes) {
  const auto folder = BundleFolder(name);
  if (!folder || !platform::MakeFolders(folder->string())) return false;
  std::string error;
  if (platform::WriteFileAtomically((*folder / hash.ToHex()).string(), bytes, &error)) return true;
  Log::Error(fmt::format("Bundle cache: {} not stored: {}", name, error));
  return false;
}

void BundleCache::Remove(std::string_view name, const Hash128& hash) {
  // Removing a version that is not there is no error, and a failed removal goes unreported.
  if (const auto file = FileOf(name, hash)) {
    std::error_code ignored;
    std::filesystem::remove(*file, ignored);
  }
}

std::vector<Hash128> BundleCache::CachedVersions(std::string_view name) {
  std::vector<Hash128> versions;
  const auto folder = BundleFolder(name);
  std::error_code error;
  if (!folder || !std::filesystem::is_directory(*folder, error)) return versions;
  for (const auto& entry : std::filesystem::directory_iterator(*folder, error)) {
    // Temporary files of an interrupted write and anything else are not versions.
    if (auto hash = Hash128::FromHex(entry.path().filename().string()); hash && entry.is_regular_file(error))
      versions.push_back(*hash);
  }
  return versions;
}

void BundleCache::ClearAllCachedVersions(std::string_view name) {
  // CachedVersions returns a finished list, so files are not deleted while the folder is still
  // being walked.
  for (const Hash128& version : CachedVersions(name)) Remove(name, version);
}

// `keep` need not be cached; if it is not, every version of the name goes.
void BundleCache::ClearOtherCachedVersions(std::string_view name, const Hash128& keep) {
  for (const Hash128& version : CachedVersions(name))
    if (!(version == keep)) Remove(name, version);
}

}  // namespace engine
