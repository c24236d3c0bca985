#pragma once
#include <string>
#include <vector>

#include "content/sound/playing_sound.h"
#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

// The pig, the guest of the girl's house. It sneaks in and puts the record on, knocks and asks
// for music until the gramophone is wound, dances, bathes behind the curtain while the child
// hands it bath items and towels, walks back with the towel, reads in the chair and falls
// asleep. It plays the camera's moves as well; its clips' events call the house's steps, so the
// story runs on the timing of its clips. The script sits on a child of the object that carries
// its place and turn: every move places that parent, and the pig's own pose stays at the
// parent's origin.
class GameCharacter_Tovelina : public Component {
 public:
  static constexpr float kAppearDelay = 2.25f;
  static constexpr float kSneakDelay = 3.5f;
  static constexpr float kNextIdleDelay = 4;
  static constexpr float kRemindAfterTap = 5;
  static constexpr float kRemindAfterKnock = 7;
  static constexpr float kCloseDelay = 2;
  static constexpr float kWaterDelay = 4;
  static constexpr float kWaterStartVolume = 0.1f;
  static constexpr float kWaterVolume = 0.2f;
  static constexpr float kInteractDelay = 2;
  static constexpr float kHiddenInBubbles = 3;
  static constexpr float kHideDelay = 1;
  static constexpr float kNodToHide = 0.2f;
  static constexpr float kTurbanDelay = 4;
  static constexpr float kKnockVolume = 0.6f;
  static constexpr float kKnockPause = 2;  // seconds before the knocking line
  static constexpr float kCurtainVolume = 0.3f;

  Ref<Animator> MainCamera;
  Ref<Object> Turban;
  Ref<Object> Polotenechko;
  Ref<Object> PolotenechkoSyshulka;
  Ref<Animator> Shtorka;
  Ref<Object> TargetPos;
  Ref<Object> TargetPosSneak;
  Ref<Object> TargetBathroom;
  Ref<Object> TargetBathroom2;
  Ref<Object> TargetBathroom3;
  Ref<Object> TargetSleep;
  Ref<Object> Sponge;  // the sponge in her paw, scrubbing while she agrees to it
  // What the child handed her, seen with her (the bath things and towels show themselves there
  // as they are given): what she holds is put away when her nod ends, and what she wears when she
  // comes out of the bath in her turban.
  std::vector<Ref<Object>> InPaws;
  std::vector<Ref<Object>> Wearing;
  // The mesh of her without her gown, which she wears in the bath: what the child sees in the
  // water, from the moment she goes in until she comes out in her turban.
  std::string BathMesh;

  bool Agreeing() const { return agree; }
  const PlayingSound& Reminder() const { return remind; }
  const PlayingSound& Water() const { return water; }

  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDestroy() override { StopAllTasks(); }

  // Called by the pig's clips.
  void OnAppearAnimEvent();
  void OnApearEndAnimEvent();
  void OnSneakStartAnimEvent();
  void TovelinaLookPointAnimEvent();
  void OnSneakAnimEvent();
  void OnSneakContinueWalkAnimEvent();
  void OnTovelinoCreakAnimEvent();
  void OnTovelinoStepAnimEvent();
  void OnPirtaStartGramophoneAnimEvent();
  void OnStartKnokingAnimEvent();
  void KnockKnockAnimEvent();
  void OnEndKnokingAnimEvent();
  void OnStartIdleAnimEvent();
  void OnStartDancingAnimEvent();
  void OnWalkStartAnimEvent();
  void OnStartAppearAnimEvent();
  void OnStartBathPointAnimEvent();
  void OnEndBathPointAnimEvent();
  void OnStartAgreeAnimEvent();
  void OnEndAgreeAnimEvent();
  void OnStartHideAnimEvent();
  void OnStartTovlaOutAnimEvent();
  void OnWalkTovlaOutAnimEvent();
  void OnEndTovlaOutWalk();
  void OnShorohAnimEvent();
  void OnStartPolotenechko();
  void OnWalkPolotenechkoAnimEvent();
  void OnStartChairIdleAnimEvent();
  void OnStartIdleBookAnimEvent() {}
  void OnTurnPageAnimEvent();
  void OnStartAsleepAnimEvent();
  void OnStartAwakeAnimEvent();
  void OnStartSleepLoopAnimEvent();

  void PlayShtorkaClose(float volume);
  void SetWaterVolume();
  void ClearRemind() { remind.Stop(); }
  void ClearWater() { water.Stop(); }

