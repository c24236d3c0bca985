#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/scene_error.h"

namespace engine {

class Object;

// The states, parameters and transitions that an Animator runs; shared by every animator that
// names it. Read from YAML:
//
//   parameters: [{name: Eat, type: trigger}, {name: Speed, type: float, default: 0}]
//   clips: {idle: {length: 2, loop: true, curves: [...]}}    # inline; else a resource path
//   default: Idle
//   states:
//     - {name: Idle, clip: idle, speed: 1, behaviours: [Blink]}
//     - {name: Eat, clip: anim/eat_carrot.yaml, loop: false}
//     - {name: Move, blend: {parameter: Speed, clips: [{clip: walk, at: 0}, {clip: run, at: 1}]}}
//   transitions:
//     - {from: Idle, to: Eat, trigger: Eat, fade: 0.1}
//     - {from: Eat, to: Idle, exit_time: 1}                    # at the clip's end
//     - {from: any, to: Move, when: [{parameter: Speed, op: ">", value: 0.1}]}
struct AnimatorController {
  enum class ParameterType { Trigger, Bool, Float, Int };
  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float default_value = 0;
  };
  struct BlendPoint {
    std::shared_ptr<const AnimationClip> clip;
    float at = 0;
  };
  struct State {
    std::string name;
    std::vector<BlendPoint> clips;  // one, or a blend by blend_parameter (sorted by at)
    int blend_parameter = -1;
    float speed = 1;
    std::optional<bool> loop;  // overrides the clip's
    std::vector<std::string> behaviours;
  };
  enum class Op { Greater, Less, Equal, NotEqual };
  struct Condition {
    int parameter = 0;
    Op op = Op::Equal;
    float value = 0;
  };
  struct Transition {
    int from = -1;  // -1: from any state
    int to = 0;
    std::optional<float> exit_time;  // normalised; 1 is the clip's end
    int trigger = -1;
    std::vector<Condition> conditions;
    float fade = 0;  // seconds of cross-fade
  };

  std::string file;
  std::vector<Parameter> parameters;
  std::vector<State> states;
  std::vector<Transition> transitions;  // any-state ones first, then in file order
  int default_state = 0;

  // Null with errors (file, line, reason) on an unknown state, parameter, clip or behaviour.
  static std::shared_ptr<AnimatorController> Parse(const std::string& file, std::string_view text,
                                                   std::vector<SceneError>& errors);
  // Checks that every curve's path and property exist below the animated object.
  bool CheckBindings(Object& root, std::vector<SceneError>& errors) const;

  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;
};

// Controller resources by path, read once.
class ControllerLibrary {
 public:
  static ControllerLibrary& Get();
  std::shared_ptr<const AnimatorController> Load(const std::string& path, std::vector<SceneError>& errors);
  void Add(const std::string& path, std::shared_ptr<const AnimatorController> controller);
  // Forgets the controllers read from resources that nothing else holds; a later Load reads them again.
  void ReleaseUnused();
  size_t Count() const { return controllers_.size(); }
  void Reset() {
    controllers_.clear();
    added_ = 0;
  }

 private:
  std::vector<std::pair<std::string, std::shared_ptr<const AnimatorController>>> controllers_;
  size_t added_ = 0;  // the first entries, made known by code: kept
};

}  // namespace engine
