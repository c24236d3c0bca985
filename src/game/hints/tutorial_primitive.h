#pragma once
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {
class Object;
}

namespace engine::tutorials {

class Finger;

// One gesture of the hint finger: a named finger animation timed by a tween that carries the
// step's loops, ease, delay and callback lists.
class TutorialPrimitiveBase {
 public:
  using Callback = std::function<void()>;

  virtual ~TutorialPrimitiveBase();
  TutorialPrimitiveBase(const TutorialPrimitiveBase&) = delete;
  TutorialPrimitiveBase& operator=(const TutorialPrimitiveBase&) = delete;

  // Shows the finger, sets its animation and builds the tween.
  void Play();
  // Kills the tween without completion.
  virtual void Kill();
  // Kill, then the completion list.
  void Complete();
  // Freezes the finger's animation; the tween goes on.
  virtual void Pause();
  void SetFinger(Finger* finger);
  Finger* GetFinger() const { return finger_.Get(); }
  bool IsTweening() const { return tween_ && !tween_->IsKilled(); }
  // The object the step was placed on is gone or switched off; a tutorial skips such a step.
  bool Sleeps() const;

  void AddStart(Callback c) { start_.push_back(std::move(c)); }
  void AddComplete(Callback c) { complete_.push_back(std::move(c)); }
  void AddPause(Callback c) { pause_.push_back(std::move(c)); }
  void AddStepComplete(Callback c) { step_.push_back(std::move(c)); }
  void AddUpdate(Callback c) { update_.push_back(std::move(c)); }
  void AddWayPointChange(Callback c) { waypoint_.push_back(std::move(c)); }

 protected:
  TutorialPrimitiveBase() = default;
  virtual void DefineAnimation() {}
  virtual void CreateTweens() {}
  // Puts the step's loops, ease, time, delay and notifications on a tween.
  void tParams(Tween& tween);
  // Runs every callback of the list in the order they were added.
  static void StartCallbacks(const std::vector<Callback>& list);
  // The object whose sleep the step heeds.
  void SetPlace(const Object& place);
  // Each update puts the finger where `parent` stands.
  void Follow(Object* parent);
  // Kills the tween, puts the finger at `at` and times cycles of `seconds` with the step's parameters.
  void StartCycles(glm::vec3 at, float seconds);

  Ref<Object> place_;
  Ref<Object> parent_;  // what SetParent named
  Ref<Finger> finger_;
  Ref<Tween> tween_;
  int loops_ = 1;
  LoopKind loop_type_ = LoopKind::Restart;
  Ease ease_ = Ease::Linear;
  float delay_ = 0;
  bool speed_based_ = false;
  bool unscaled_time_ = false;
  std::vector<Callback> start_, complete_, pause_, step_, update_, waypoint_;
};

// The builder setters, each returning the step as its own type so that calls chain.
template <class Self>
class TutorialPrimitive : public TutorialPrimitiveBase {
 public:
  Self& OnStart(Callback c) {
    AddStart(std::move(c));
    return Me();
  }
  Self& OnComplete(Callback c) {
    AddComplete(std::move(c));
    return Me();
  }
  Self& OnPause(Callback c) {
    AddPause(std::move(c));
    return Me();
  }
  Self& OnStepComplete(Callback c) {
    AddStepComplete(std::move(c));
    return Me();
  }
  Self& OnUpdate(Callback c) {
    AddUpdate(std::move(c));
    return Me();
  }
  Self& OnWayPointChange(Callback c) {
    AddWayPointChange(std::move(c));
    return Me();
  }
  Self& SetDelay(float delay) {
    delay_ = delay;
    return Me();
  }
  Self& SetSpeedBase() {
    speed_based_ = true;
    return Me();
  }
  Self& SetEase(Ease ease) {
    ease_ = ease;
    return Me();
  }
  Self& SetUpdate(bool unscaled_time) {
    unscaled_time_ = unscaled_time;
    return Me();
  }
  // Cycles of the step, each from its start; -1 plays without end. Steps that also loop to and
  // fro give their own.
  Self& SetLoops(int cycles) {
    loops_ = cycles;
    loop_type_ = LoopKind::Restart;
    return Me();
  }
  // The finger follows `parent` on every update. Steps that carry the finger otherwise give their own.
  Self& SetParent(Object* parent) {
    parent_ = parent;
    Follow(parent);
    return Me();
  }

 protected:
  Self& Me() { return static_cast<Self&>(*this); }
};

}  // namespace engine::tutorials
