#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace platform {

// HTTPS GET, polled once a frame. Certificates and host names are verified; redirects are
// followed to https only; a body shorter than its announced length is an error.
class Web {
 public:
  using RequestId = uint64_t;
  struct Request {
    std::string url;
    std::map<std::string, std::string> headers;
    double timeout_seconds = 30;  // connecting and the first answer
  };
  struct State {
    bool done = false;
    bool ok = false;     // done, and the transfer itself succeeded (any HTTP status)
    long status = 0;     // HTTP status code, 0 when none came
    float progress = 0;  // 0 to 1 while downloading
    uint64_t bytes = 0, total = 0;
    std::string error;                           // why it failed
    std::map<std::string, std::string> headers;  // lower-case names
    std::string body;                            // once done
  };
  virtual ~Web() = default;
  virtual RequestId Get(const Request& request) = 0;
  virtual State Poll(RequestId id) = 0;
  // Forgets a request; a transfer still running is cut off.
  virtual void Abort(RequestId id) = 0;
};

}  // namespace platform
