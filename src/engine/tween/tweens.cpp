/*
 * Owns the free-running tweens and advances them in Step. While a step runs, tweens_ keeps its
 * size and order: new tweens wait in joining_, detached ones leave a null slot, and killed ones
 * are only marked. Sweep then removes the dead before the waiting ones move in. Queries and bulk
 * controls cover both lists, so a tween made mid-step is found as well.
 */
#include "engine/tween/tweens.h"

#include <exception>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// A tween that only waits its delay; its completion is the call.
class DelayedCallTween : public Tween {
 public:
  // With no duration the total time is just the delay, so a delay of 0.5 completes on the first
  // step that reaches 0.5.
  DelayedCallTween() : Tween(0, Ease::Linear) {}

 protected:
  void Apply(float) override {}
};

// Null where a sequence took a tween during a step; swept at its end.
bool Live(const std::unique_ptr<Tween>& t) { return t && !t->IsKilled() && !t->TargetGone(); }

}  // namespace

Tweens& Tweens::Get() {
  static Tweens tweens;
  return tweens;
}

void Tweens::Configure(const TweensOptions& options) {
  options_ = options;
  tweens_.reserve(options_.capacity);
}

// A tween made mid-step therefore first advances in the following step.
void Tweens::AddTween(std::unique_ptr<Tween> tween) {
  (stepping_ ? joining_ : tweens_).push_back(std::move(tween));
}

std::unique_ptr<Tween> Tweens::Detach(Tween& tween) {
  for (auto* list : {&tweens_, &joining_})
    for (auto& t : *list)
      if (t.get() == &tween) {
        std::unique_ptr<Tween> taken = std::move(t);
        // Erasing during a step would shift the slots under Step's index and skip a tween. A null
        // left in joining_ moves across and goes at the next sweep.
        if (!stepping_) std::erase(*list, nullptr);
        return taken;
      }
  return nullptr;
}

Sequence& Tweens::MakeSequence(const Tracked* target) {
  auto& s = Add(std::make_unique<Sequence>());
  s.SetTarget(target);
  return s;
}

Tween& Tweens::DelayedCall(const Tracked* target, float delay, Tween::Callback call) {
  auto& t = Add(std::make_unique<DelayedCallTween>());
  t.SetTarget(target).SetDelay(delay).OnComplete(std::move(call));
  return t;
}

void Tweens::Step() {
  stepping_ = true;
  const float scaled = Time::Delta(), real = Time::UnscaledDelta();
  // By index: a callback may make tweens, which wait in joining_ until the step ends.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    if (!tweens_[i]) continue;
    // Caught for each tween, so one failure does not hold up the rest; the failing tween stays and
    // is tried again next step.
    try {
      tweens_[i]->Advance(scaled, real);
    } catch (const std::exception& e) {
      Log::Error(fmt::format("a tween failed: {}", e.what()));
    }
  }
  stepping_ = false;
  Sweep();
  for (auto& t : joining_) tweens_.push_back(std::move(t));
  joining_.clear();
}

void Tweens::Sweep() {
  // Being complete is no reason to go: a finished tween with auto-kill off stays for a restart.
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !Live(t); });
}

int Tweens::KillTarget(const Tracked* target, bool complete) {
  int killed = 0;
  // By index: a kill callback may make tweens.
  for (auto* list : {&tweens_, &joining_})
    for (size_t i = 0; i < list->size(); ++i)
      if (Live((*list)[i]) && (*list)[i]->Target() == target) {
        (*list)[i]->Kill(complete);
        ++killed;
      }
  return killed;
}

int Tweens::KillId(std::string_view id, bool complete) {
  int killed = 0;
  // Works on a list taken beforehand, so tweens that kill callbacks make under the same id are
  // left running.
  for (Tween* t : WithId(id)) {
    t->Kill(complete);
    ++killed;
  }
  return killed;
}

void Tweens::KillAll(bool complete) {
  for (auto* list : {&tweens_, &joining_})
    for (size_t i = 0; i < list->size(); ++i)
      if ((*list)[i]) (*list)[i]->Kill(complete);
}

std::vector<Tween*> Tweens::PauseAll() {
  std::vector<Tween*> paused;
  for (auto* list : {&tweens_, &joining_})
    for (auto& t : *list)
      if (Live(t) && t->IsPlaying()) {
        t->Pause();
        // Only tweens that were playing are listed, so a caller can resume these and leave those
        // paused earlier alone.
        paused.push_back(t.get());
      }
  return paused;
}

void Tweens::PlayAll() {
  for (auto* list : {&tweens_, &joining_})
    for (auto& t : *list)
      if (Live(t)) t->Play();
}

// Finished tweens kept by auto-kill off are not playing either, so completion is checked to leave
// them out.
std::vector<Tween*> Tweens::Paused() const {
  std::vector<Tween*> paused;
  for (auto* list : {&tweens_, &joining_})
    for (auto& t : *list)
      if (Live(t) && !t->IsPlaying() && !t->IsComplete()) paused.push_back(t.get());
  return paused;
}

std::vector<Tween*> Tweens::WithId(std::string_view id) const {
  std::vector<Tween*> found;
  for (auto* list : {&tweens_, &joining_})
    for (auto& t : *list)
      if (Live(t) && t->Id() == id) found.push_back(t.get());
  return found;
}

size_t Tweens::Count() const {
  size_t n = 0;
  for (auto* list : {&tweens_, &joining_})
    for (auto& t : *list) n += Live(t) ? 1 : 0;
  return n;
}

void Tweens::Reset() {
  // Callbacks may still point into what is being reset; none is called.
  tweens_.clear();
  // Waiting tweens go too, or they would join after the next step.
  joining_.clear();
  stepping_ = false;
  options_ = {};
}

}  // namespace engine
