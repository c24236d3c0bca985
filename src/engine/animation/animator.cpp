/*
 * Each step starts the state machine if need be, ages a fading state, then spends the frame's time
 * on the current state, taking transitions as they fall due and firing events on the way. Only
 * then are the curves of one or two states summed per property and written to their objects. State
 * times are normalised to the length of a pass, while fades count seconds. Events and state
 * behaviours can call back into the animator, so a generation number, raised with each change of
 * state, tells the running code that its state is no longer current.
 */
#include "engine/animation/animator.h"
#include "engine/animation/curve_target.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/animation/animatable_property.h"
#include "engine/animation/animation_system.h"
#include "engine/core/log.h"
#include "engine/core/rotation.h"
#include "engine/scene/component_registry.h"

namespace engine {
namespace {

using Type = AnimatorController::ParameterType;
// Normalised time within which an event counts as reached: float frame times summed over a
// pass must not push an event at the end into the next frame.
constexpr double kTimeSlack = 1e-6;
// A step takes at most this many transitions, so that a cycle of instant ones cannot hang.
constexpr int kMaxTransitionsPerStep = 8;

}  // namespace

// The system holds a bare pointer, which must not outlive the animator. After OnDisable has
// removed it, this second Remove finds nothing and returns.
Animator::~Animator() { AnimationSystem::Get().Remove(this); }

void Animator::OnEnable() { AnimationSystem::Get().Add(this); }
void Animator::OnDisable() { AnimationSystem::Get().Remove(this); }

// Puts the machine back to not started, so the next step enters a state afresh. Curves that bind
// to nothing are logged once here, and the controller is used all the same.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  bindings_.clear();  // keyed by the curves of the clips that may now be gone
  slots_.clear();
  values_.clear();
  behaviours_.clear();
  started_ = false;
  fading_ = false;
  current_ = previous_ = {};
  if (!controller_) return;
  // A trigger starts unset, whatever default its parameter has. The order matches the controller's
  // parameters, whose indices are used on both lists.
  for (const auto& p : controller_->parameters)
    values_.push_back(p.type == Type::Trigger ? 0 : p.default_value);
  // Each state gets a list, even an empty one, because behaviours_ is indexed by state.
  for (const auto& s : controller_->states) {
    auto& list = behaviours_.emplace_back();
    for (const auto& name : s.behaviours)
      if (auto b = StateBehaviours::Get().Make(name)) list.push_back(std::move(b));
  }
  std::vector<SceneError> errors;
  if (!controller_->CheckBindings(GetObject(), errors))
    for (const auto& e : errors) Log::Error(e.Text());
}

// Loads on first need. A failure is remembered, so its errors are logged once and not every frame.
bool Animator::EnsureController() {
  if (controller_) return true;
  if (load_failed_ || controller_path.empty()) return false;
  std::vector<SceneError> errors;
  auto c = ControllerLibrary::Get().Load(controller_path, errors);
  if (!c) {
    load_failed_ = true;
    for (const auto& e : errors) Log::Error(e.Text());
    return false;
  }
  SetController(std::move(c));
  return true;
}

// The type must match too, so SetBool on a float parameter logs an error and changes nothing. With
// no controller yet it gives -1 without logging: setters are then dropped and getters return zero
// or false.
int Animator::ParameterIndex(std::string_view name, Type type) const {
  if (!controller_) return -1;
  int i = controller_->FindParameter(name);
  if (i < 0 || controller_->parameters[i].type != type) {
    Log::Error(fmt::format("animator on \"{}\" has no such parameter '{}'", GetObject().Path(), name));
    return -1;
  }
  return i;
}

