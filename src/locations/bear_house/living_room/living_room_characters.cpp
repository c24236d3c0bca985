/*
 * Plays the bear and the tiger through chess, the cup, the TV and sleep. Signals from the Lodge
 * come in and become animator states and triggers; the clips then call the animation event
 * methods, which play sounds and report back to the Lodge, and so the story moves on. Neither
 * character calls the other: their cues pass through the Lodge. The bear also decides when the TV
 * may be tapped, by setting the Lodge's IsReadyToTv, partly from delayed tasks that have to be
 * stopped when the TV's state overtakes them.
 */
#include "locations/bear_house/living_room/living_room_characters.h"

#include <vector>

#include "content/sound/audio_controller.h"
#include "content/sound/audio_controller_base.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "framework/services/delayed_call_handler.h"
#include "game/audio/sound_presets.h"
#include "locations/bear_house/living_room/living_room_story.h"

namespace engine {

namespace {
using Lodge = SceneManager_GrumokHouse_FirstFlour_Lodge;
using Bear = GameCharacter_LivingRoom_Bear;
using Tiger = GameCharacter_LivingRoom_Tiger;

void Sound(const char* name) { AudioController::PlaySound(name, StreamGroup::FX, 1, false); }
}  // namespace

void Bear::OnCreate() {
  // The Lodge must exist before the characters are created, since their subscriptions go straight
  // to it.
  Lodge* lodge = Lodge::Instance();
  lodge->OnShelfClicked.Add(this, &Bear::OnShelfClicked);
  lodge->OnPlayChess.Add(this, &Bear::OnPlayChess);
  lodge->OnTigerCupReaction.Add(this, &Bear::OnTigerCupReaction);
  lodge->OnClearedCups.Add(this, &Bear::OnClearedCups);
  lodge->OnChangedTvChanel.Add(this, &Bear::OnChangedTvChanel);
  lodge->OnClickedAllTvChanels.Add(this, &Bear::OnClickedAllTvChanels);
  lodge->OnTurnOffTv.Add(this, &Bear::OnTurnOffTv);
  lodge->OnStartSleepState.Add(this, &Bear::OnStartSleepState);
  animator = GetComponent<Animator>();
  Play("ChessIdle");
}

void Bear::OnDestroy() { StopAllTasks(); }

void Bear::Play(const char* state) {
  if (animator) animator->Play(state);
}

void Bear::Trigger(const char* trigger) {
  if (animator) animator->SetTrigger(trigger);
}

// n is the board's tap count, starting at 1, so his third move comes at 6; the tiger's odd numbers
// fall through to default.
void Bear::OnPlayChess(int n) {
  switch (n) {
    case 2:
      Sound("bear_first_chess_move_sound");
      Play("FirstMove");
      break;
    case 4:
      Sound("bear_second_chess_move_sound");
      Play("SecondMove");
      break;
    case 6:
      Sound("bear_third_chess_move_sound");
      Play("ThirdMove");
      break;
    default:
      break;
  }
}

void Bear::OnTigerCupReaction() { Play("Cubok"); }

void Bear::OnShelfClicked() {
  StopBearIdle();
  Play("TV_Idle");
  // Holds him still at the start of "TV_Idle" while the cups are being cleaned. OnClearedCups must
  // set the speed back to 1, or the clip would never reach its end event and the TV part would not
  // begin.
  if (animator) animator->SetSpeed(0);
}

void Bear::OnClearedCups() {
  if (animator) animator->SetSpeed(1);
  Disagree = false;
}

void Bear::OnChangedTvChanel() {
  StopBearIdle();
  // Raised before it is sent, so the first change of channel sends 1. It is set ahead of the
  // trigger so that the transition can pick the reaction for the new channel.
  if (animator) animator->SetInteger("Channel", ++channels_seen_);
  Trigger("TV_Disagree");
  Disagree = true;
}

void Bear::OnClickedAllTvChanels() {
  // From the news on only his falling asleep makes the TV tappable again: a grumble that is
  // still waiting to re-arm it would let the child switch it off while he is awake.
  StopAllTasks();
  if (Lodge* lodge = Lodge::Instance()) lodge->IsReadyToTv = false;  // armed during the flick
  // A grumble that was triggered but not yet played would otherwise still be pending and could
  // compete with "TV_Agree".
  if (animator) animator->ResetTrigger("TV_Disagree");
  Disagree = false;
  Trigger("TV_Agree");
}

// Ends a waiting ActivateTvClick or EnabledTvClick, so neither can arm the TV after it has gone
// off.
void Bear::OnTurnOffTv() { StopAllTasks(); }

void Bear::OnStartSleepState() {
  if (TemperaryCup) TemperaryCup->SetActive(false);
  if (TemperaryCupMesh) TemperaryCupMesh->SetActive(true);
  Play("TV_Sleep_Loop");
}

void Bear::OnThirdMoveDoneAnimEvent() {
  Lodge* lodge = Lodge::Instance();
  if (!lodge) return;
  // The match is closed first, so whatever the reaction sets off finds it finished.
  lodge->FinishPlayChess();
  lodge->BearReaction();
}

void Bear::OnReactionAnimEvent() { Sound("bear_reaction_sound"); }
void Bear::OnBearCubokAnimEvent() { Sound("bear_cubok_sound"); }

void Bear::OnStartClearCupAnimEvent() {
  Sound("bear_cubok_clean_sound");
  if (TemperaryCup)
    if (auto* cup = TemperaryCup->GetComponent<Animator>()) cup->Play("Clear");
}

void Bear::OnClearCupAnimEvent() {
  if (Particle) Particle->SetActive(true);
}

void Bear::OnClearCupDoneAnimEvent() {
  Log::Info("OnClearCupDoneAnimEvent");
  if (TemperaryCupMesh)
    if (auto* renderer = TemperaryCupMesh->GetComponent<MeshRenderer>())
      renderer->Material = CupClearMaterial;
}

void Bear::OnCubokIdleStartAnimEvent() {
  // The handle is kept so that StopBearIdle can cut the sound short when he has to react.
  bear_Idle = AudioControllerBase::Play(std::vector<std::string>{"bear_cubok_idle_sound"}).Start();
}

void Bear::OnEndCubokIdleAnimEvent() { AudioControllerBase::PlayVoice("m-44"); }

void Bear::OnAgreeStartAnimEvent() {
  StopBearIdle();
  SoundPresets::PlayBearAgreeSound();
  if (Lodge* lodge = Lodge::Instance()) lodge->OnBearAgreeAnimCallback();
}

void Bear::OnStartTvIdleAnim() {
  // Stops the earlier sound before its handle is overwritten; after that it could no longer be
  // reached from here.
  StopBearIdle();
  OnCubokIdleStartAnimEvent();
}

void Bear::OnEndTvIdleAnim() {
  Lodge* lodge = Lodge::Instance();
  if (!lodge) return;
  lodge->BearLooksOnTv();
  // Read after BearLooksOnTv, so a change made by that call counts. With the TV on, Disagree picks
  // the grumble or the approval; with it off, he goes on to "GoAgree" and a voice line.
  if (lodge->IsTvOn) {
    Trigger(Disagree ? "TV_Disagree" : "TV_Agree");
  } else {
    Trigger("GoAgree");
    AudioControllerBase::PlayVoice("m-45");
  }
}

void Bear::OnStartTvDisagreeAnimEvent() { Sound("bear_tv_disagree_sound"); }

void Bear::OnEndTV_Disagree() {
  // randPharses holds four lines, so the index has to stay within 0 to 3; a change in the array's
  // size needs a new bound here.
  AudioControllerBase::PlayVoice(randPharses[static_cast<size_t>(Random::Range(0, 4))]);
  StartTask(ActivateTvClick());
}

Task Bear::ActivateTvClick() {
  // The news is checked after this wait, not before it, so news that came on in the meantime still
  // keeps the TV unarmed.
  co_await Seconds(kRearmDelay);
  Lodge* lodge = Lodge::Instance();
  // Once the news is on, only his falling asleep arms the TV (and after the switch-off nothing).
  if (lodge && !lodge->IsNewsOn()) lodge->IsReadyToTv = true;
}

void Bear::OnStartTvAgreeAnimEvent() { Sound("bear_agree_sound"); }

void Bear::OnSipAnimEvent() {
  if (TemperaryCup)
    if (auto* cup = TemperaryCup->GetComponent<Animator>()) cup->Play("Sip", true);
}

void Bear::OnEndTV_Agree() {
  Lodge* lodge = Lodge::Instance();
  // With the TV on, approval does not arm it: that is left to EnabledTvClick, once he is asleep.
  // With it off, his nod is what lets the child switch it on.
  if (!lodge || lodge->IsTvOn) return;
  lodge->IsReadyToTv = true;
  Play("TV_Idle");
}

void Bear::StartASleepAnimEvent() {
  // Handed to DelayedCallHandler instead of a task of his own; the callback captures nothing, so
  // it does not depend on the bear.
  DelayedCallHandler::Invoke([] { Sound("bear_asleep_sound"); }, kAsleepSoundDelay);
}

void Bear::EndASleepAnimEvent() { StartTask(EnabledTvClick()); }

// Counted from the end of the falling-asleep clip, "m-47" comes at 2 s and "m-48" at 4.5 s. The TV
// is armed at 2 s already, without waiting for the second line, so the child may act between the
// two.
Task Bear::EnabledTvClick() {
  co_await Seconds(kAsleepToTvOff);
  Lodge* lodge = Lodge::Instance();
  if (!lodge || lodge->IsTvSwitchedOff()) co_return;
  AudioControllerBase::PlayVoice("m-47");
  // "Switch off the TV" would be wrong once a quick child has done it.
  DelayedCallHandler::Invoke(
      [] {
        Lodge* now = Lodge::Instance();
        if (now && !now->IsTvSwitchedOff()) AudioControllerBase::PlayVoice("m-48");
      },
      kTvOffLinePause);
  lodge->IsReadyToTv = true;
  // Raised together with IsReadyToTv, which is also used for plain channel changes; this flag
  // marks that the tap may now switch the TV off.
  lodge->IsReadyToTurnOffTv = true;
}

void Tiger::OnCreate() {
  animator = GetComponent<Animator>();
  Lodge* lodge = Lodge::Instance();
  lodge->OnPlayChess.Add(this, &Tiger::OnPlayChess);
  lodge->OnBearReaction.Add(this, &Tiger::Reaction);
  lodge->OnStartSleepState.Add(this, &Tiger::OnStartSleepState);
  lodge->OnTurnOnTv.Add(this, &Tiger::OnTurnOnTv);
  lodge->OnTurnOffTv.Add(this, &Tiger::OnTurnOffTv);
  lodge->OnPlayedChess.Add(this, &Tiger::OnPlayedChess);
  lodge->OnClearedCups.Add(this, &Tiger::OnClearedCups);
}

void Tiger::OnPlayedChess() {
  Lodge* lodge = Lodge::Instance();
  if (watching_shelf_ || !lodge || !lodge->Shelf) return;
  // Stays set after the shelf has been pressed, so a repeated OnPlayedChess does not subscribe him
  // again.
  watching_shelf_ = true;
  lodge->Shelf->OnPointerDownEvent.Add(this, &Tiger::OnShelfPressed);
}

void Tiger::OnShelfPressed(PointerEventData&) {
  if (Lodge* lodge = Lodge::Instance(); lodge && lodge->Shelf)
    lodge->Shelf->OnPointerDownEvent.Remove(this, &Tiger::OnShelfPressed);
  if (animator) animator->SetTrigger("GoShelf");
}

void Tiger::OnClearedCups() {
  if (animator) animator->SetTrigger("CupsDone");
}

void Tiger::OnTurnOnTv() {
  if (animator) animator->SetTrigger("WatchTv");
}

void Tiger::OnTurnOffTv() {
  if (animator) animator->SetTrigger("Doze");
}

void Tiger::OnPlayChess(int n) {
  const char* sound = nullptr;
  const char* state = nullptr;
  switch (n) {
    case 1:
      sound = "tiger_chess_first_move", state = "FirstMove";
      break;
    case 3:
      sound = "tiger_chess_second_move", state = "SecondMove";
      break;
    case 5:
      sound = "tiger_chess_third_move", state = "ThirdMove";
      break;
    default:
      // Returns before the sound and state are used, as both are still null for the bear's moves.
      return;
  }
  Sound(sound);
  if (animator) animator->Play(state);
}

void Tiger::Reaction() {
  Sound("tiger_reaction_sound");
  if (animator) animator->Play("Reaction");
  // The piece plays its own clip alongside his. OnEndThirdMove has made it visible by then, and
  // OnEndReactionAnimEent hides it again.
  if (ChessInteract) ChessInteract->Play("Reaction");
}

void Tiger::OnStartSleepState() { GetObject().SetActive(false); }

void Tiger::OnEndThirdMove() {
  if (ChessInteract) ChessInteract->GetObject().SetActive(true);
}

void Tiger::OnThirdIdleStartAnimEvent() { Sound("third_idle_tiger_sound"); }

void Tiger::OnCupStartAnimEvent() {
  if (Cup) Cup->Play("Take");
  // Cues the bear, whose OnTigerCupReaction starts "Cubok", while the cup plays "Take".
  if (Lodge* lodge = Lodge::Instance()) lodge->TigerCupReaction();
}

void Tiger::OnEndReactionAnimEent() {
  if (ChessInteract) ChessInteract->GetObject().SetActive(false);
}

void Tiger::OnCupGoesAnimEvent() {
  if (Lodge* lodge = Lodge::Instance()) lodge->GoCameraToGlobalPos();
}

void Tiger::OnTigerStep() { Sound("hare_step"); }

}  // namespace engine
