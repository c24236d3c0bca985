#pragma once
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

// Tweens and calls laid out on one timeline and run as one tween: appended one after another,
// inserted at a time, or joined to start with the last one placed. A part's own delay and loops
// count within its span. The timeline's ease is linear unless set.
class Sequence : public Tween {
 public:
  Sequence();

  // Placed parts belong to the sequence; they no longer run on their own.
  Sequence& Append(std::unique_ptr<Tween> part);
  Sequence& Insert(float at, std::unique_ptr<Tween> part);
  Sequence& Join(std::unique_ptr<Tween> part);
  // The same for a tween already running: it is taken out of the running ones.
  Sequence& Append(Tween& running);
  Sequence& Insert(float at, Tween& running);
  Sequence& Join(Tween& running);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Callback call);
  Sequence& InsertCallback(float at, Callback call);

  size_t PartCount() const { return parts_.size(); }

 protected:
  void Apply(float fraction) override;
  void ApplyTime(float local_time, float eased_fraction) override;

 private:
  struct Part {
    float at;
    std::unique_ptr<Tween> tween;
  };
  struct Call {
    float at;
    Callback call;
  };

  float last_at_ = 0;
  float shown_ = -1;  // the timeline time last shown; -1 before the first
  std::vector<Part> parts_;
  std::vector<Call> calls_;
};

}  // namespace engine
