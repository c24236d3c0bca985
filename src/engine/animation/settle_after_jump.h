#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

class ParticleEmitter;

// The drawn part of a thing that the story puts somewhere at once: it stays where it was seen and
// travels to its place along an arc, with a small dip before it leaves and a small hop as it lands.
// It sits on a child of the thing that moves (the mesh, with nothing that the story or a collider
// reads): each frame it looks at where its parent would have it, and a move of more than
// `JumpDistance` in one frame is a jump. Its size keeps the share of its place's size that it had
// when it left and comes to its place's own on the way, so a thing that grows as it arrives grows
// on the way. Only the drawing moves: the parent, its colliders and its events are where the
// story put them.
class SettleAfterJump : public Component {
 public:
  float Duration = 0.5f;  // seconds from where it was seen to its place
  float Height = 0.3f;    // metres the arc rises above the straight way, at most
  // Metres the place moves in one frame that count as a jump: more than a drag carries a thing in
  // a frame (10 m a second).
  float JumpDistance = 0.25f;
  float Dip = 0.03f;             // metres it sinks as it gathers itself
  float Hop = 0.025f;            // metres it bounces as it lands
  Ref<ParticleEmitter> Trail;    // started as it leaves: a puff where it was and sparkles behind it
  Ref<ParticleEmitter> Landing;  // started as it lands

  template <class D>
  static void Describe(D& d) {
    d.Field("Duration", &SettleAfterJump::Duration);
    d.Field("Height", &SettleAfterJump::Height);
    d.Field("JumpDistance", &SettleAfterJump::JumpDistance);
    d.Field("Dip", &SettleAfterJump::Dip);
    d.Field("Hop", &SettleAfterJump::Hop);
    d.Field("Trail", &SettleAfterJump::Trail);
    d.Field("Landing", &SettleAfterJump::Landing);
  }

  // Travels to its place from this world pose, starting now: for a thing that comes from elsewhere.
  void FlyFrom(glm::vec3 position, glm::quat rotation, glm::vec3 scale);
  // The next jump goes by way of this world pose: it flies there, is held there `hold` seconds
  // (at the size it had), then flies on to its place. For a thing handed on by someone on the way.
  void NextJumpVia(glm::vec3 position, glm::quat rotation, float hold);
  bool Flying() const { return flying_; }

  void OnStart() override;
  void OnEnable() override;
  void OnLateUpdate() override;

 private:
  struct Pose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
  };
  Pose Place() const;
  void Show(const Pose& pose);
  void Begin(const Pose& from, const Pose& place);
  enum class Leg { ToPlace, ToVia, Held };

  Pose rest_;                // its own local pose, as the scene gave it
  Pose shown_;               // where it was drawn last frame, in the world
  Pose from_;                // where the flight began, in the world
  glm::vec3 from_share_{1};  // its size then, as a share of its place's
  glm::vec3 last_place_{0};
  float arc_ = 0;
  float elapsed_ = 0;
  bool rested_ = false;  // rest_ has been read
  bool seen_ = false;    // shown_ and last_place_ hold a frame
  bool flying_ = false;
  bool pending_ = false;    // FlyFrom was asked before its first frame
  bool via_armed_ = false;  // the next jump goes by way of via_
  Pose via_;
  float via_hold_ = 0;
  float held_ = 0;  // seconds held at via_ so far
  Leg leg_ = Leg::ToPlace;
};

}  // namespace engine
