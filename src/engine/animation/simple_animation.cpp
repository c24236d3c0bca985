/*
 * Plays one clip on an object and the objects its curves name. Play sets the clip and rewinds;
 * each Step then advances the clock, folds it into clip time by mode, writes the curves and fires
 * the events passed on the way. Events come after the writes, so a receiver sees the new pose, and
 * a receiver may stop or replace the clip, which the code after each call allows for.
 */
#include "engine/animation/simple_animation.h"
#include "engine/animation/curve_target.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/animatable_property.h"
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"

namespace engine {
namespace {
constexpr double kTimeSlack = 1e-6;  // seconds within which an event counts as reached
}  // namespace

Animation::~Animation() { AnimationSystem::Get().Remove(this); }

// A clip that was started from code before this runs is left alone.
void Animation::OnStart() {
  if (autoplay && !clip.empty() && !playing_) Play(clip, mode);
}

void Animation::Play(std::shared_ptr<const AnimationClip> c, PlayMode m) {
  playing_ = std::move(c);
  // Forces Bind to start over even when the same clip is played again. rest_places_ is not cleared
  // with starts_, since a rest read now could be a pose the last clip left behind.
  bound_clip_ = nullptr;
  starts_.Clear();
  mode = m;
  elapsed_ = 0;
  time_ = 0;
  start_fired_ = false;
}

bool Animation::Play(std::string_view path, PlayMode m) {
  std::vector<SceneError> errors;
  auto c = ClipLibrary::Get().Load(std::string(path), errors);
  for (const auto& e : errors) Log::Error(e.Text());
  // On failure whatever was playing goes on.
  if (!c) return false;
  Play(std::move(c), m);
  return true;
}

void Animation::StartAt(double seconds) {
  if (!playing_) return;
  elapsed_ = std::clamp(seconds, 0.0, static_cast<double>(playing_->length));
  time_ = static_cast<float>(elapsed_);
  // Events at the starting point or before it are treated as past. The pose itself is not written
  // until the next Step.
  start_fired_ = true;
}

void Animation::Step(float scaled_delta, float) {
  if (!playing_ || !IsActiveAndEnabled()) return;
  auto keep = playing_;  // an event may stop or replace the clip
  double length = keep->length;
  double from = elapsed_;
  double to = elapsed_ + scaled_delta;
  if (mode == PlayMode::Once) to = std::min(to, length);
  bool include_from = !start_fired_;
  // Stored before the events fire, so that a receiver's Play or StartAt is not overwritten.
  elapsed_ = to;
  start_fired_ = true;
  if (mode == PlayMode::PingPong) {
    // With a length of 2 s, 3 s of play gives a phase of 3 and a clip time of 1, on the way back.
    double phase = std::fmod(to, 2 * length);
    time_ = static_cast<float>(phase <= length ? phase : 2 * length - phase);
  } else if (mode == PlayMode::Loop) {
    time_ = static_cast<float>(std::fmod(to, length));
  } else {
    time_ = static_cast<float>(to);
  }
  Write();
  Fire(from, to, include_from);
  // The time is read afresh because a receiver may have restarted this same clip, which puts it
  // back to 0.
  if (playing_ == keep && mode == PlayMode::Once && elapsed_ >= length) playing_.reset();
}

void Animation::Fire(double from, double to, bool include_from) {
  auto keep = playing_;
  double length = keep->length;
  double period = mode == PlayMode::PingPong ? 2 * length : length;
  // The window excludes lo and includes hi, and both carry the same slack: an event just after
  // `to` fires now and lies before the next step's lo, so it does not fire twice.
  double lo = include_from ? from - kTimeSlack : from + kTimeSlack;
  double hi = to + kTimeSlack;
  // A long step may cover several rounds. Looping a 2 s clip from 1.5 to 4.5 visits passes 0, 1
  // and 2, and an event at 0.5 fires at 2.5 and 4.5.
  for (double pass = std::floor(std::max(0.0, lo) / period); pass * period <= hi; ++pass) {
    for (const auto& e : keep->events) {
      double at = pass * period + e.time;
      if (at <= lo || at > hi) continue;
      MethodArg arg;
      if (e.arg) arg = *e.arg;
      if (ComponentRegistry::Get().SendMessage(GetObject(), e.method, arg) == 0)
        Log::Error(fmt::format("animation event {} on \"{}\" has no receiver", e.method, GetObject().Path()));
      if (playing_ != keep || !IsActiveAndEnabled()) return;
    }
    if (mode == PlayMode::Once) break;
  }
}

Animation::Binding& Animation::Bind(size_t index) {
  // A new clip or tree version drops every binding, so no target pointer outlives the tree it was
  // found in; the segment and rest hints start over with it.
  if (bound_clip_ != playing_.get() || bindings_version_ != Object::TreeVersion()) {
    bindings_.assign(playing_->curves.size(), Binding{});
    bound_clip_ = playing_.get();
    bindings_version_ = Object::TreeVersion();
  }
  Binding& binding = bindings_[index];
  // A curve whose target or property was not found is looked up again at each write.
  if (binding.target && binding.property) return binding;
  const ClipCurve& curve = playing_->curves[index];
  binding.target = CurveTarget(GetObject(), curve.path);
  binding.property = AnimatableProperties::Get().Find(curve.property);
  return binding;
}

// Each value passes through three stages: the curve at time_, the shift to the bone's own rest,
// then the offset from the start. Curves without a target or property are skipped.
void Animation::Write() {
  for (size_t i = 0; i < playing_->curves.size(); ++i) {
    const ClipCurve& curve = playing_->curves[i];
    Binding& binding = Bind(i);
    Object* target = binding.target;
    const auto* property = binding.property;
    if (target && property)
      property->set(*target, starts_.Adjust(curve, *target, *property,
                                            rest_places_.Adjust(curve, *target, *property,
                                                                curve.curve.Evaluate(time_, binding.segment),
                                                                binding.rest)));
  }
}

}  // namespace engine