void Animator::SetTrigger(std::string_view name) {
  if (int i = ParameterIndex(name, Type::Trigger); i >= 0) values_[i] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = ParameterIndex(name, Type::Trigger); i >= 0) values_[i] = 0;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (int i = ParameterIndex(name, Type::Bool); i >= 0) values_[i] = value ? 1.f : 0.f;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (int i = ParameterIndex(name, Type::Float); i >= 0) values_[i] = value;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (int i = ParameterIndex(name, Type::Int); i >= 0) values_[i] = static_cast<float>(value);
}
bool Animator::GetBool(std::string_view name) const {
  int i = ParameterIndex(name, Type::Bool);
  return i >= 0 && values_[i] != 0;
}
float Animator::GetFloat(std::string_view name) const {
  int i = ParameterIndex(name, Type::Float);
  return i >= 0 ? values_[i] : 0;
}
int Animator::GetInteger(std::string_view name) const {
  int i = ParameterIndex(name, Type::Int);
  return i >= 0 ? static_cast<int>(values_[i]) : 0;
}

// Before the first step the state is only noted, and the last call wins; Step enters it. After
// that the change happens within the call, including the behaviours' exit and enter.
void Animator::Play(std::string_view name, bool restart) {
  if (!EnsureController()) return;
  int state = controller_->FindState(name);
  if (state < 0) {
    Log::Error(fmt::format("animator on \"{}\" has no state '{}'", GetObject().Path(), name));
    return;
  }
  if (!started_) {
    pending_play_ = state;
    return;
  }
  if (state == current_.state && !restart) return;
  Exit(current_.state);
  fading_ = false;
  current_ = {state, 0, false};
  // Raised before Enter, so that code further up the stack, such as the event loop this call may
  // come from, sees the change and stops.
  ++state_generation_;
  Enter(state);
}

// Before the first step this tells the state that would be started, at time 0.
Animator::StateInfo Animator::CurrentState() const {
  if (!controller_) return {};
  int state = started_ ? current_.state : (pending_play_ >= 0 ? pending_play_ : controller_->default_state);
  Playing p{state, started_ ? current_.time : 0, false};
  return {controller_->states[state].name, p.time, p.Length(*this)};
}

// One weight per clip, adding up to 1, with at most two neighbours above zero. It relies on the
// clips being sorted by their place. With clips at 0, 2 and 6 and the parameter at 3, the second
// pair matches: f = (3 - 2) / 4 = 0.25, giving 0, 0.75 and 0.25. Beyond either end the outer clip
// plays alone.
std::vector<float> Animator::Weights(int state) const {
  const auto& s = controller_->states[state];
  std::vector<float> w(s.clips.size(), 0.f);
  if (s.clips.size() <= 1 || s.blend_parameter < 0) {
    if (!w.empty()) w[0] = 1;
    return w;
  }
  float v = values_[s.blend_parameter];
  if (v <= s.clips.front().at) {
    w.front() = 1;
  } else if (v >= s.clips.back().at) {
    w.back() = 1;
  } else {
    for (size_t i = 0; i + 1 < s.clips.size(); ++i)
      if (v <= s.clips[i + 1].at) {
        float span = s.clips[i + 1].at - s.clips[i].at;
        float f = span > 0 ? (v - s.clips[i].at) / span : 1;
        w[i] = 1 - f;
        w[i + 1] = f;
        break;
      }
  }
  return w;
}

// A blend's pass lasts the weighted mean of its clips, which share one normalised time and so stay
// in step. Clips of 1 and 2 seconds weighted 0.75 and 0.25 give 1.25 seconds. A state without
// clips has length 0, which callers test before dividing.
float Animator::Playing::Length(const Animator& a) const {
  if (state < 0) return 0;
  const auto& s = a.controller_->states[state];
  auto w = a.Weights(state);
  float length = 0;
  for (size_t i = 0; i < s.clips.size(); ++i) length += w[i] * s.clips[i].clip->length;
  return length;
}

// The state's own setting wins; otherwise its first clip decides, also for a blend.
bool Animator::Looping(int state) const {
  const auto& s = controller_->states[state];
  if (s.loop) return *s.loop;
  return !s.clips.empty() && s.clips[0].clip->loop;
}

