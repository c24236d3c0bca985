/*
 * Opens the file afresh for each line and flushes before testing the stream, so a failed write is
 * returned as false.
 */
#include "platform/standin/line_file.h"

#include <filesystem>
#include <fstream>

#include "platform/files.h"

namespace platform {

bool LineFile::Append(std::string_view line) const {
  const std::filesystem::path path(path_);
  // A bare file name has no parent folder to make.
  if (path.has_parent_path() && !MakeFolders(path.parent_path().string())) return false;
  std::ofstream out(path_, std::ios::app | std::ios::binary);
  out << line << '\n';
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace platform
