#pragma once
#include <yaml-cpp/yaml.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/scene_error.h"

namespace engine {

// A named call at a time of a clip, sent to the animated object's components.
struct AnimationEvent {
  float time = 0;  // seconds
  std::string method;
  std::optional<float> arg;
};

// One animated float: a property of the object at a path below the animated one ("" for itself).
struct ClipCurve {
  std::string path;
  std::string property;  // a name of AnimatableProperties
  AnimationCurve curve;
  int line = 0;  // where it was written, for errors found when it is bound
  // A composed clip's place: the rig's rest value on this axis, which players swap for the bone's own.
  std::optional<float> rig_rest;
  // Keys are offsets from where the property stood when the clip began, not values of their own.
  bool relative = false;
};

// Curves and events over a length of seconds, looping or held at the end.
//
//   length: 1.5
//   loop: false
//   curves:
//     - {path: Ears, property: euler.z, keys: [[0, 0], [0.75, 20], [1.5, 0]]}
//     - {property: active, keys: [[0, 1], [1.2, 0]]}      # on/off keys hold their value
//     - {property: position.y, relative: true, keys: [[0, 0], [0.6, -0.75]]}   # from where it was
//   events:
//     - {time: 1.5, method: OnEndEatCarrot, arg: 1}
//
// A clip that names a `rig` is written as poses and motions on a timeline instead (see
// clip_composer.h) and becomes curves on the rig's bones as it is read.
struct AnimationClip {
  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<ClipCurve> curves;
  std::vector<AnimationEvent> events;  // sorted by time

  // Null with errors (file, line, reason) when malformed.
  static std::shared_ptr<AnimationClip> Read(const std::string& file, const YAML::Node& node,
                                             std::vector<SceneError>& errors);
  static std::shared_ptr<AnimationClip> Parse(const std::string& file, std::string_view text,
                                              std::vector<SceneError>& errors);
};

// Clip resources by path, read once.
class ClipLibrary {
 public:
  static ClipLibrary& Get();
  // Null with errors when the resource is missing or malformed.
  std::shared_ptr<const AnimationClip> Load(const std::string& path, std::vector<SceneError>& errors);
  // Makes a clip known under a path without a resource.
  void Add(const std::string& path, std::shared_ptr<const AnimationClip> clip);
  // Forgets the clips read from resources that nothing else holds; a later Load reads them again.
  void ReleaseUnused();
  size_t Count() const { return clips_.size(); }
  void Reset() {
    clips_.clear();
    added_ = 0;
  }

 private:
  std::vector<std::pair<std::string, std::shared_ptr<const AnimationClip>>> clips_;
  size_t added_ = 0;  // the first entries, made known by code: kept
};

// The line of a node, 1-based.
inline int LineOf(const YAML::Node& node) { return node.Mark().line + 1; }

}  // namespace engine
