/*
 * Get only notes the request and its start time; Poll works out the state afresh from the clock
 * and the canned answers. A finished request stays known until Abort, after which its id is
 * reported as unknown.
 */
#include "platform/simulated/simulated_web.h"

namespace platform {

Web::RequestId SimulatedWeb::Get(const Request& request) {
  requested_.push_back(request.url);
  pending_[next_id_] = {request, clock_.RealSeconds()};
  return next_id_++;
}

Web::State SimulatedWeb::Poll(RequestId id) {
  State state;
  auto it = pending_.find(id);
  if (it == pending_.end()) {
    state.done = true;
    state.error = "unknown request";
    return state;
  }
  const Request& request = it->second.request;
  const double elapsed = clock_.RealSeconds() - it->second.started;
  state.done = true;
  if (request.url.rfind("https://", 0) != 0) {
    state.error = "only https is allowed";
    return state;
  }
  auto answer = answers_.find(request.url);
  if (answer == answers_.end()) {
    state.error = "could not connect";
    return state;
  }
  const Answer& a = answer->second;
  // With a delay of 2 seconds and a time-out of 10, a poll at 1.5 is not done and one at 2 gets
  // the answer; a stalled answer fails from 10 on.
  if (a.stall || elapsed < a.delay_seconds) {
    if (elapsed < request.timeout_seconds) {
      state.done = false;
      return state;
    }
    state.error = "timed out";
    return state;
  }
  state.ok = true;
  state.status = a.status;
  state.headers = a.headers;
  state.body = a.body;
  state.bytes = state.total = a.body.size();
  state.progress = 1;
  return state;
}

}  // namespace platform
