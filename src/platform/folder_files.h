#pragma once
#include <optional>
#include <string>

#include "platform/files.h"

namespace platform {

// The user's two folders.
struct UserFolders {
  std::string data;
  std::string cache;
};

// Where this user's folders are: $XDG_DATA_HOME/lamplight and $XDG_CACHE_HOME/lamplight, else
// below ~/.local/share and ~/.cache. A data override (--data DIR) puts both below DIR.
UserFolders FindUserFolders(const std::optional<std::string>& data_override);

// Files from folders on disk: resources below a root, and the user's folders, made when first asked for.
class FolderFiles : public Files {
 public:
  FolderFiles(std::string resource_root, UserFolders folders);
  std::optional<std::string> ReadResource(std::string_view path) const override;
  bool ResourceExists(std::string_view path) const override;
  std::vector<std::string> ListResources(std::string_view folder) const override;
  std::string DataFolder() const override;
  std::string CacheFolder() const override;

 private:
  std::string resource_root_;
  UserFolders folders_;
};

}  // namespace platform
