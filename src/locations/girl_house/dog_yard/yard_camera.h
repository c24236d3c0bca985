#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

class Dog_WaypointsManager;
class SceneLook;

// The yard's camera: a state machine whose states are places to glide to. A state or trigger
// with a station of its name (a root of the scene with the rig's angles) goes there; the dog's
// walks are derived from the yard's places, so that a handful of stations serve every walk:
// "DogMoving_A-B" frames the walk's end, "DogMoving_A" the place A, each by moving the `Follow`
// station sideways after it and a little closer. The rig glides on a critically damped spring,
// easing in and out; an unknown state is logged and the camera stays.
class DogYard_Camera : public Component {
 public:
  static constexpr float kStiffness = 2.2f;  // angular frequency of the spring, per second

  std::vector<Ref<Object>> Stations;
  Ref<Dog_WaypointsManager> Waypoints;
  Ref<Object> Follow;            // the station that walks are framed from
  float FollowShare = 0.55f;     // metres sideways for each metre the dog is off the station's aim
  float FollowYaw = 2.5f;        // degrees of turn for each such metre
  float WalkCloser = 0.6f;       // metres nearer for a walk's end
  float ShareAlongWalk = 0.75f;  // how far along a walk the frame lies

  void Play(std::string_view state);
  void SetTrigger(std::string_view trigger);
  const std::string& CurrentState() const { return state_; }
  // Where the rig is going, if anywhere.
  std::optional<glm::vec3> TargetPosition() const { return target_position_; }

  void OnUpdate() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("Stations", &DogYard_Camera::Stations);
    d.Field("Waypoints", &DogYard_Camera::Waypoints);
    d.Field("Follow", &DogYard_Camera::Follow);
    d.Field("FollowShare", &DogYard_Camera::FollowShare);
    d.Field("FollowYaw", &DogYard_Camera::FollowYaw);
    d.Field("WalkCloser", &DogYard_Camera::WalkCloser);
    d.Field("ShareAlongWalk", &DogYard_Camera::ShareAlongWalk);
  }

 private:
  Object* Station(std::string_view name) const;
  bool GoToStation(std::string_view name);
  bool Frame(glm::vec3 focus, float closer);

  std::string state_;
  std::optional<glm::vec3> target_position_;
  glm::vec3 target_euler_{0};
  std::optional<glm::vec3> euler_;  // the rig's angles as last written
  glm::vec3 velocity_{0};
  glm::vec3 turn_velocity_{0};
};

// The yard's warm light pools on the dog wherever he goes: the scene look's pool centre glides
// after `Target` (held `Offset` from it) with the same easing as the camera.
class DogYard_LightPool : public Component {
 public:
  Ref<SceneLook> Look;
  Ref<Object> Target;
  glm::vec3 Offset{0, 0.55f, -0.3f};

  void OnStart() override;
  void OnUpdate() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("Look", &DogYard_LightPool::Look);
    d.Field("Target", &DogYard_LightPool::Target);
    d.Field("Offset", &DogYard_LightPool::Offset);
  }

 private:
  glm::vec3 velocity_{0};
};

}  // namespace engine