// A behaviour may itself call Play. The state entered here has then been left already, so its
// other behaviours are not told of an entry.
void Animator::Enter(int state) {
  uint64_t generation = state_generation_;
  for (auto& b : behaviours_[state]) {
    b->OnStateEnter(*this);
    if (generation != state_generation_) return;
  }
}

void Animator::Exit(int state) {
  if (state < 0) return;
  for (auto& b : behaviours_[state]) b->OnStateExit(*this);
}

// The trigger is only looked at. TakeTransition clears it, so a trigger waiting for an exit time
// stays set from frame to frame.
bool Animator::ConditionsHold(const AnimatorController::Transition& t) const {
  if (t.trigger >= 0 && values_[t.trigger] == 0) return false;
  using Op = AnimatorController::Op;
  for (const auto& c : t.conditions) {
    float v = values_[c.parameter];
    bool ok = c.op == Op::Greater ? v > c.value
              : c.op == Op::Less  ? v < c.value
              : c.op == Op::Equal ? v == c.value
                                  : v != c.value;
    if (!ok) return false;
  }
  return true;
}

// Call only with an exit time set. A held state stops at 1, so later exit times count as 1 and one
// already passed is due now.
double Animator::UntilExit(const AnimatorController::Transition& t) const {
  double e = *t.exit_time;
  double now = current_.time;
  if (!Looping(current_.state)) return std::max(0.0, std::min(e, 1.0) - now);
  // A state that has not advanced yet can leave at an exit time of 0 at once, instead of after a
  // whole pass.
  if (now < e - kTimeSlack || (!current_.start_fired && now <= e)) return std::max(0.0, e - now);
  // The next pass's exit: with e = 0.75 and now = 1.9 it comes at 2.75, so 0.85 is returned.
  return e + std::floor(now - e + kTimeSlack) + 1 - now;
}

// Covers the times after from up to and including to, plus from itself on a state's first advance.
// Both ends are shifted by the same slack, so one step's end is the next one's start and no event
// is fired twice or lost between them.
void Animator::FireEvents(double from, double to, bool include_from) {
  const auto& s = controller_->states[current_.state];
  if (s.clips.empty()) return;
  // A blend fires the events of its strongest clip.
  auto w = Weights(current_.state);
  size_t strongest = std::max_element(w.begin(), w.end()) - w.begin();
  const AnimationClip& clip = *s.clips[strongest].clip;
  if (clip.events.empty()) return;
  double lo = include_from ? from - kTimeSlack : from + kTimeSlack;
  double hi = to + kTimeSlack;
  uint64_t generation = state_generation_;
  // Times count on over the passes: an event at 1 second of a 2 second clip is due at 0.5, 1.5,
  // 2.5 and so on. A step from 1.4 to 1.6 fires it in pass 1.
  for (double pass = std::floor(std::max(0.0, lo)); pass <= std::floor(hi); ++pass) {
    for (const auto& e : clip.events) {
      double at = pass + e.time / clip.length;
      if (at <= lo || at > hi) continue;
      MethodArg arg;
      if (e.arg) arg = *e.arg;
      if (ComponentRegistry::Get().SendMessage(GetObject(), e.method, arg) == 0)
        Log::Error(fmt::format("animation event {} on \"{}\" has no receiver", e.method, GetObject().Path()));
      // The receiver may have played another state or disabled the animator; the remaining events
      // belong to a state that no longer runs.
      if (generation != state_generation_ || !IsActiveAndEnabled()) return;
    }
    // A held state ends at exactly 1, where a second pass would fire the events of time 0 again.
    if (!Looping(current_.state)) break;
  }
}

// Time and start_fired are stored before the events fire, so receivers see the new time and a Play
// from one of them is not overwritten afterwards.
void Animator::Advance(double by, bool fire) {
  double from = current_.time;
  double to = from + by;
  if (!Looping(current_.state) && to > 1 - kTimeSlack) to = 1;
  bool include_from = !current_.start_fired;
  current_.time = to;
  current_.start_fired = true;
  if (fire) FireEvents(from, to, include_from);
}

