/*
 * Lets one tap handler do two jobs, told apart by _isOn: the first accepted tap has the candles
 * lit, and later ones put out the flames. _enabled closes the handler between the two, until the
 * story script raises OnReadyTurnOffLight.
 */
#include "locations/bear_house/bedtime/candlestick.h"

#include "game/scene/fade_camera_sprite.h"
#include "locations/bear_house/bedtime/bedtime_story.h"

namespace engine {

namespace {
using Sleep = SceneManager_GrumokHouse_FirstFlour_Sleeep;
using Candlestick = InteractiveObject_Candlestick;
}  // namespace

void Candlestick::OnStart() {
  anim = GetComponent<TweenAnimation>();
  Sleep* sleep = Sleep::Instance();
  if (!sleep) return;
  sleep->OnReadyTurnOffLight.Add(this, &Candlestick::OnReadyTurnOffLight);
  sleep->OnEndWakeUp.Add(this, &Candlestick::OnEndWakeUp);
  sleep->OnStart1Step.Add(this, &Candlestick::OnStart1Step);
}

void Candlestick::OnEndWakeUp() { StartTask(HelpRemind()); }

Task Candlestick::HelpRemind() {
  co_await Seconds(kPulseWait);
  // Set ahead of the endless loop, so taps count from the first pulse on.
  _enabled = true;
  for (;;) {
    if (anim) anim->Restart();
    co_await Seconds(kPulseWait);
  }
}

void Candlestick::OnStart1Step() {
  if (target) GetTransform().SetPosition(target->GetTransform().Position());
}

void Candlestick::OnPointerDown(PointerEventData&) {
  if (!_enabled) return;
  Sleep* sleep = Sleep::Instance();
  if (!_isOn) {
    _isOn = true;
    StopAllTasks();
    _enabled = false;
    // Pausing can freeze the pulse midway, so the scale is set back to 1.
    if (anim) anim->Pause();
    GetTransform().SetLocalScale(glm::vec3(1));
    if (sleep) sleep->OnClickCandles();
    return;
  }
  if (Torch.empty()) return;
  // Counted before the erase. With three flames, taps 1 and 2 see 3 and 2 and darken the room, and
  // tap 3 sees 1 and ends the evening.
  size_t left = Torch.size();
  if (Torch.front()) Torch.front()->SetActive(false);
  Torch.erase(Torch.begin());
  if (left >= 2) {
    if (FadeCameraSprite* darkness = FadeCameraSprite::Instance())
      darkness->FadeSetA(darkness->GetA() + kDarkerByFlame, kDarkenSpeed);
    return;
  }
  _enabled = false;
  if (sleep) sleep->TurnOffLightDone();
}

}  // namespace engine
