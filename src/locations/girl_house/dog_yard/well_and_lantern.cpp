/*
 * Runs the two things the child taps in the dog's yard, each as a chain of yard event, tap and
 * report back to the yard. Both components subscribe to the yard at start and wait for its event
 * before they take taps. The lantern hooks a tap handler for each request and unhooks it on the
 * tap. The well keeps one handler until its last tap and branches on `state`: a tap closes
 * `isClickable`, and an event from the animation clip opens it again, in some cases moving `state`
 * on too. Reminder tasks run alongside and end through StopAllTasks.
 */
#include "locations/girl_house/dog_yard/well_and_lantern.h"

#include "content/sound/audio_controller.h"
#include "content/sound/audio_controller_base.h"
#include "engine/core/random.h"
#include "game/input/clickable_component.h"
#include "game/scene/fade_camera_sprite.h"
#include "locations/girl_house/dog_yard/dog_yard_story.h"
#include "locations/girl_house/dog_yard/yard_camera.h"

namespace engine {

namespace {
using Yard = SceneManager_PirtaHome_Dog;
using Lamp = InteractiveObject_Lamp;
using Well = InteractiveObject_Well;

constexpr float kLightsOutSpeed = 1.5f;  // the darkness's speed as the lantern goes out

void Sound(const char* name) { AudioController::PlaySound(name, StreamGroup::FX, 1, false); }
void Say(const char* name) { AudioControllerBase::PlayVoice(name, 1, false); }
// An unset reference is skipped, so an object left out of the scene costs only its own effect.
void Show(const Ref<Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}
}  // namespace

ClickableComponent* Lamp::Click() const { return GetComponent<ClickableComponent>(); }

void Lamp::OnStart() {
  if (Yard* yard = Yard::instance()) {
    yard->OnWaitTurnOnLight.Add(this, &Lamp::OnWaitTurnOnLight);
    yard->OnWaitTurnOffLight.Add(this, &Lamp::OnWaitTurnOffLight);
  }
}

void Lamp::OnWaitTurnOnLight() {
  if (ClickableComponent* click = Click()) click->OnPointerDownEvent.Add(this, &Lamp::OnLightTap);
  StartTask(Flicker());
  StartTask(RemindFinger());
}

// Both lights follow one random draw, so they flare and dim together: a draw of 4 gives FlickLight
// 4 and HaloLight 0.4. The loop has no end of its own and runs until StopAllTasks.
Task Lamp::Flicker() {
  for (;;) {
    co_await Seconds(Random::Range(kFlickFrom, kFlickTo));
    float intensity = Random::Range(kIntensityFrom, kIntensityTo);
    if (FlickLight) FlickLight->Intensity = intensity;
    if (HaloLight) HaloLight->Intensity = intensity * kHaloShare;
  }
}

Task Lamp::RemindFinger() {
  co_await Seconds(kFingerDelay);
  Show(TutorialFinger, true);
}

void Lamp::OnLightTap(PointerEventData&) {
  Show(TutorialFinger, false);
  // Ends the flicker and also the finger's delay: after a tap within the first 5 seconds, the
  // finger would otherwise still pop up over a lit lantern.
  StopAllTasks();
  Show(LanternLight, true);
  if (ClickableComponent* click = Click()) click->OnPointerDownEvent.Remove(this, &Lamp::OnLightTap);
  Sound("click_sound");
  Sound("complete_sound");
  if (Yard* yard = Yard::instance()) yard->ClickOnLamp();
}

void Lamp::OnWaitTurnOffLight() {
  if (ClickableComponent* click = Click()) click->OnPointerDownEvent.Add(this, &Lamp::OnOffTap);
}

void Lamp::OnOffTap(PointerEventData&) {
  if (ClickableComponent* click = Click()) click->OnPointerDownEvent.Remove(this, &Lamp::OnOffTap);
  Sound("click_sound");
  Sound("complete_sound");
  Show(LanternLight, false);
  // The lantern's warm pool goes with its flame, and the yard falls to the moon's blue.
  if (FadeCameraSprite* darkness = FadeCameraSprite::Instance()) darkness->FadeSetA(1, kLightsOutSpeed);
  if (Yard* yard = Yard::instance()) yard->SwitchOffLamp();
}

void Well::OnStart() {
  if (Yard* yard = Yard::instance()) yard->OnWaitClickWell.Add(this, &Well::OnWaitClickWell);
  animator = GetComponent<Animator>();
}

void Well::OnWaitClickWell() {
  StartTask(RemindWell());
  isClickable = true;
  if (auto* click = GetComponent<ClickableComponent>()) {
    click->OnPointerDownEvent.Add(this, &Well::OnPointerDown);
    click->OnPointerUpEvent.Add(this, &Well::OnPointerUp);
  }
}

void Well::OnPointerDown(PointerEventData&) {
  // The gate for every state: a tap while a clip is still playing its part is dropped, and the
  // clip's own event lets the next one in.
  if (!isClickable) return;
  isClickable = false;
  Sound("click_sound");
  Yard* yard = Yard::instance();
  switch (state) {
    // `state` stays First here; OnStopFallingAnimEvent moves it on to Spin.
    case WellState::First:
      StopAllTasks();
      Show(FirstTutorialFinger, false);
      if (animator) animator->Play("Part_1", true);
      Sound("vidro_click");
      if (yard) yard->CameraToBucket();
      break;
    // The clip stands frozen at speed 0, so the tap lets it run to the next crank stop, where
    // OnSpinAnimEvent freezes it again. The spin reminder is left running, so the finger can come
    // back between turns.
    case WellState::Spin:
      Show(TurnTutorialFinger, false);
      if (animator) animator->SetSpeed(1);
      Sound("well_spin");
      break;
    case WellState::End:
      if (animator) animator->Play("Part3", true);
      Show(TurnTutorialFinger, false);
      if (yard && yard->CameraAnim) yard->CameraAnim->SetTrigger("VidroDown");
      StopAllTasks();
      break;
    case WellState::Filling:
      Show(FirstTutorialFinger, false);
      // With `kPours` at 3, taps 1 to 3 each pour and hand their number to the yard; tap 4 takes
      // the other branch and ends the well.
      ++currentClick;
      if (currentClick <= kPours) {
        if (animator) animator->SetTrigger("Filling");
        if (yard) yard->StartDrinking(currentClick);
      } else {
        StopAllTasks();
        if (auto* click = GetComponent<ClickableComponent>()) {
          click->OnPointerDownEvent.Remove(this, &Well::OnPointerDown);
          click->OnPointerUpEvent.Remove(this, &Well::OnPointerUp);
        }
        if (yard) yard->EndInteractWithWell();
        Show(Vidro, false);
      }
      break;
  }
}

void Well::Play_M_98() { Say("m-98"); }
void Well::Play_M_100() { Say("m-100"); }
void Well::OnStartFallingAnimEvent() { Sound("vedro_falling_down"); }
void Well::OnWellWaterFallAnimEvent() { Sound("vedro_down"); }

void Well::OnStopFallingAnimEvent() {
  if (animator) animator->SetSpeed(0);
  isClickable = true;
  StartTask(RemindSpinWell());
  state = WellState::Spin;
}

// `state` is left at Spin, so turns repeat until the clip fires OnEndFirstAnimEvent.
void Well::OnSpinAnimEvent() {
  if (animator) animator->SetSpeed(0);
  isClickable = true;
}

void Well::OnEndMovingUpVedroAnimEvent() { Sound("vedro_stop_moving_up"); }

void Well::OnEndFirstAnimEvent() {
  state = WellState::End;
  isClickable = true;
}

void Well::OnVedroOutAnimEvent() { Sound("vidro_out"); }
void Well::OnWellEndWaterAnimEvent() { Sound("well_end_water"); }

void Well::OnEndSideAnimEvent() {
  // Stopping must come before starting, or the new reminder would be ended as well.
  StopAllTasks();
  StartTask(RemindFilling());
  isClickable = true;
  state = WellState::Filling;
  currentClick = 0;
}

void Well::OnEndFillingAnimEvent() { isClickable = true; }

// Hiding first makes the effect start over, since showing an object that is already active would
// change nothing.
void Well::OnStartFillingWaterAnimEvent() {
  Show(WaterParticle, false);
  Show(WaterParticle, true);
}

Task Well::RemindWell() {
  Say("m-98");
  co_await Seconds(Random::Range(kRemindFrom, kRemindTo));
  Show(FirstTutorialFinger, true);
  Say("m-98");
  for (;;) {
    co_await Seconds(Random::Range(kRemindFrom, kRemindTo));
    Say("m-98");
  }
}

Task Well::RemindSpinWell() {
  Say("m-99");
  co_await Seconds(kFirstFingerWait);
  for (;;) {
    Show(TurnTutorialFinger, true);
    Say("m-77");
    co_await Seconds(Random::Range(kRemindFrom, kRemindTo));
    Say("m-99");
    co_await Seconds(Random::Range(kRemindFrom, kRemindTo));
  }
}

Task Well::RemindFilling() {
  Say("m-100");
  co_await Seconds(kFirstFingerWait);
  Show(FirstTutorialFinger, true);
  Say("m-100");
  // The finger returns on even rounds only: round 1 just speaks, round 2 shows it and speaks. A
  // pouring tap hides it, and it then stays away until the next even round.
  for (int i = 1;; ++i) {
    co_await Seconds(Random::Range(kRemindFrom, kRemindTo));
    if (i % 2 == 0) Show(FirstTutorialFinger, true);
    Say("m-100");
  }
}

}  // namespace engine
