#pragma once
#include <array>
#include <string>

#include "content/sound/playing_sound.h"
#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/core/game_character.h"

namespace engine {

// The little girl at bedtime. She runs down the stairs afraid of the dark, asks the bear for
// light, sits beside him, wonders at each night noise and yawns, turns to the television with
// the remote, and falls asleep at the third channel. Her holder (the parent that carries her)
// is set on a place before a clip starts there, and her own object is reset under it.
class GameCharacter_Pirta_FirstFlour : public GameCharacter {
 public:
  static constexpr float kStairsDelay = 0.2f;
  static constexpr float kAskDelay = 0.1f;  // real time
  static constexpr float kSeatDelay = 2;
  static constexpr float kReactionDelay = 1.6f;
  static constexpr float kSeatedScale = 0.75f;
  static constexpr float kRemindInterval = 10;
  static constexpr float kSleepyRemind = 8;
  static constexpr float kVolume = 0.5f;

  Ref<Object> TargetWhereLightPirtaPos;
  Ref<Object> TargetSleepPirtaPos;
  Ref<Object> TargetTvPirtaPos;

  void OnCreate() override;
  void OnDestroy() override { StopAllTasks(); }

  void OnPirtaRunStares();
  void OnEndRun_Stares();
  void OnEndWhereIsLightAnimEvent();
  void OnStartWhat_is_thisAnimEvent();
  void OnEndWhat_is_thisAnimEvent();
  void OnScazkaAnimEvent();
  void TVSKAZKASTART();
  void OnSwitchAnimEvent();

  template <class D>
  static void Describe(D& d) {
    using G = GameCharacter_Pirta_FirstFlour;
    d.Field("TargetWhereLightPirtaPos", &G::TargetWhereLightPirtaPos);
    d.Field("TargetSleepPirtaPos", &G::TargetSleepPirtaPos);
    d.Field("TargetTvPirtaPos", &G::TargetTvPirtaPos);
    d.Method("OnPirtaRunStares", &G::OnPirtaRunStares);
    d.Method("OnEndRun_Stares", &G::OnEndRun_Stares);
    d.Method("OnEndWhereIsLightAnimEvent", &G::OnEndWhereIsLightAnimEvent);
    d.Method("OnStartWhat_is_thisAnimEvent", &G::OnStartWhat_is_thisAnimEvent);
    d.Method("OnEndWhat_is_thisAnimEvent", &G::OnEndWhat_is_thisAnimEvent);
    d.Method("OnScazkaAnimEvent", &G::OnScazkaAnimEvent);
    d.Method("TVSKAZKASTART", &G::TVSKAZKASTART);
    d.Method("OnSwitchAnimEvent", &G::OnSwitchAnimEvent);
  }

 private:
  void OnGameStart();
  void OnStartSleepState();
  void OnStart1Step();
  void OnStart2Step();
  void OnStart3Step();
  void OnComplete5Step();
  void TurnOnTv() {}
  void OnTvClicked();
  void OnTurnOffTv();
  void AskBear();
  void Play(const char* state, bool restart = false);
  void MoveHolderTo(const Ref<Object>& target);
  void ResetSelf();
  Task StartGame();
  Task WhatIsIt();
  Task PreparingForSitting();
  Task PlayTv();
  Task Remind(float start_delay);

  Ref<Animator> animator;
  PlayingSound pirtaScared;
  bool isScared = false;
  std::array<std::string, 4> randPharses{"m-20", "m-88", "m-89", "m-90"};
};

}  // namespace engine
