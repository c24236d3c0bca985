#pragma once
#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/tracked.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopKind { Restart, Yoyo };

// One animation over time: waits its delay, then runs its loops, each a pass of `duration` seconds
// through its ease. It belongs to a target and never runs nor calls back once the target is gone.
// Settings return the tween, so they chain; hold a Ref<Tween> to reach it later.
class Tween : public Tracked {
 public:
  using Callback = std::function<void()>;
  static constexpr float kForever = -1;

  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;
  ~Tween() override = default;

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // count -1 loops forever.
  Tween& SetLoops(int count, LoopKind kind = LoopKind::Restart);
  Tween& SetTimeScale(float scale);
  // A real-time tween ignores the game's time scale.
  Tween& SetRealTime(bool real_time = true);
  Tween& SetId(std::string id);
  // Killed once complete (the default); off keeps it for a restart.
  Tween& SetAutoKill(bool auto_kill);
  Tween& SetTarget(const Tracked* target);

  Tween& OnStart(Callback call);         // once, when the delay is over
  Tween& OnUpdate(Callback call);        // every step that moves it
  Tween& OnStepComplete(Callback call);  // at the end of each loop
  Tween& OnComplete(Callback call);
  Tween& OnKill(Callback call);

  void Play();
  void Pause();
  // From the beginning, playing; with or without waiting the delay again.
  void Restart(bool with_delay = true);
  // To the beginning, paused.
  void Rewind();
  // Straight to the end (a forever-looping tween to the end of its current loop).
  void Complete();
  void Kill(bool complete = false);

  bool IsPlaying() const { return playing_ && !killed_; }
  bool IsKilled() const { return killed_; }
  bool IsComplete() const { return complete_; }
  bool TargetGone() const { return target_.IsSet() && !target_.Get(); }
  const Tracked* Target() const { return target_.Get(); }
  const std::string& Id() const { return id_; }
  float Duration() const { return duration_; }
  float Delay() const { return delay_; }
  int Loops() const { return loops_; }
  // Seconds since the beginning, delay included.
  float Elapsed() const { return elapsed_; }
  // Delay plus every loop; infinite when it loops forever.
  float TotalTime() const;

  // Moves by one frame's time (scaled, or real), after this tween's own time scale.
  void Advance(float scaled_delta, float real_delta);
  // Puts the tween at a time since its beginning, calling back what it passes.
  void Seek(float time);

 protected:
  Tween(float duration, Ease ease);
  // Captures start values, once, when the tween first starts.
  virtual void Begin() {}
  // Shows the tween at an eased fraction of one loop (0 the start, 1 the end).
  virtual void Apply(float fraction) = 0;
  // Shows the tween at a time within one loop; sequences place their parts by time.
  virtual void ApplyTime(float local_time, float eased_fraction) {
    (void)local_time;
    Apply(eased_fraction);
  }
  void SetDuration(float duration) { duration_ = duration; }
  bool Started() const { return started_; }

 private:
  // Calls back unless the tween was killed or lost its target meanwhile; false then.
  bool Call(const Callback& call);

  Ref<Tracked> target_;
  std::string id_;
  float duration_;
  Ease ease_;
  float delay_ = 0;
  int loops_ = 1;
  LoopKind loop_kind_ = LoopKind::Restart;
  float time_scale_ = 1;
  bool real_time_ = false;
  bool auto_kill_ = true;
  bool playing_ = true;
  bool started_ = false;
  bool complete_ = false;
  bool killed_ = false;
  float elapsed_ = 0;
  Callback on_start_, on_update_, on_step_complete_, on_complete_, on_kill_;
};

}  // namespace engine
