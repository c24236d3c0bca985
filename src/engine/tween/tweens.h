#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/value_tween.h"

namespace engine {

struct TweensOptions {
  size_t capacity = 128;  // tweens room is made for at the start
};

// Every running tween, stepped once a frame after the tasks. Tweens made or killed during a step,
// also from their own callbacks, join or leave at the end of it; a tween whose target is gone is
// dropped without a call.
class Tweens {
 public:
  static Tweens& Get();

  void Configure(const TweensOptions& options);

  // Takes a made tween and runs it; the tween stays reachable through the returned reference
  // until it is killed and the next step ends.
  template <class T>
  T& Add(std::unique_ptr<T> tween) {
    T& t = *tween;
    AddTween(std::move(tween));
    return t;
  }
  template <class T>
  ValueTween<T>& To(const Tracked* target, std::function<T()> get, std::function<void(T)> set, T end,
                    float duration) {
    auto& t = Add(std::make_unique<ValueTween<T>>(std::move(get), std::move(set), end, duration));
    t.SetTarget(target);
    return t;
  }
  // Takes a tween out of the running ones, for a sequence to own; null when it is not here.
  std::unique_ptr<Tween> Detach(Tween& tween);
  Sequence& MakeSequence(const Tracked* target = nullptr);
  // Calls after a delay of game time; a tween of no duration.
  Tween& DelayedCall(const Tracked* target, float delay, Tween::Callback call);

  void Step();

  // The number killed.
  int KillTarget(const Tracked* target, bool complete = false);
  int KillId(std::string_view id, bool complete = false);
  void KillAll(bool complete = false);
  // The tweens it paused.
  std::vector<Tween*> PauseAll();
  void PlayAll();
  std::vector<Tween*> Paused() const;
  std::vector<Tween*> WithId(std::string_view id) const;
  // Live tweens: not killed, target still there.
  size_t Count() const;

  void Reset();

 private:
  void AddTween(std::unique_ptr<Tween> tween);
  void Sweep();

  std::vector<std::unique_ptr<Tween>> tweens_;
  std::vector<std::unique_ptr<Tween>> joining_;  // made during a step
  bool stepping_ = false;
  TweensOptions options_;
};

}  // namespace engine
