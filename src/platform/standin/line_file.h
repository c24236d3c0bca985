#pragma once
#include <string>
#include <string_view>

namespace platform {

// A text file in the user's data folder to which a stand-in service adds one line per call;
// the folder is made on the first line.
class LineFile {
 public:
  explicit LineFile(std::string path) : path_(std::move(path)) {}
  // False when the line could not be written.
  bool Append(std::string_view line) const;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace platform
