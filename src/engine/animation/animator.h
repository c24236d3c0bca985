#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/relative_starts.h"
#include "engine/animation/rest_places.h"
#include "engine/animation/state_behaviour.h"
#include "engine/scene/component.h"

namespace engine {

// Runs a controller's state machine on its object: advances the state's clip, fires its events
// once a pass through ComponentRegistry::SendMessage, takes transitions and writes the curves.
// Stepped by AnimationSystem; a disabled animator writes nothing and fires nothing.
class Animator : public Component, public Animated {
 public:
  struct StateInfo {
    std::string_view name;
    double normalised_time = 0;  // 1 per pass; grows on past 1 while looping
    float length = 0;            // seconds of one pass at speed 1
  };

  std::string controller_path;
  float speed = 1;
  bool real_time = false;  // advances by unscaled time, also while the game's time stands still

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* Controller() const { return controller_.get(); }

  // Goes to a state at once, without a fade. Playing the running state goes on unless restart.
  void Play(std::string_view state, bool restart = false);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  bool GetBool(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  float Speed() const { return speed; }
  void SetSpeed(float s) { speed = s; }

  StateInfo CurrentState() const;
  bool IsInTransition() const { return fading_; }

  // One step of the state machine by the frame's time; called by AnimationSystem.
  void Step(float scaled_delta, float unscaled_delta) override;

  void OnEnable() override;
  void OnDisable() override;
  ~Animator() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("controller", &Animator::controller_path);
    d.Field("speed", &Animator::speed);
    d.Field("real_time", &Animator::real_time);
    d.Method("Play", &Animator::PlayByName);
    d.Method("SetTrigger", &Animator::SetTriggerByName);
  }

 private:
  struct Playing {
    int state = -1;
    double time = 0;           // normalised
    bool start_fired = false;  // events at the very start have fired
    RelativeStarts starts;     // where the state's relative curves move from
    float Length(const Animator& a) const;
  };
  void PlayByName(std::string name) { Play(name); }
  void SetTriggerByName(std::string name) { SetTrigger(name); }
  bool EnsureController();
  void Enter(int state);
  void Exit(int state);
  bool Looping(int state) const;
  bool ConditionsHold(const AnimatorController::Transition& t) const;
  // Normalised time from now at which the transition's exit time comes; negative if never.
  double UntilExit(const AnimatorController::Transition& t) const;
  void Advance(double by, bool fire);
  void FireEvents(double from, double to, bool include_from);
  void TakeTransition(const AnimatorController::Transition& t);
  void Write();
  std::vector<float> Weights(int state) const;
  // Where a curve of the controller's clips writes, found by path once and kept while the trees
  // of objects keep their shape; an unfound one is looked for again each time. Curves that write
  // the same property of the same object share a slot, where their weighted values add up.
  struct Binding {
    Object* target = nullptr;
    const AnimatableProperties::Property* property = nullptr;
    int slot = -1;
    bool angle = false;  // a turn, which blends the short way round
    size_t segment = 0;  // where the curve's last time fell among its keys
    int rest = -1;       // where its rest place is kept
  };
  // The bindings of a clip's curves, in the clip's order.
  std::vector<Binding>& ClipBindings(const AnimationClip& clip);
  Binding& Bind(const ClipCurve& curve, Binding& binding);
  // What the curves that write one property add up to in a frame.
  struct Sum {
    Object* target;
    const AnimatableProperties::Property* property;
    bool angle = false;  // turns blend the short way round, taken near the first one seen
    double value = 0, weight = 0;
    std::optional<double> reference;
    double Unwrap(double v);
  };
  int ParameterIndex(std::string_view name, AnimatorController::ParameterType type) const;

  std::shared_ptr<const AnimatorController> controller_;
  RestPlaces rest_places_;
  std::vector<float> values_;
  std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours_;
  Playing current_, previous_;
  bool started_ = false;
  int pending_play_ = -1;
  bool fading_ = false;
  float fade_elapsed_ = 0, fade_duration_ = 0;
  uint64_t state_generation_ = 0;  // changes whenever the current state does
  bool load_failed_ = false;
  std::unordered_map<const AnimationClip*, std::vector<Binding>> bindings_;
  std::map<std::pair<const Object*, const AnimatableProperties::Property*>, int> slots_;
  uint64_t bindings_version_ = 0;
  std::vector<Sum> sums_;  // kept from frame to frame for their room
  std::vector<int> sum_of_slot_;
};

}  // namespace engine
