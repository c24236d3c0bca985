#pragma once
#include <glm/vec3.hpp>

#include "content/sound/playing_sound.h"
#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/core/game_character.h"

namespace engine {

// The russet squirrel, who waits by the bucket. When it is full she scampers to her bed and
// climbs in; once asleep she lets the photographs be cleaned. Her clips call the receivers below
// by name: "Walk" starts her run, the clip after "Up" tells that she sleeps.
class GameCharacter_Squirrel_Left : public GameCharacter {
 public:
  static constexpr glm::vec3 kRunFacing{0, 350, 0};
  static constexpr float kStoryDelay = 1;  // seconds asleep before the story moves on
  static constexpr float kSnoreVolume = 0.15f;

  Ref<Animator> _mAnimator;
  Ref<Object> _targetWolkTransform;  // her bed: where the run ends, and how she lies there
  float _speed = 1;                  // metres a second
  bool isGoing = false;

  const PlayingSound& Snore() const { return hare_snore; }

  void OnCreate() override;
  void OnDestroy() override;

  void OnStartWalkAnimEvent();
  void OnStepAnimationEvent();
  void OnStartShorohAnimationEvent();
  void OnSleepedAnimationEvent();

  template <class D>
  static void Describe(D& d) {
    using S = GameCharacter_Squirrel_Left;
    d.Field("_mAnimator", &S::_mAnimator);
    d.Field("_targetWolkTransform", &S::_targetWolkTransform);
    d.Field("_speed", &S::_speed);
    d.Method("OnStartWalkAnimEvent", &S::OnStartWalkAnimEvent);
    d.Method("OnStepAnimationEvent", &S::OnStepAnimationEvent);
    d.Method("OnStartShorohAnimationEvent", &S::OnStartShorohAnimationEvent);
    d.Method("OnSleepedAnimationEvent", &S::OnSleepedAnimationEvent);
  }

 private:
  void OnAllItemsOnBucket();
  void OnStartSleepState();
  void Play(const char* state);
  void PlayHareSnore();
  Transform& Mover() const;
  Task Walk();
  Task AfterSleep();

  PlayingSound hare_snore;
};

// The silver squirrel, who minds the photographs. She sits by them once her sister sleeps, goes
// to bed when they are clean and, asleep, lets the lamp be put out.
class GameCharacter_Squirrel_Right : public GameCharacter {
 public:
  static constexpr float kStoryDelay = 1;
  static constexpr float kSnoreVolume = 0.15f;

  Ref<Animator> _mAnimator;
  Ref<Object> _targetTransform;         // her bed
  Ref<Object> _targetTransformPicture;  // beside the photographs

  const PlayingSound& Snore() const { return hare_snore; }

  void OnCreate() override;
  void OnDestroy() override;

  void OnStepAnimationEvent();
  void OnStartShorohAnimationEvent();
  void OnSleepedAnimationEvent();

  template <class D>
  static void Describe(D& d) {
    using S = GameCharacter_Squirrel_Right;
    d.Field("_mAnimator", &S::_mAnimator);
    d.Field("_targetTransform", &S::_targetTransform);
    d.Field("_targetTransformPicture", &S::_targetTransformPicture);
    d.Method("OnStepAnimationEvent", &S::OnStepAnimationEvent);
    d.Method("OnStartShorohAnimationEvent", &S::OnStartShorohAnimationEvent);
    d.Method("OnSleepedAnimationEvent", &S::OnSleepedAnimationEvent);
  }

 private:
  void OnAllItemsOnBucket();
  void OnFirstSquirrelSleeped();
  void OnAllPhotoCleared();
  void OnStartSleepState();
  void JumpTo(const Ref<Object>& place);
  void PlayHareSnore();
  Transform& Mover() const;
  Task AfterSleep();

  PlayingSound hare_snore;
};

}  // namespace engine
