#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Read-only built-in resources and the user's own folders.
class Files {
 public:
  virtual ~Files() = default;
  // A built-in resource by relative path ("ui/fonts/round.ttf"). Unsafe paths (see
  // IsSafeRelativePath) are refused (none).
  virtual std::optional<std::string> ReadResource(std::string_view path) const = 0;
  virtual bool ResourceExists(std::string_view path) const = 0;
  // Relative paths of the resources below a folder ("" for all), sorted.
  virtual std::vector<std::string> ListResources(std::string_view folder) const = 0;
  // The user's folders (created on demand): settings and progress, and a cache that may be lost.
  virtual std::string DataFolder() const = 0;
  virtual std::string CacheFolder() const = 0;
};

// Writes a whole file or nothing: a temporary file beside it ("<path>.tmp"), flushed to disk,
// renamed over it, then the folder flushed. On failure the old file stays whole and *error
// tells why. Writers of one path must take turns, as they share the temporary file.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error = nullptr);
std::optional<std::string> ReadWholeFile(const std::string& path);
// True when a relative path stays inside its root: not empty, no "..", no absolute path, no
// backslash, no empty part ("a//b", "a/").
bool IsSafeRelativePath(std::string_view path);
// Makes a folder and its parents; true when it exists afterwards.
bool MakeFolders(const std::string& path);

}  // namespace platform