// The trigger is cleared before the behaviours are called, so one that sets it again is heard. The
// old state is copied whole, keeping its time and the starts of its relative curves for the fade,
// while the new state begins with fresh ones.
void Animator::TakeTransition(const AnimatorController::Transition& t) {
  if (t.trigger >= 0) values_[t.trigger] = 0;
  Exit(current_.state);
  fading_ = t.fade > 0;
  if (fading_) {
    previous_ = current_;
    fade_elapsed_ = 0;
    fade_duration_ = t.fade;
  }
  current_ = {t.to, 0, false};
  ++state_generation_;
  Enter(t.to);
}

void Animator::Step(float scaled_delta, float unscaled_delta) {
  if (!EnsureController() || !IsActiveAndEnabled()) return;
  if (!started_) {
    started_ = true;
    current_ = {pending_play_ >= 0 ? pending_play_ : controller_->default_state, 0, false};
    pending_play_ = -1;
    ++state_generation_;
    Enter(current_.state);
  }
  double seconds = static_cast<double>(real_time ? unscaled_delta : scaled_delta) * speed;
  // A negative speed stands still; nothing plays backwards.
  if (seconds < 0) seconds = 0;

  // The state being left plays on for its curves alone, and its events stay silent. The fade runs
  // on the animator's speed but not on the state's.
  if (fading_) {
    float length = previous_.Length(*this);
    const auto& s = controller_->states[previous_.state];
    if (length > 0) previous_.time += seconds * s.speed / length;
    if (!Looping(previous_.state)) previous_.time = std::min(previous_.time, 1.0);
    fade_elapsed_ += static_cast<float>(seconds);
    if (fade_elapsed_ >= fade_duration_) fading_ = false;
  }

  double remaining = seconds;
  // Each round advances to the earliest transition due in the time left, takes it and hands the
  // rest to the next state. The last round looks for none, so the time is still spent when the
  // limit is reached. No transition is looked for during a fade.
  for (int taken = 0; taken <= kMaxTransitionsPerStep; ++taken) {
    uint64_t generation = state_generation_;
    const AnimatorController::Transition* best = nullptr;
    double best_at = std::numeric_limits<double>::infinity();
    if (!fading_ && taken < kMaxTransitionsPerStep)
      for (const auto& t : controller_->transitions) {
        // A transition from any state is passed over when it leads to the state already running.
        if (t.from >= 0 ? t.from != current_.state : t.to == current_.state) continue;
        if (!ConditionsHold(t)) continue;
        double at = t.exit_time ? UntilExit(t) : 0;
        // Among transitions due at the same time the first in the list wins.
        if (at < best_at) {
          best = &t;
          best_at = at;
        }
      }
    float length = current_.Length(*this);
    // Passes per second. With a length of 2, speed 1 and 0.5 seconds left, rate is 0.5 and reach
    // 0.25; a transition 0.1 away costs 0.2 seconds and leaves 0.3 for the next state.
    double rate = length > 0 ? controller_->states[current_.state].speed / length : 0;
    double reach = remaining * rate;
    if (best && best_at <= reach + kTimeSlack) {
      Advance(best_at, true);
      // An event on the way may have changed the state, and the transition chosen above was for
      // the old one.
      if (generation != state_generation_ || !IsActiveAndEnabled()) break;
      remaining = rate > 0 ? std::max(0.0, remaining - best_at / rate) : remaining;
      TakeTransition(*best);
      continue;
    }
    Advance(reach, true);
    break;
  }
  if (IsActiveAndEnabled()) Write();
}

// Keyed by the clip's address, so the map must be emptied when the controller, which keeps the
// clips alive, is replaced.
std::vector<Animator::Binding>& Animator::ClipBindings(const AnimationClip& clip) {
  std::vector<Binding>& bindings = bindings_[&clip];
  if (bindings.size() != clip.curves.size()) bindings.assign(clip.curves.size(), Binding{});
  return bindings;
}

