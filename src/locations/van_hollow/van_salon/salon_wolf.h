#pragma once
#include "engine/animation/animator.h"
#include "engine/animation/state_behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/core/game_character.h"

namespace engine {

class InteractiveObject_TapeRecorder;

// The wolf in the front of the van. His state machine carries the story between the props: he
// points at the sky and asks for the stars to be counted, agrees, sits frozen at the tape
// recorder during the star game, switches the recorder on at every channel change, and once he
// hears the right tune yawns and falls asleep, which opens the lights-off step.
class GameCharacter_Wolf_UAZ_Salon : public GameCharacter {
 public:
  using SceneLogicHandler = Event<>;

  static constexpr glm::vec3 kSeat{-0.022f, 0.756f, 0.962f};  // his place at the tape recorder
  static constexpr float kSeatDelay = 2;
  static constexpr float kRecorderVolume = 0.7f;

  SceneLogicHandler CanCountStars;  // he agrees to count the stars
  bool IsCanCountStars = false;

  Ref<Animator> MAnimator;
  Ref<Object> Plade;  // his blanket, shown once he sits at the recorder
  Ref<InteractiveObject_TapeRecorder> TapeRecorder;

  // The salon wolf of the current scene, or null.
  static GameCharacter_Wolf_UAZ_Salon* InScene();

  void StartCountedStars();
  void StopPlayCutSceneCircle();
  void EndedCountedStars();
  void ActiveNewChannel();
  void ActiveSleep();

  // Animation events.
  void StartPointEvent();
  void PointEvent() {}
  void EndPointEvent();
  void AgreeEvent();
  void MagnitolaStartAnim() {}
  void ActivateTapeRecorder();
  void ActivateLightFlickEvent();
  void WolfYawnedAnimEvent();
  void WolfSleepLoopAnimEvent();

  void OnCreate() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    using W = GameCharacter_Wolf_UAZ_Salon;
    d.Field("MAnimator", &W::MAnimator);
    d.Field("Plade", &W::Plade);
    d.Field("TapeRecorder", &W::TapeRecorder);
    d.Method("StartPointEvent", &W::StartPointEvent);
    d.Method("PointEvent", &W::PointEvent);
    d.Method("EndPointEvent", &W::EndPointEvent);
    d.Method("AgreeEvent", &W::AgreeEvent);
    d.Method("MagnitolaStartAnim", &W::MagnitolaStartAnim);
    d.Method("ActivateTapeRecorder", &W::ActivateTapeRecorder);
    d.Method("ActivateLightFlickEvent", &W::ActivateLightFlickEvent);
    d.Method("WolfYawnedAnimEvent", &W::WolfYawnedAnimEvent);
    d.Method("WolfSleepLoopAnimEvent", &W::WolfSleepLoopAnimEvent);
  }

 private:
  void OnStartSleepState();
  void MoveToSeat();
  void ShowPlade();
  Task Seat();

  Ref<GameCharacter_Wolf_UAZ_Salon> self_;
};

// On entering its state, sets the listening loop's blend to 0, 1, 0, 1... on successive entries.
class WolfListenMusicAnimBehaviour : public StateBehaviour {
 public:
  std::string BlendValiableName = "ListenMusicLoopBlend";

  void OnStateEnter(Animator& animator) override;

 private:
  int _curBlendState = 0;
};

enum class ControllState { None = 0, Activate = 1, Deactivate = 2 };

// Sets or clears the wolf's star-counting flag as its state is entered and left. Controllers name
// one of the registered settings ("WolfStateControll_Activate_None" and the like).
class WolfStateControllAnimBehaviour : public StateBehaviour {
 public:
  WolfStateControllAnimBehaviour(ControllState on_enter, ControllState on_exit)
      : OnStateEnterState(on_enter), OnStateExitState(on_exit) {}

  ControllState OnStateEnterState;
  ControllState OnStateExitState;

  void OnStateEnter(Animator& animator) override { Apply(animator, OnStateEnterState); }
  void OnStateExit(Animator& animator) override { Apply(animator, OnStateExitState); }

  // Registers the settings that controllers may name.
  static void Register(StateBehaviours& behaviours);

 private:
  static void Apply(Animator& animator, ControllState state);
};

}  // namespace engine
