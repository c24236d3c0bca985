#pragma once
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace app_testing {

// A program run without a shell, its standard output kept, so that a caller can go on with
// its own work (drawing frames) while the program runs.
class ChildProcess {
 public:
  // None when the program cannot be started.
  static std::optional<ChildProcess> Start(const std::vector<std::string>& args);
  ChildProcess(ChildProcess&& other) noexcept;
  ChildProcess& operator=(ChildProcess&&) = delete;
  ~ChildProcess();

  // True once the program has ended; never blocks.
  bool Finished();
  // Ends the program (it is still waited for).
  void Kill();
  // Once finished: whether it exited with status 0, and what it wrote.
  bool Succeeded() const { return exit_status_ == 0; }
  const std::string& Output() const { return output_; }

 private:
  ChildProcess(pid_t pid, int output_fd) : pid_(pid), output_fd_(output_fd) {}
  void Drain();

  pid_t pid_ = -1;
  int output_fd_ = -1;
  int exit_status_ = -1;
  std::string output_;
};

}  // namespace app_testing