// Curves of different clips that reach the same object and property get the same slot number; a
// new pair takes the next free one.
Animator::Binding& Animator::Bind(const ClipCurve& curve, Binding& binding) {
  if (binding.target && binding.property) return binding;
  binding.target = CurveTarget(GetObject(), curve.path);
  binding.property = AnimatableProperties::Get().Find(curve.property);
  binding.angle = curve.property.starts_with("euler.");
  if (binding.target && binding.property)
    binding.slot =
        slots_.try_emplace({binding.target, binding.property}, static_cast<int>(slots_.size())).first->second;
  return binding;
}

// Moves an angle to the turn nearest the first one seen. With a reference of 350, 10 counts as
// 370, so an even mix gives 360 and not 180.
double Animator::Sum::Unwrap(double v) {
  if (!angle) return v;
  if (!reference) {
    reference = v;
    if (std::isfinite(v)) return v;  // no way round from itself
  }
  return *reference + DeltaAngle(static_cast<float>(*reference), static_cast<float>(v));
}

void Animator::Write() {
  // The bindings hold bare object pointers that may dangle once the tree has changed. Slots are
  // keyed by the same pointers and go with them.
  if (bindings_version_ != Object::TreeVersion()) {
    bindings_.clear();
    slots_.clear();
    bindings_version_ = Object::TreeVersion();
  }
  std::vector<Sum>& sums = sums_;
  sums.clear();
  std::vector<int>& sum_of_slot = sum_of_slot_;
  sum_of_slot.assign(slots_.size(), -1);
  auto add = [&](Playing& p, float weight) {
    if (p.state < 0 || weight <= 0) return;
    const auto& s = controller_->states[p.state];
    auto w = Weights(p.state);
    bool loop = Looping(p.state);
    for (size_t i = 0; i < s.clips.size(); ++i) {
      if (w[i] <= 0) continue;
      const AnimationClip& clip = *s.clips[i].clip;
      // Only a looping time is wrapped. Wrapping a held state at 1 would show its first frame
      // instead of its last.
      double n = loop ? p.time - std::floor(p.time) : std::min(p.time, 1.0);
      float seconds = static_cast<float>(n * clip.length);
      std::vector<Binding>& bindings = ClipBindings(clip);
      for (size_t c = 0; c < clip.curves.size(); ++c) {
        const ClipCurve& curve = clip.curves[c];
        Binding& binding = Bind(curve, bindings[c]);
        Object* target = binding.target;
        const AnimatableProperties::Property* property = binding.property;
        if (!target || !property) continue;
        // Bind may just have handed out a slot that did not exist when the list was sized.
        if (binding.slot >= static_cast<int>(sum_of_slot.size())) sum_of_slot.resize(binding.slot + 1, -1);
        int& index = sum_of_slot[binding.slot];
        if (index < 0) {
          index = static_cast<int>(sums.size());
          sums.push_back(Sum{target, property, binding.angle});
        }
        // Taken after the push_back, which may move the sums.
        Sum* it = &sums[index];
        double k = static_cast<double>(weight) * w[i];
        const float value = rest_places_.Adjust(curve, *target, *property,
                                                curve.curve.Evaluate(seconds, binding.segment), binding.rest);
        it->value += k * it->Unwrap(p.starts.Adjust(curve, *target, *property, value));
        it->weight += k;
      }
    }
  };
  float f = fading_ && fade_duration_ > 0 ? std::clamp(fade_elapsed_ / fade_duration_, 0.f, 1.f) : 1.f;
  // The current state goes first, so its angles are the reference that the fading state's are
  // brought near to.
  add(current_, f);
  if (fading_) add(previous_, 1 - f);
  for (auto& s : sums) {
    // With a weight of 0.25 on a value of 10 and the property now at 2, this gives 2.5 + 0.75 * 2
    // = 4.
    double value = s.value;
    if (s.weight < 1 - 1e-6)  // a property only one side of a fade animates keeps the rest of what it was
      if (auto base = s.property->get(*s.target)) value += (1 - s.weight) * s.Unwrap(*base);
    s.property->set(*s.target, static_cast<float>(value));
  }
}

}  // namespace engine
