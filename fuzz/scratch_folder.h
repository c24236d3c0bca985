#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz {

// A folder of this process's own for the files a reader writes, in memory where the system has
// such a folder (a save flushes to disk, and a fuzzer saves millions of times); removed at exit.
inline const std::string& ScratchFolder() {
  struct Folder {
    std::string path;
    Folder() {
      std::error_code ignored;
      const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ignored)
                                             ? "/dev/shm"
                                             : std::filesystem::temp_directory_path();
      path = (base / "lamplight-fuzz-XXXXXX").string();
      if (!::mkdtemp(path.data())) std::abort();
    }
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };
  static const Folder folder;
  return folder.path;
}

}  // namespace fuzz
