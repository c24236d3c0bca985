/*
 * Turns the girl's clip events into steps of the upper floor's script and into voice lines and
 * sounds. Taps work as a gate: the end of a bed-idle loop opens it, and an accepted press closes
 * it and asks the script for a jump. When the script raises OnPirtaClickDone, the girl and the bed
 * each set a flag of their own and wait for a later clip event to play the fright.
 */
#include "locations/bear_house/upper_floor/upper_floor_girl.h"

#include <string>
#include <vector>

#include "content/sound/audio_controller.h"
#include "content/sound/audio_controller_base.h"
#include "framework/services/delayed_call_handler.h"
#include "locations/bear_house/upper_floor/upper_floor_story.h"

namespace engine {

namespace {
using UpperFloor = SceneManager_GrumokHouse_SecondFlour_BeforeSleep;
using Girl = GameCharacter_Pirta_SecondFlour;
}  // namespace

void Girl::OnStart() {
  if (UpperFloor* floor = UpperFloor::Instance()) floor->OnPirtaClickDone.Add(this, &Girl::OnClickDone);
  click_ = GetComponent<ClickableComponent>();
  if (click_) click_->OnPointerDownEvent.Add(this, &Girl::OnPress);
}

void Girl::OnDestroy() {
  if (click_) click_->OnPointerDownEvent.Remove(this, &Girl::OnPress);
}

void Girl::OnPress(PointerEventData&) {
  // One loop gives one jump: a second tap finds the gate closed until OnEndBedIdleAnimEvent. Idle
  // loops still open it after the last jump, so isReadyScared has to block the press as well.
  if (!enableToClick || isReadyScared) return;
  enableToClick = false;
  if (UpperFloor* floor = UpperFloor::Instance()) floor->SetNextPirtaClick();
}

void Girl::OnPirtaVoiceAnimEvent() { AudioControllerBase::PlayVoice("m-49"); }

void Girl::ShowPainting() {
  if (Paper) Paper->SetActive(true);
  if (DrawingPaper) DrawingPaper->SetActive(false);
}

void Girl::OnZhivopisStartAnimEvent() {
  ShowPainting();
  AudioController::PlaySound(std::vector<std::string>{"m-50", "m-51"}, StreamGroup::VOICE, 0, 1, false);
}

void Girl::OnStartBedIdleAnimEvent() {
  // Idle loops between the jumps pass here too and must not start the fright.
  if (!isReadyScared) return;
  if (auto* animator = GetComponent<Animator>()) animator->SetTrigger("Scared");
  if (UpperFloor* floor = UpperFloor::Instance()) floor->CameraFlashReaction();
}

void Girl::OnJumpAnimEvent(float value) {
  // The last jump is judged here, during the jump itself, not at the tap. The clip's value is the
  // volume of the creak that follows.
  if (UpperFloor* floor = UpperFloor::Instance()) floor->CheckJumpCount();
  AudioController::PlaySound("bedJump", StreamGroup::FX, value, false);
}

void Girl::OnBeforeScaredAnimEvent() {
  if (UpperFloor* floor = UpperFloor::Instance()) floor->StartLightning();
  AudioController::PlaySound("thunder", StreamGroup::FX, 1, false);
}

void Girl::OnStartScaredAnimEvent() {
  AudioControllerBase::PlayVoice("m-53");
  if (UpperFloor* floor = UpperFloor::Instance()) floor->TurnOffMainLight();
}

void Girl::OnScaredAnimEvent() {
  // Scene-bound and on scaled time: a line still waiting when the scene goes is dropped with it.
  DelayedCallHandler::Invoke([] { AudioControllerBase::PlayVoice("m-54"); }, kScaredLineDelay);
}

void Girl::OnEndScaredAnimEvent() {
  if (UpperFloor* floor = UpperFloor::Instance()) floor->EndLight();
}

void Girl::OnEndPirtaRunAnimEvent() {
  if (UpperFloor* floor = UpperFloor::Instance()) floor->EndPirtaRun();
}

void Girl::OnOpenDoorAnimEvent() {
  if (Door) Door->Play("Open");
}

void InteractiveObject_Bed::OnStart() {
  anim = GetComponent<Animator>();
  if (UpperFloor* floor = UpperFloor::Instance())
    floor->OnPirtaClickDone.Add(this, &InteractiveObject_Bed::OnClickDone);
}

void InteractiveObject_Bed::OnBedJumpAnimEvent() {
  // Jumps before OnPirtaClickDone leave the flag down, so the bed's event does nothing then.
  if (scared && anim) anim->SetTrigger("Scared");
}

}  // namespace engine
