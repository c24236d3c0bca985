/*
 * Drives two props of the hollow that answer to touch. The lamp takes its cues from the story
 * script: cleaned photos start its reminder, and an allowed tap puts it out and reports back
 * through TurnOffLight. The glow pulse hears the touch through its own handler and swells light
 * and halo from stored rest values. The calendar stands apart from the story, tearing off a page
 * at a tap until the whole thing drops.
 */
#include "locations/van_hollow/hollow/lamp_and_calendar.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/sound/audio_controller.h"
#include "content/sound/audio_controller_base.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene_file.h"
#include "framework/services/delayed_call_handler.h"
#include "game/core/game_scene_manager.h"
#include "locations/van_hollow/hollow/hollow_story.h"

namespace engine {

namespace {
using Hollow = SceneSquirrelHollowManager;
using Lamp = InteractiveObject_SquirrelsLamp;
using Calendar = InteractiveObject_Calendar;

void Sound(const std::string& name) { AudioController::PlaySound(name, StreamGroup::FX, 1, false); }
}  // namespace

// ---- Lamp ----

void Lamp::OnCreate() {
  GameSceneManager::ControlStateUpdated().Add(this, &Lamp::OnControlStateUpdated);
  // The hollow must have woken before this runs. Otherwise the lamp misses both events, and so
  // neither reminds nor goes dark on a revisit.
  if (Hollow* hollow = Hollow::Instance()) {
    hollow->OnAllPhotoCleared.Add(this, &Lamp::OnAllPhotoCleared);
    hollow->OnStartSleepState.Add(this, &Lamp::OnStartSleepState);
  }
}

void Lamp::OnStart() {
  _clickableComponent = GetComponent<ClickableComponent>();
  if (ClickableComponent* click = _clickableComponent.Get()) {
    click->Init();
    click->OnPointerDownEvent.Add(this, &Lamp::OnPointerDown);
  }
}

void Lamp::OnDestroy() {
  StopAllTasks();
  GameSceneManager::ControlStateUpdated().Remove(this, &Lamp::OnControlStateUpdated);
  if (ClickableComponent* click = _clickableComponent.Get())
    click->OnPointerDownEvent.Remove(this, &Lamp::OnPointerDown);
}

void Lamp::OnAllPhotoCleared() { StartTask(Remind()); }

// Waits a fresh random time before each nudge, the first included, and goes on until PutOut stops
// it.
Task Lamp::Remind() {
  for (;;) {
    co_await Seconds(Random::Range(kRemindFrom, kRemindTo));
    if (TweenAnimation* tween = anim.Get()) tween->Restart();
  }
}

void Lamp::PutOut() {
  StopAllTasks();
  if (TweenAnimation* tween = anim.Get()) {
    tween->Pause();
    // Pausing can catch the tween in mid-swing, so the scale is set back to its normal size.
    tween->GetTransform().SetLocalScale({1, 1, 1});
  }
  ControllEnabled = false;
}

void Lamp::OnPointerDown(PointerEventData&) {
  Hollow* hollow = Hollow::Instance();
  // Until the bucket is full, the photos are clean and the second squirrel sleeps, the tap is
  // dropped here and changes nothing.
  if (!ControllEnabled || !hollow || !hollow->CanTurnOffLights()) return;
  // Turns the lamp's control off before the story hears of the tap, so a further tap is not
  // counted again.
  PutOut();
  hollow->TurnOffLight();
  Sound("TurnOffLightings");
  if (Object* light = MLight.Get()) light->SetActive(false);
  GetObject().SetActive(false);
}

// Reaches the same dark end without a sound and without TurnOffLight, so a revisit does not run
// the story's ending again.
void Lamp::OnStartSleepState() {
  PutOut();
  if (Object* light = MLight.Get()) light->SetActive(false);
  GetObject().SetActive(false);
}

// ---- The lamp's glow at a touch ----

void LampGlowPulse::OnStart() {
  // The rest values are read once, before any pulse. Set works from them and not from the current
  // glow, so repeated touches do not add up.
  if (PointLightSource* light = Light.Get()) intensity_ = light->Intensity;
  if (Object* halo = Halo.Get()) halo_scale_ = halo->GetTransform().LocalScale();
  click_ = GetComponent<ClickableComponent>();
  if (ClickableComponent* click = click_.Get())
    click->OnPointerDownEvent.Add(this, &LampGlowPulse::OnPointerDown);
}

void LampGlowPulse::OnDestroy() {
  StopAllTasks();
  if (ClickableComponent* click = click_.Get())
    click->OnPointerDownEvent.Remove(this, &LampGlowPulse::OnPointerDown);
}

void LampGlowPulse::OnPointerDown(PointerEventData&) {
  // The touch that puts the lamp out has hidden it already: there is nothing left to glow.
  if (!GetObject().ActiveInHierarchy()) return;
  if (ParticleEmitter* sparks = Sparks.Get()) {
    if (!sparks->GetObject().ActiveSelf())
      sparks->GetObject().SetActive(true);  // shown, it starts afresh
    else
      sparks->Play();
  }
  // Ends a pulse still under way, so two never write the light in the same frame; the new one
  // starts from rest.
  StopAllTasks();
  StartTask(Pulse());
}

// A swell of 0 is rest and 1 is the peak. With a Boost of 0.5, a light of 2 peaks at 2 * 1.5 = 3.
void LampGlowPulse::Set(float swell) {
  if (PointLightSource* light = Light.Get()) light->Intensity = intensity_ * (1 + Boost * swell);
  if (Object* halo = Halo.Get()) halo->GetTransform().SetLocalScale(halo_scale_ * (1 + Boost * swell));
}

Task LampGlowPulse::Pulse() {
  pulsing_ = true;
  for (float t = 0; t < Duration; t += Time::Delta()) {
    // Up quickly, then easing back down over the rest.
    const float rise = std::fmin(kRise, Duration / 2);
    // Falls from 1 to 0 after the rise, and squaring makes the end gentle. For a Duration of 1 and
    // a rise of 0.2, t = 0.6 gives 0.5 and a swell of 0.25. Since the rise is at most half of
    // Duration, the divisor stays above zero.
    const float down = 1 - (t - rise) / (Duration - rise);
    Set(t < rise ? t / rise : down * down);
    co_await NextFrame();
  }
  // The last frame seldom lands on the exact end, so the rest values are put back here.
  Set(0);
  pulsing_ = false;
}

// ---- Calendar ----

void Calendar::OnCreate() {
  _clickableComponent = GetComponent<ClickableComponent>();
  if (ClickableComponent* click = _clickableComponent.Get())
    click->OnPointerDownEvent.Add(this, &Calendar::OnPointerDown);
  // Hangs a page at once, so that the first tap has one to tear off.
  SpawnPage();
}

void Calendar::OnDestroy() {
  if (ClickableComponent* click = _clickableComponent.Get())
    click->OnPointerDownEvent.Remove(this, &Calendar::OnPointerDown);
  StopAllTasks();
}

// A page number outside the list gives white, so there may be more taps than colours.
Color Calendar::Page(int page) const {
  if (page < 0 || page >= static_cast<int>(PagesTextures.size())) return Color(1, 1, 1, 1);
  return PagesTextures[page];
}

// Tints the new page by the current tap count, the same number that ShowOnCalendar was given at
// the tap, so both match. The torn page is no longer tracked once the new one takes its place.
void Calendar::SpawnPage() {
  const Object* prefab = PagePrefab.Get();
  if (!prefab) return;
  Object* page = Instantiate(*prefab, nullptr, false, GetObject().GetScene());
  if (const Object* spawn = PageSpawnPoint.Get()) {
    page->GetTransform().SetPosition(spawn->GetTransform().Position());
    page->GetTransform().SetRotation(spawn->GetTransform().Rotation());
  }
  page->SetActive(true);
  if (MeshRenderer* renderer = page->GetComponentInChildren<MeshRenderer>(true)) {
    const Color c = Page(_tapAmmount);
    renderer->Material.SetColour("tint", {c.r, c.g, c.b, c.a});
  }
  _currentPage = page;
}

void Calendar::ShowOnCalendar(int page) {
  if (MeshRenderer* renderer = CalendarRenderer.Get()) {
    const Color c = Page(page);
    renderer->Material.SetColour("tint", {c.r, c.g, c.b, c.a});
  }
}

void Calendar::OnPointerDown(PointerEventData&) {
  if (!ControllEnabled || !_canIntsPages) return;
  StartInteract();
  StartTask(Debounce());
}

Task Calendar::Debounce() {
  _canIntsPages = false;
  co_await Seconds(kDebounce);
  _canIntsPages = true;
}

void Calendar::StartInteract() {
  ++_tapAmmount;
  AudioControllerBase::Play(std::vector<std::string>{"Calendar_list_pullout", "SMEH_01"})
      .Group(static_cast<int>(StreamGroup::FX))
      .Volume(1)
      .Intervals({kTearPause, kTearPause})
      .Start();
  if (Object* page = _currentPage.Get())
    if (Animator* fall = page->GetComponent<Animator>()) fall->Play("Fall");
  // With a TouchCountForSuccess of 3, taps one and two bring a new page; the third shows page 0,
  // ends the control and lets the calendar fall.
  if (_tapAmmount < TouchCountForSuccess) {
    ShowOnCalendar(_tapAmmount);
    StartTask(NextPageLater());
    return;
  }
  ShowOnCalendar(0);
  ControllEnabled = false;
  StartTask(FallLater());
}

Task Calendar::NextPageLater() {
  co_await Seconds(kNextPage);
  SpawnPage();
}

Task Calendar::FallLater() {
  co_await Seconds(kFallDelay);
  // The delayed call gets its own copy of the name, so it does not need the calendar to be there
  // when it runs.
  const std::string drop = CalendarDropdown;
  DelayedCallHandler::Invoke([drop] { Sound(drop); }, kDropSoundDelay);
  if (Animator* own = GetComponent<Animator>()) own->Play("Fall");
  if (Animator* shadow = Shadow.Get()) shadow->Play("KalendarFalling");
}

}  // namespace engine
