/*
 * Serves built-in resources from a root folder and works out where the user's data and cache
 * folders are. Resource paths pass IsSafeRelativePath before they are joined to the root.
 */
#include "platform/folder_files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

constexpr const char* kAppFolder = "lamplight";

// A relative value counts as unset. Without HOME, the path starts at the current folder.
std::string FromEnvironment(const char* name, const char* home_relative) {
  const char* value = std::getenv(name);
  if (value && *value == '/') return value;
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/" + home_relative;
}

}  // namespace

UserFolders FindUserFolders(const std::optional<std::string>& data_override) {
  // An override of "/tmp/x" gives "/tmp/x/data" and "/tmp/x/cache", without the application's own
  // folder name.
  if (data_override) return {*data_override + "/data", *data_override + "/cache"};
  return {FromEnvironment("XDG_DATA_HOME", ".local/share") + "/" + kAppFolder,
          FromEnvironment("XDG_CACHE_HOME", ".cache") + "/" + kAppFolder};
}

FolderFiles::FolderFiles(std::string resource_root, UserFolders folders)
    : resource_root_(std::move(resource_root)), folders_(std::move(folders)) {}

std::optional<std::string> FolderFiles::ReadResource(std::string_view path) const {
  if (!IsSafeRelativePath(path)) return std::nullopt;
  return ReadWholeFile(resource_root_ + "/" + std::string(path));
}

bool FolderFiles::ResourceExists(std::string_view path) const {
  std::error_code ignored;
  return IsSafeRelativePath(path) &&
         std::filesystem::is_regular_file(resource_root_ + "/" + std::string(path), ignored);
}

std::vector<std::string> FolderFiles::ListResources(std::string_view folder) const {
  std::vector<std::string> out;
  // The empty folder means the whole root, so it must skip the check, which refuses empty paths.
  if (!folder.empty() && !IsSafeRelativePath(folder)) return out;
  const std::filesystem::path root(resource_root_);
  std::error_code error;
  std::filesystem::recursive_directory_iterator it(root / std::string(folder), error), end;
  // A missing folder sets error at once and gives an empty list; a failed step ends the walk with
  // what was found so far.
  for (; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error))
      out.push_back(std::filesystem::relative(it->path(), root).generic_string());
  }
  // Directory order is unspecified, so sorting makes the result repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

std::string FolderFiles::DataFolder() const {
  MakeFolders(folders_.data);
  return folders_.data;
}

std::string FolderFiles::CacheFolder() const {
  MakeFolders(folders_.cache);
  return folders_.cache;
}

}  // namespace platform
