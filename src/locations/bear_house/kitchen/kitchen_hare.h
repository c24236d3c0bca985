#pragma once
#include <glm/vec3.hpp>

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "game/core/game_character.h"

namespace engine {

// The kitchen's hungry hare. He has no input: he answers the kitchen's events with his states
// and sounds, turns toward the toys when the fridge is shut, drums when the drum lands beside
// him and jumps into the magic hat. His clips call back for claps, steps and the moment he has
// vanished into the hat. The script sits on a child of the object that carries his place and
// turn; every turn acts on that parent.
class GameCharacter_Rabbit_Kitchen : public GameCharacter {
 public:
  static constexpr glm::vec3 kToysFacing{0, 300, 0};
  static constexpr glm::vec3 kHatFacing{0, 345, 0};
  static constexpr float kTurnSpeed = 5;  // degrees a second
  static constexpr float kStepVolume = 0.5f;
  // Seconds that a carrot for the fridge rests in his paws before he tosses it in: his catch clip
  // throws 1.35 s after the carrot leaves the floor, and its hop up takes 0.5 s.
  static constexpr float kCarrotHold = 0.85f;

  // Where a carrot on its way to the fridge is seen in his paws (tap skill, display only).
  Ref<Object> Paws;

  void OnCreate() override;
  void OnDestroy() override { StopAllTasks(); }

  void OnHlopokAnimationEvent();
  void OnSterAnimationEvent();
  void OnHideCylinder();

  template <class D>
  static void Describe(D& d) {
    d.Field("Paws", &GameCharacter_Rabbit_Kitchen::Paws);
    d.Method("OnHlopokAnimationEvent", &GameCharacter_Rabbit_Kitchen::OnHlopokAnimationEvent);
    d.Method("OnSterAnimationEvent", &GameCharacter_Rabbit_Kitchen::OnSterAnimationEvent);
    d.Method("OnHideCylinder", &GameCharacter_Rabbit_Kitchen::OnHideCylinder);
  }

 private:
  void OnCylinderClick();
  void OnDraggedCarrot(Object* carrot);
  void OnEatCarrot();
  void OnCloseRefrigirator();
  void OnDrum();
  void OnStartSleepState();
  void Play(const char* state);
  Transform& Mover() const;
  Task EulerAnglesTo(glm::vec3 target, float speed);

  Ref<Animator> _Animator;
  int carrots_seen_ = 0;  // carrots put away while he looked on, for his act after each
};

// The hare's blob shadow: it keeps to the floor under him, lies flat, turns with him and fades
// as he leaves the floor.
class GameCharacter_Rabbit_Shadow_Kitchen : public Component {
 public:
  static constexpr float kAlphaAtFloor = 0.9f;

  Ref<Object> FollowParent;

  void OnStart() override;
  void OnUpdate() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("FollowParent", &GameCharacter_Rabbit_Shadow_Kitchen::FollowParent);
  }

 private:
  Ref<SpriteRenderer> sprite_;
  glm::vec3 start_euler_angles_{0};
};

}  // namespace engine