  template <class D>
  static void Describe(D& d) {
    using P = GameCharacter_Tovelina;
    d.Field("MainCamera", &P::MainCamera);
    d.Field("Turban", &P::Turban);
    d.Field("Polotenechko", &P::Polotenechko);
    d.Field("PolotenechkoSyshulka", &P::PolotenechkoSyshulka);
    d.Field("Shtorka", &P::Shtorka);
    d.Field("TargetPos", &P::TargetPos);
    d.Field("TargetPosSneak", &P::TargetPosSneak);
    d.Field("TargetBathroom", &P::TargetBathroom);
    d.Field("TargetBathroom2", &P::TargetBathroom2);
    d.Field("TargetBathroom3", &P::TargetBathroom3);
    d.Field("TargetSleep", &P::TargetSleep);
    d.Field("Sponge", &P::Sponge);
    d.Field("InPaws", &P::InPaws);
    d.Field("Wearing", &P::Wearing);
    d.Field("BathMesh", &P::BathMesh);
    d.Method("OnAppearAnimEvent", &P::OnAppearAnimEvent);
    d.Method("OnApearEndAnimEvent", &P::OnApearEndAnimEvent);
    d.Method("OnSneakStartAnimEvent", &P::OnSneakStartAnimEvent);
    d.Method("TovelinaLookPointAnimEvent", &P::TovelinaLookPointAnimEvent);
    d.Method("OnSneakAnimEvent", &P::OnSneakAnimEvent);
    d.Method("OnSneakContinueWalkAnimEvent", &P::OnSneakContinueWalkAnimEvent);
    d.Method("OnTovelinoCreakAnimEvent", &P::OnTovelinoCreakAnimEvent);
    d.Method("OnTovelinoStepAnimEvent", &P::OnTovelinoStepAnimEvent);
    d.Method("OnPirtaStartGramophoneAnimEvent", &P::OnPirtaStartGramophoneAnimEvent);
    d.Method("OnStartKnokingAnimEvent", &P::OnStartKnokingAnimEvent);
    d.Method("KnockKnockAnimEvent", &P::KnockKnockAnimEvent);
    d.Method("OnEndKnokingAnimEvent", &P::OnEndKnokingAnimEvent);
    d.Method("OnStartIdleAnimEvent", &P::OnStartIdleAnimEvent);
    d.Method("OnStartDancingAnimEvent", &P::OnStartDancingAnimEvent);
    d.Method("OnWalkStartAnimEvent", &P::OnWalkStartAnimEvent);
    d.Method("OnStartAppearAnimEvent", &P::OnStartAppearAnimEvent);
    d.Method("OnStartBathPointAnimEvent", &P::OnStartBathPointAnimEvent);
    d.Method("OnEndBathPointAnimEvent", &P::OnEndBathPointAnimEvent);
    d.Method("OnStartAgreeAnimEvent", &P::OnStartAgreeAnimEvent);
    d.Method("OnEndAgreeAnimEvent", &P::OnEndAgreeAnimEvent);
    d.Method("OnStartHideAnimEvent", &P::OnStartHideAnimEvent);
    d.Method("OnStartTovlaOutAnimEvent", &P::OnStartTovlaOutAnimEvent);
    d.Method("OnWalkTovlaOutAnimEvent", &P::OnWalkTovlaOutAnimEvent);
    d.Method("OnEndTovlaOutWalk", &P::OnEndTovlaOutWalk);
    d.Method("OnShorohAnimEvent", &P::OnShorohAnimEvent);
    d.Method("OnStartPolotenechko", &P::OnStartPolotenechko);
    d.Method("OnWalkPolotenechkoAnimEvent", &P::OnWalkPolotenechkoAnimEvent);
    d.Method("OnStartChairIdleAnimEvent", &P::OnStartChairIdleAnimEvent);
    d.Method("OnStartIdleBookAnimEvent", &P::OnStartIdleBookAnimEvent);
    d.Method("OnTurnPageAnimEvent", &P::OnTurnPageAnimEvent);
    d.Method("OnStartAsleepAnimEvent", &P::OnStartAsleepAnimEvent);
    d.Method("OnStartAwakeAnimEvent", &P::OnStartAwakeAnimEvent);
    d.Method("OnStartSleepLoopAnimEvent", &P::OnStartSleepLoopAnimEvent);
  }

 private:
  void OnClickOnGramopone(int n);
  void OnStartBathroom();
  void OnRightDragBathItem();
  void OnWrongDragBathItem();
  void OnEndDragBathItems();
  void OnEndBubbles();
  void OnEndTowel();
  void OnStartSleep();
  void OnTakeBook();
  void OnClickOnBook();
  void OnClickedAllBook();
  void OnAwake();
  void OnTurnOffGramophone() {}
  void OnStartSleepState();

  void Play(const char* state);
  void Trigger(const char* trigger);
  void Camera(const char* state);
  void Curtain(const char* state);
  void PlaceAt(const Ref<Object>& target);
  void TriggerIdle(int click);

  Task StartGame();
  Task WaitForStartNextAnim();
  Task SetNextAnimation();
  Task Remind(float time);
  Task StartToClose();
  Task StartInteract();
  Task TovelinoAppear();
  Task WaitAndHide();
  Task StartAwayAnim();
  void PutAway(bool worn);
  void Undress(bool inBath);

  Ref<Animator> anim;
  PlayingSound remind;
  PlayingSound water;
  int currentClick = 0;
  bool started = false;
  bool agree = false;
  int shampoosSeen = 0;     // shampoos among the right items she has agreed to
  std::string dressedMesh;  // the mesh she came in, put back on when she leaves the bath
};

}  // namespace engine
