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
  // A built-in resource by relative path ("ui/fonts/round.ttf"). Paths with "..", a leading
  // "/" or a backslash are refused (none).
  virtual std::optional<std::string> ReadResource(std::string_view path) const = 0;
  virtual bool ResourceExists(std::string_view path) const = 0;
  // Relative paths of the resources below a folder, sorted.
  virtual std::vector<std::string> ListResources(std::string_view folder) const = 0;
  // The user's folders (created on demand): settings and progress, and a cache that may be lost.
  virtual std::string DataFolder() const = 0;
  virtual std::string CacheFolder() const = 0;
};

// Writes a whole file or nothing: a temporary file beside it, flushed, then renamed over it.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error = nullptr);
std::optional<std::string> ReadWholeFile(const std::string& path);
// True when a relative path stays inside its root: no "..", no absolute path, no backslash.
bool IsSafeRelativePath(std::string_view path);

}  // namespace platform
