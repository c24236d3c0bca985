#pragma once
#include <array>
#include <string>

#include "content/sound/playing_sound.h"
#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "game/core/game_character.h"

namespace engine {

// The bear of the living room: he makes his three chess moves, cleans the cup that the tiger
// hands him, watches the TV, grumbles at the first four channels, likes the news and falls
// asleep over it; only then may the child switch the TV off. His clips call the methods below by
// name; the story's transitions between them are in his state machine.
class GameCharacter_LivingRoom_Bear : public GameCharacter {
 public:
  static constexpr float kRearmDelay = 2;  // after a grumble, before the next channel may come
  static constexpr float kAsleepSoundDelay = 1;
  static constexpr float kAsleepToTvOff = 2;
  static constexpr float kTvOffLinePause = 2.5f;  // between "m-47" and "m-48"

  Ref<Animator> animator;
  Ref<Object> TemperaryCup;      // the cup in his paws, with the state "Clear"
  Ref<Object> TemperaryCupMesh;  // that cup's mesh
  Ref<Object> Particle;          // the sparkle while he cleans it
  Material CupClearMaterial;     // the clean cup's look
  bool Disagree = true;          // he does not like what the TV shows
  int channels_seen_ = 0;        // his reaction is his own for each channel's picture
  std::array<std::string, 4> randPharses{"m-20", "m-88", "m-89", "m-90"};

  void OnCreate() override;
  void OnDestroy() override;
  void StopBearIdle() { bear_Idle.Stop(); }

  // Animation events.
  void OnThirdMoveDoneAnimEvent();
  void OnReactionAnimEvent();
  void OnBearCubokAnimEvent();
  void OnStartClearCupAnimEvent();
  void OnClearCupAnimEvent();
  void OnClearCupDoneAnimEvent();
  void OnCubokIdleStartAnimEvent();
  void OnEndCubokIdleAnimEvent();
  void OnAgreeStartAnimEvent();
  void OnStartTvIdleAnim();
  void OnEndTvIdleAnim();
  void OnStartTvDisagreeAnimEvent();
  void OnEndTV_Disagree();
  void OnStartTvAgreeAnimEvent();
  void OnSipAnimEvent();  // the cup goes up to his mouth
  void OnEndTV_Agree();
  void StartASleepAnimEvent();
  void EndASleepAnimEvent();
  void OnEndAgreeAnimEvent() {}
  void OnEndClearingCup() {}

  template <class D>
  static void Describe(D& d) {
    using B = GameCharacter_LivingRoom_Bear;
    d.Field("TemperaryCup", &B::TemperaryCup);
    d.Field("TemperaryCupMesh", &B::TemperaryCupMesh);
    d.Field("Particle", &B::Particle);
    d.Field("CupClearMaterial", &B::CupClearMaterial);
    d.Method("OnThirdMoveDoneAnimEvent", &B::OnThirdMoveDoneAnimEvent);
    d.Method("OnReactionAnimEvent", &B::OnReactionAnimEvent);
    d.Method("OnBearCubokAnimEvent", &B::OnBearCubokAnimEvent);
    d.Method("OnStartClearCupAnimEvent", &B::OnStartClearCupAnimEvent);
    d.Method("OnClearCupAnimEvent", &B::OnClearCupAnimEvent);
    d.Method("OnClearCupDoneAnimEvent", &B::OnClearCupDoneAnimEvent);
    d.Method("OnCubokIdleStartAnimEvent", &B::OnCubokIdleStartAnimEvent);
    d.Method("OnEndCubokIdleAnimEvent", &B::OnEndCubokIdleAnimEvent);
    d.Method("OnAgreeStartAnimEvent", &B::OnAgreeStartAnimEvent);
    d.Method("OnStartTvIdleAnim", &B::OnStartTvIdleAnim);
    d.Method("OnEndTvIdleAnim", &B::OnEndTvIdleAnim);
    d.Method("OnStartTvDisagreeAnimEvent", &B::OnStartTvDisagreeAnimEvent);
    d.Method("OnEndTV_Disagree", &B::OnEndTV_Disagree);
    d.Method("OnStartTvAgreeAnimEvent", &B::OnStartTvAgreeAnimEvent);
    d.Method("OnSipAnimEvent", &B::OnSipAnimEvent);
    d.Method("OnEndTV_Agree", &B::OnEndTV_Agree);
    d.Method("StartASleepAnimEvent", &B::StartASleepAnimEvent);
    d.Method("EndASleepAnimEvent", &B::EndASleepAnimEvent);
    d.Method("OnEndAgreeAnimEvent", &B::OnEndAgreeAnimEvent);
    d.Method("OnEndClearingCup", &B::OnEndClearingCup);
  }

 private:
  void Play(const char* state);
  void Trigger(const char* trigger);
  void OnShelfClicked();
  void OnPlayChess(int n);
  void OnTigerCupReaction();
  void OnClearedCups();
  void OnChangedTvChanel();
  void OnClickedAllTvChanels();
  void OnTurnOffTv();
  void OnStartSleepState();
  Task ActivateTvClick();
  Task EnabledTvClick();

  PlayingSound bear_Idle;
};

// The tiger of the living room: his three chess moves, a start when the bear's last move beats
// him (he knocks the chess piece over), and the cup that he hands the bear. He turns to watch the
// TV when it comes on and dozes off when it goes off.
class GameCharacter_LivingRoom_Tiger : public GameCharacter {
 public:
  Ref<Animator> ChessInteract;  // the piece he knocks; hidden between his moves
  Ref<Animator> Cup;            // the cup he hands over, state "Take"
  Ref<Animator> animator;

  void OnCreate() override;

  // Animation events.
  void OnEndThirdMove();
  void OnThirdIdleStartAnimEvent();
  void OnCupStartAnimEvent();
  void OnEndReactionAnimEent();
  void OnCupGoesAnimEvent();
  void OnTigerStep();

  template <class D>
  static void Describe(D& d) {
    using T = GameCharacter_LivingRoom_Tiger;
    d.Field("ChessInteract", &T::ChessInteract);
    d.Field("Cup", &T::Cup);
    d.Method("OnEndThirdMove", &T::OnEndThirdMove);
    d.Method("OnThirdIdleStartAnimEvent", &T::OnThirdIdleStartAnimEvent);
    d.Method("OnCupStartAnimEvent", &T::OnCupStartAnimEvent);
    d.Method("OnEndReactionAnimEent", &T::OnEndReactionAnimEent);
    d.Method("OnCupGoesAnimEvent", &T::OnCupGoesAnimEvent);
    d.Method("OnTigerStep", &T::OnTigerStep);
  }

 private:
  void OnPlayChess(int n);
  void Reaction();
  void OnStartSleepState();
  void OnTurnOnTv();
  void OnTurnOffTv();
  // He sets off for the shelf the moment the child taps it, to watch the cups being rubbed, and
  // goes back to his cushion once they are clean.
  void OnPlayedChess();
  void OnShelfPressed(PointerEventData&);
  void OnClearedCups();
  bool watching_shelf_ = false;  // he is listening for the shelf's tap
};

}  // namespace engine
