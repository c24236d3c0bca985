/*
 * Turns state and trigger names into a target position and angles, then glides the rig there a
 * little each frame. Play and SetTrigger only set the target; OnUpdate does the moving and clears
 * the target on arrival, so a camera at rest costs nothing. The spring's velocities outlive a
 * change of target, which lets a new state bend a glide under way instead of restarting it. The
 * light pool shares the same spring but has no arrival, as it keeps following its target.
 */
#include "locations/girl_house/dog_yard/yard_camera.h"

#include <charconv>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/scene_look.h"
#include "locations/girl_house/dog_yard/dog.h"

namespace engine {

namespace {

constexpr std::string_view kWalkPrefix = "DogMoving_";
// Serves both as a distance and as a speed in OnUpdate's arrival test.
constexpr float kSettled = 0.0005f;

// The whole text must be a number: "12" gives 12, while "12a" and an empty text give nothing.
std::optional<int> Number(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// One step of a critically damped spring toward `goal`.
glm::vec3 Spring(glm::vec3 at, glm::vec3 goal, glm::vec3& velocity, float w, float dt) {
  glm::vec3 accel = w * w * (goal - at) - 2 * w * velocity;
  // The velocity is updated first and the new value moves the position. From rest at 0 toward 1,
  // with w 2.2 and dt 0.1, the velocity becomes 0.484 and the result 0.0484.
  velocity += accel * dt;
  return at + velocity * dt;
}

// Each angle of `at` moved by whole turns to lie within half a turn of `near`.
glm::vec3 Unwrapped(glm::vec3 at, glm::vec3 near) {
  // With `near` at 0, an angle of 350 becomes -10, so a turn from 0 covers 10 degrees and not 350.
  for (int i = 0; i < 3; ++i) {
    while (at[i] - near[i] > 180) at[i] -= 360;
    while (near[i] - at[i] > 180) at[i] += 360;
  }
  return at;
}

}  // namespace

Object* DogYard_Camera::Station(std::string_view name) const {
  for (const Ref<Object>& s : Stations)
    if (s && s->Name() == name) return s.Get();
  return nullptr;
}

bool DogYard_Camera::GoToStation(std::string_view name) {
  Object* station = Station(name);
  if (!station) return false;
  target_position_ = station->GetTransform().Position();
  target_euler_ = Unwrapped(station->GetTransform().Euler(), glm::vec3(0));
  return true;
}

bool DogYard_Camera::Frame(glm::vec3 focus, float closer) {
  if (!Follow) return false;
  const Transform& base = Follow->GetTransform();
  glm::vec3 from = base.Position();
  glm::vec3 forward = base.Forward();
  forward.y = 0;
  // A station aimed straight up or down has no heading on the ground, and normalizing a zero
  // vector would give no usable direction.
  if (glm::length(forward) < 1e-4f) return false;
  forward = glm::normalize(forward);
  glm::vec3 right{forward.z, 0, -forward.x};
  // How far the focus lies to the side of the line that the station looks along.
  float off = glm::dot(focus - from, right);
  glm::vec3 euler = Unwrapped(base.Euler(), glm::vec3(0));
  // Built from the station and not from the rig, so repeated framings don't add up. With the
  // default shares, a focus 2 metres to the side moves the camera 1.1 metres and turns it 5
  // degrees.
  target_position_ = from + right * (off * FollowShare) + forward * closer;
  target_euler_ = {euler.x, euler.y + off * FollowYaw, euler.z};
  return true;
}

void DogYard_Camera::Play(std::string_view state) {
  state_ = std::string(state);
  // Stations are tried first, so one named like a walk overrides the derived framing.
  if (GoToStation(state)) return;
  bool framed = false;
  if (state.substr(0, kWalkPrefix.size()) == kWalkPrefix && Waypoints) {
    std::string_view rest = state.substr(kWalkPrefix.size());
    size_t dash = rest.find('-');
    std::optional<int> from = Number(rest.substr(0, dash));
    // Without a dash both ends are the same place, and `walk` below is false. "DogMoving_2-5"
    // gives 2 and 5, and the frame then lies three quarters of the way from 2 to 5.
    std::optional<int> to = dash == std::string_view::npos ? from : Number(rest.substr(dash + 1));
    Object* a = from ? Waypoints->Place(*from) : nullptr;
    Object* b = to ? Waypoints->Place(*to) : nullptr;
    if (a && b) {
      glm::vec3 pa = a->GetTransform().Position();
      glm::vec3 pb = b->GetTransform().Position();
      bool walk = dash != std::string_view::npos;
      framed = Frame(walk ? pa + (pb - pa) * ShareAlongWalk : pa, walk ? WalkCloser : 0);
    }
  }
  if (!framed) Log::Warning("The yard's camera has no state " + state_);
}

// Unlike Play, this leaves `state_` as it was.
void DogYard_Camera::SetTrigger(std::string_view trigger) {
  if (!GoToStation(trigger)) Log::Warning("The yard's camera has no trigger " + std::string(trigger));
}

void DogYard_Camera::OnUpdate() {
  if (!target_position_) return;
  float dt = Time::Delta();
  Transform& rig = GetTransform();
  rig.SetPosition(Spring(rig.Position(), *target_position_, velocity_, kStiffness, dt));
  // The angles are kept here as written, since the rig reads them back wrapped to [0, 360).
  if (!euler_) euler_ = Unwrapped(rig.Euler(), target_euler_);
  euler_ = Spring(*euler_, target_euler_, turn_velocity_, kStiffness, dt);
  rig.SetEuler(*euler_);
  // Both must be small: near the goal but still fast, the rig would be stopped with a jerk.
  if (glm::length(*target_position_ - rig.Position()) < kSettled && glm::length(velocity_) < kSettled) {
    rig.SetPosition(*target_position_);
    rig.SetEuler(target_euler_);
    euler_ = target_euler_;
    velocity_ = turn_velocity_ = glm::vec3(0);
    target_position_.reset();
  }
}

void DogYard_LightPool::OnStart() {
  // Starts the pool at its goal, so it doesn't drift in from elsewhere when the scene opens.
  if (Look && Target) Look->PoolCentre = Target->GetTransform().Position() + Offset;
}

void DogYard_LightPool::OnUpdate() {
  if (!Look || !Target) return;
  glm::vec3 goal = Target->GetTransform().Position() + Offset;
  Look->PoolCentre = Spring(Look->PoolCentre, goal, velocity_, DogYard_Camera::kStiffness, Time::Delta());
}

}  // namespace engine
