#pragma once
#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/render/point_light_component.h"
#include "engine/scene/object.h"
#include "game/core/game_character.h"

namespace engine {

// The bear in the room at bedtime: he dozes before the television, is asked for light, wakes,
// sits down, wonders at each night noise, yawns, and turns the television on. His clips call
// back into him; those calls move the story on.
class GameCharacter_Bear_Sleep : public GameCharacter {
 public:
  static constexpr float kReactionDelay = 1.6f;

  void OnCreate() override;
  void OnDestroy() override { StopAllTasks(); }

  void OnEndWhereIsLightAnimEvent();
  void OnWakeUpAnimEvent();
  void OnEndWakeUpAnimEvent();
  void OnZevokAnimEvent();
  void GrumaTurnOnTv();

  template <class D>
  static void Describe(D& d) {
    using B = GameCharacter_Bear_Sleep;
    d.Method("OnEndWhereIsLightAnimEvent", &B::OnEndWhereIsLightAnimEvent);
    d.Method("OnWakeUpAnimEvent", &B::OnWakeUpAnimEvent);
    d.Method("OnEndWakeUpAnimEvent", &B::OnEndWakeUpAnimEvent);
    d.Method("OnZevokAnimEvent", &B::OnZevokAnimEvent);
    d.Method("GrumaTurnOnTv", &B::GrumaTurnOnTv);
  }

 private:
  void OnGameStart();
  void OnPirtaAskingBear();
  void OnStart1Step();
  void OnStart2Step();
  void OnStart3Step();
  void OnComplete5Step();
  void OnStartSleepState();
  void Play(const char* state);
  Task WhatIsIt();
  Task StartTv();

  Ref<Animator> animator;
};

// The bear who lights the candles: his own object, off until the first tap on the candlestick.
// His clip touches the three wicks one by one (each flame appears), the fire rises and the room
// clears; a second after the clip he hands over to the first night noise and leaves. The flames
// are not his children: they stay lit when he goes.
class GameCharacter_Bear_FireCandles : public GameCharacter {
 public:
  static constexpr float kGlowTop = 0.8f;
  static constexpr float kGlowStep = 0.1f;
  static constexpr float kGlowWait = 0.1f;
  static constexpr float kHandOver = 1;
  static constexpr float kSoundVolume = 0.6f;

  Ref<PointLightSource> CaminLight;  // the fireplace's glow
  Ref<Object> Torch1;
  Ref<Object> Torch2;
  Ref<Object> Torch3;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override { StopAllTasks(); }

  void OnTouchFirstTorchAniEvent();
  void OnTouchSecondTorchAniEvent();
  void OnTouchThirdTorchAniEvent();
  void OnEndGrumaFireCandlesAnimEvent();

  template <class D>
  static void Describe(D& d) {
    using B = GameCharacter_Bear_FireCandles;
    d.Field("CaminLight", &B::CaminLight);
    d.Field("Torch1", &B::Torch1);
    d.Field("Torch2", &B::Torch2);
    d.Field("Torch3", &B::Torch3);
    d.Method("OnTouchFirstTorchAniEvent", &B::OnTouchFirstTorchAniEvent);
    d.Method("OnTouchSecondTorchAniEvent", &B::OnTouchSecondTorchAniEvent);
    d.Method("OnTouchThirdTorchAniEvent", &B::OnTouchThirdTorchAniEvent);
    d.Method("OnEndGrumaFireCandlesAnimEvent", &B::OnEndGrumaFireCandlesAnimEvent);
  }

 private:
  Task TurnOnLight();
  Task EndFireCandles();

  Ref<Animator> animator;
};

}  // namespace engine
