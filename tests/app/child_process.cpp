/*
 * Starts a program with its output on a pipe and collects it while the caller polls Finished,
 * which drains the pipe and reaps the process. A positive pid_ means the process is still to be
 * waited for; Finished and Kill set it to -1 once that is done.
 */
#include "app/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

extern char** environ;

namespace app_testing {

std::optional<ChildProcess> ChildProcess::Start(const std::vector<std::string>& args) {
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
  // posix_spawnp wants writable, null-ended strings; argv points into these copies, so they must
  // stay unchanged until the call returns.
  std::vector<std::string> copies = args;
  std::vector<char*> argv;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int error = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_fds[1]);
  if (error != 0) {
    ::close(pipe_fds[0]);
    return std::nullopt;
  }
  // Read as it comes, so that a chatty program never blocks on a full pipe.
  ::fcntl(pipe_fds[0], F_SETFL, O_NONBLOCK);
  return ChildProcess(pid, pipe_fds[0]);
}

// The source is left with -1 in both handles, so its destructor neither kills the program nor
// closes the pipe.
ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)),
      output_fd_(std::exchange(other.output_fd_, -1)),
      exit_status_(other.exit_status_),
      output_(std::move(other.output_)) {}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) {
    Kill();
  }
  if (output_fd_ >= 0) ::close(output_fd_);
}

void ChildProcess::Drain() {
  char buffer[4096];
  ssize_t got = 0;
  while ((got = ::read(output_fd_, buffer, sizeof buffer)) > 0) output_.append(buffer, size_t(got));
}

bool ChildProcess::Finished() {
  if (pid_ <= 0) return true;
  Drain();
  int status = 0;
  if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
  pid_ = -1;
  // The program may have written between the first drain and its end, so what is left in the pipe
  // is read once more.
  Drain();
  exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return true;
}

void ChildProcess::Kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  pid_ = -1;
}

}  // namespace app_testing
