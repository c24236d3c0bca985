#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/web.h"

namespace platform {

// A web of canned answers by URL that never opens a socket. Answers arrive after a delay in
// clock seconds; a stalled one fails once the request's time-out has passed, as a silent
// server would. Unknown URLs fail to connect; only https is allowed, as on the device.
class SimulatedWeb : public Web {
 public:
  struct Answer {
    long status = 200;
    std::map<std::string, std::string> headers;  // lower-case names
    std::string body;
    double delay_seconds = 0;
    bool stall = false;
  };
  explicit SimulatedWeb(const Clock& clock) : clock_(clock) {}
  void SetAnswer(std::string url, Answer answer) { answers_[std::move(url)] = std::move(answer); }
  // Every URL asked for, in order, for the trace.
  const std::vector<std::string>& Requested() const { return requested_; }

  RequestId Get(const Request& request) override;
  State Poll(RequestId id) override;
  void Abort(RequestId id) override { pending_.erase(id); }

 private:
  struct Pending {
    Request request;
    double started;
  };
  const Clock& clock_;
  std::map<std::string, Answer> answers_;
  std::map<RequestId, Pending> pending_;
  std::vector<std::string> requested_;
  RequestId next_id_ = 1;
};

}  // namespace platform
