#pragma once
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/hints/finger_animation.h"

namespace engine {
class Animation;
}

namespace engine::tutorials {

// The hint hand's own component: plays its clips (one, then optionally a second behind it) and
// says whether a tutorial holds it.
class Finger : public Component {
 public:
  bool IsAvaliable() const { return available_; }

  void Show() { GetObject().SetActive(true); }
  void Hide() { GetObject().SetActive(false); }
  // Freezes or frees the hand's pose.
  void Pause();
  void Resume();
  void Release();
  void Ocupy() { available_ = false; }

  // The first clip, looping when `loop` and there is no second; the second queued behind it,
  // looping when `loop`. None (or "") as the second means none.
  void SetAnimation(FingerAnimation anim, FingerAnimation anim2, bool loop);
  void SetAnimation(std::string_view anim, std::string_view anim2, bool loop);
  // The same after `real_seconds` of real time; a later SetAnimation cancels it.
  void SetAnimationAfter(float real_seconds, std::string_view anim, std::string_view anim2, bool loop);

  // The clip playing now, by name; "" before any.
  const std::string& CurrentAnimation() const { return current_; }
  bool IsFrozen() const { return frozen_; }

  void OnUpdate() override;

  template <class D>
  static void Describe(D&) {}

 private:
  void PlayClip(const std::string& name, bool loop);

  bool available_ = true;
  bool frozen_ = false;
  std::string current_;
  std::string queued_;
  bool queued_loop_ = false;
  float queued_in_ = 0;  // seconds of the first clip left before the second starts
  std::string delayed_, delayed2_;
  bool delayed_loop_ = false;
  float delayed_in_ = -1;  // real seconds before the delayed clips start; negative when none wait
};

}  // namespace engine::tutorials
