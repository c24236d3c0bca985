/*
 * Reads and writes whole files through POSIX calls, and checks and makes paths for the rest of the
 * platform layer. A write goes to a temporary file, is flushed, then renamed over the target, so a
 * reader of the target finds either the old content or the new. Calls interrupted by a signal are
 * repeated in both the read and the write loop.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fmt/format.h>

namespace platform {
namespace {

// Reads errno, so it must run before any close or unlink that could change it. The constant false
// lets callers return the call itself.
bool Fail(std::string* error, std::string_view what, const std::string& path) {
  if (error) *error = fmt::format("{} {}: {}", what, path, std::strerror(errno));
  return false;
}

std::string ParentFolder(const std::string& path) {
  auto parent = std::filesystem::path(path).parent_path().string();
  // A bare file name has an empty parent, which means the current folder.
  return parent.empty() ? "." : parent;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    // write may take only part: if 4 of 10 bytes went out, the next round sends the other 6.
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
  const std::string temporary = path + ".tmp";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(error, "cannot create", temporary);
  // The flush comes before the rename; otherwise a crash could leave the final name on content
  // that never reached the disk.
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    Fail(error, "cannot write", temporary);
    ::close(fd);
    ::unlink(temporary.c_str());
    return false;
  }
  if (::close(fd) != 0) {
    Fail(error, "cannot close", temporary);
    ::unlink(temporary.c_str());
    return false;
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    Fail(error, "cannot replace", path);
    ::unlink(temporary.c_str());
    return false;
  }
  // The rename is durable only once the folder's entry is on disk too.
  const std::string folder = ParentFolder(path);
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return Fail(error, "cannot open folder", folder);
  bool synced = ::fsync(dir) == 0;
  if (!synced) Fail(error, "cannot flush folder", folder);
  ::close(dir);
  // False here comes after the rename, so path already holds the new bytes.
  return synced;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  // Opening a folder read-only succeeds, so the file type has to be checked.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string out;
  char buffer[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    out.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return out;
}

bool IsSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  // The bound is <= so that a trailing slash is caught: for "a/", start becomes 2, the size, and
  // the empty last part is refused.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "..") return false;
    start = end + 1;
  }
  return true;
}

bool MakeFolders(const std::string& path) {
  std::error_code ignored;
  std::filesystem::create_directories(path, ignored);
  // Checks the outcome itself, as create_directories also returns false when the folder was
  // already there.
  return std::filesystem::is_directory(path, ignored);
}

}  // namespace platform
