/*
 * Runs an HTTPS server on a free loopback port for tests. The constructor binds, starts the
 * listening thread and waits until it runs; callers then check Valid, add handlers and build
 * addresses.
 */
#pragma once
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "platform/test_authority.h"

namespace platform {

// An HTTPS server on loopback, listening on its own thread until destroyed.
class LoopbackServer {
 public:
  explicit LoopbackServer(const std::string& certificate)
      : server_(certificate.c_str(), TestAuthority::KeyFor(certificate).c_str()) {
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Waits at most about a second (500 × 2 ms); if that runs out, Valid answers false.
    for (int i = 0; i < 500 && !server_.is_running(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ~LoopbackServer() {
    // Must come before the join, or a handler still waiting would hold it up.
    Release();
    server_.stop();
    thread_.join();
  }
  httplib::SSLServer& Server() { return server_; }
  std::string Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
  }
  int Port() const { return port_; }
  bool Valid() { return server_.is_valid() && port_ > 0 && server_.is_running(); }
  // Lets handlers that wait for the end of the test return.
  void Release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    released_changed_.notify_all();
  }
  void WaitForRelease() {
    std::unique_lock lock(mutex_);
    // The predicate handles a release that came before the wait.
    released_changed_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
  }

 private:
  httplib::SSLServer server_;
  int port_ = -1;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_changed_;
  bool released_ = false;
};

}  // namespace platform
