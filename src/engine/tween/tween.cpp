/*
 * Keeps one tween's clock and turns it into what is shown and which callbacks fire. Advance adds a
 * frame's time and Seek does the real work: it finds the loop and the place in it, shows that
 * through ApplyTime, then calls back. Restart and Complete go through Seek too, so they follow the
 * same rules. A callback may kill the tween or its target, so Seek stops as soon as Call returns
 * false.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Tween::Tween(float duration, Ease ease) : duration_(std::max(duration, 0.0f)), ease_(ease) {}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  delay_ = std::max(seconds, 0.0f);
  return *this;
}
Tween& Tween::SetLoops(int count, LoopKind kind) {
  // Any negative count becomes -1, which TotalTime reads as endless; 0 becomes 1, so at least one
  // pass runs.
  loops_ = count < 0 ? -1 : std::max(count, 1);
  loop_kind_ = kind;
  return *this;
}
Tween& Tween::SetTimeScale(float scale) {
  time_scale_ = std::max(scale, 0.0f);
  return *this;
}
Tween& Tween::SetRealTime(bool real_time) {
  real_time_ = real_time;
  return *this;
}
Tween& Tween::SetId(std::string id) {
  id_ = std::move(id);
  return *this;
}
Tween& Tween::SetAutoKill(bool auto_kill) {
  auto_kill_ = auto_kill;
  return *this;
}
Tween& Tween::SetTarget(const Tracked* target) {
  target_ = const_cast<Tracked*>(target);
  return *this;
}
Tween& Tween::OnStart(Callback call) {
  on_start_ = std::move(call);
  return *this;
}
Tween& Tween::OnUpdate(Callback call) {
  on_update_ = std::move(call);
  return *this;
}
Tween& Tween::OnStepComplete(Callback call) {
  on_step_complete_ = std::move(call);
  return *this;
}
Tween& Tween::OnComplete(Callback call) {
  on_complete_ = std::move(call);
  return *this;
}
Tween& Tween::OnKill(Callback call) {
  on_kill_ = std::move(call);
  return *this;
}

float Tween::TotalTime() const {
  // Infinity leaves Seek's clamp without an upper limit and keeps it from ever counting as done.
  if (loops_ < 0) return std::numeric_limits<float>::infinity();
  return delay_ + duration_ * static_cast<float>(loops_);
}

void Tween::Play() {
  if (!killed_ && !complete_) playing_ = true;
}

void Tween::Pause() { playing_ = false; }

void Tween::Restart(bool with_delay) {
  if (killed_ || TargetGone()) return;
  complete_ = false;
  playing_ = true;
  Seek(with_delay ? 0 : delay_);
}

void Tween::Rewind() {
  if (killed_ || TargetGone()) return;
  playing_ = false;
  complete_ = false;
  elapsed_ = 0;
  // Before the first start no start value has been captured, so there is nothing to show.
  if (started_) ApplyTime(0, Evaluate(ease_, 0));
}

void Tween::Complete() {
  if (killed_ || TargetGone()) return;
  if (loops_ >= 0) return Seek(TotalTime());
  if (duration_ <= 0) return;
  float loop = std::floor(std::max(elapsed_ - delay_, 0.0f) / duration_);
  Seek(delay_ + (loop + 1) * duration_);
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (complete && !complete_) Complete();
  // Complete may already have killed the tween through auto-kill; this second check keeps on_kill_
  // from running twice.
  if (killed_) return;
  killed_ = true;
  playing_ = false;
  if (!TargetGone() && on_kill_) on_kill_();
}

bool Tween::Call(const Callback& call) {
  if (call) call();
  return !killed_ && !TargetGone();
}

void Tween::Advance(float scaled_delta, float real_delta) {
  if (!IsPlaying() || TargetGone()) return;
  float dt = (real_time_ ? real_delta : scaled_delta) * time_scale_;
  // An unstarted tween goes on even with no time passed, so one without a delay begins at its
  // first step.
  if (dt <= 0 && started_) return;  // frozen: nothing moves, nothing calls back
  Seek(elapsed_ + dt);
}

void Tween::Seek(float time) {
  if (killed_ || TargetGone()) return;
  const float total = TotalTime();
  const float before = elapsed_;
  // Must be taken before the clamp, which would turn a time below 0 into a valid start.
  const bool before_start = time < 0 || time < delay_;  // a sequence seeks its later parts below 0
  time = std::clamp(time, 0.0f, total);
  elapsed_ = time;
  if (before_start) {
    complete_ = false;
    if (started_) ApplyTime(0, Evaluate(ease_, 0));
    return;
  }
  if (!started_) {
    // Stays set through Rewind and Restart, so a replay uses the start values captured the first
    // time.
    started_ = true;
    Begin();
    if (!Call(on_start_)) return;
  }

  const bool done = time >= total;
  int loop = 0;
  float local = duration_;
  if (done) {
    // At the very end the division below would name a loop past the last, so the last loop's end
    // is shown instead.
    loop = loops_ - 1;
  } else if (duration_ > 0) {
    // With delay 1, duration 2 and 3 loops, time 5.5 gives loop 2 and local 0.5.
    loop = static_cast<int>(std::floor((time - delay_) / duration_));
    local = time - delay_ - static_cast<float>(loop) * duration_;
  }
  auto loops_done = [&](float t) {
    if (t < delay_) return 0;
    if (t >= total) return loops_;
    return duration_ > 0 ? static_cast<int>(std::floor((t - delay_) / duration_)) : loops_;
  };
  // Crossing into a new loop shows the end of the one before, so nothing at its very end is skipped.
  if (!done && loop > 0 && loops_done(before) < loop) {
    // Continuing that example as a yoyo, a step from 4.5 to 5.5 leaves loop 1, which ran
    // backwards, so its end is 0.
    const bool was_backwards = loop_kind_ == LoopKind::Yoyo && (loop - 1) % 2 == 1;
    ApplyTime(was_backwards ? 0 : duration_, Evaluate(ease_, was_backwards ? 0.0f : 1.0f));
  }
  const bool backwards = loop_kind_ == LoopKind::Yoyo && loop % 2 == 1;
  const float shown = backwards ? duration_ - local : local;
  const float fraction = duration_ > 0 ? shown / duration_ : (backwards ? 0.0f : 1.0f);
  ApplyTime(shown, Evaluate(ease_, fraction));
  if (!Call(on_update_)) return;

  // One call for each loop passed, even in a single jump; seeking backwards calls none.
  for (int i = loops_done(before), end = loops_done(time); i < end; ++i)
    if (!Call(on_step_complete_)) return;

  if (!done) {
    complete_ = false;
    return;
  }
  // Seeking to the end again does not repeat on_complete_; moving back before it clears the flag.
  if (complete_) return;
  complete_ = true;
  playing_ = false;
  if (!Call(on_complete_)) return;
  if (auto_kill_) Kill();
}

}  // namespace engine
