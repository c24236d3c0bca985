/*
 * Turns one logical alpha into what the sprite, the lamp and the key light show. SetA, ChangeA,
 * FadeSetA and Flick first stop the running sequence, so two of them never compete, and their
 * values all pass through WriteA, which keeps the sprite and the lights in step.
 */
#include "game/scene/fade_camera_sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/engine.h"

namespace engine {
namespace {

constexpr float kCloseEnough = 0.01f;  // alpha units at which a fade ends

Ref<FadeCameraSprite>& Current() {
  static Ref<FadeCameraSprite> current;
  static const bool registered = (AddProcessReset([] { Current() = nullptr; }), true);
  (void)registered;
  return current;
}

}  // namespace

FadeCameraSprite* FadeCameraSprite::Instance() { return Current().Get(); }

void FadeCameraSprite::OnCreate() {
  renderer_ = GetComponent<SpriteRenderer>();
  // Adopts the sprite's own alpha without WriteA, so the look's light is untouched until the first
  // change.
  if (renderer_) alpha_ = renderer_->Colour.a;
  Current() = this;
}

void FadeCameraSprite::OnDestroy() { StopSequence(); }

void FadeCameraSprite::SetA(float a) {
  StopSequence();
  WriteA(a);
}

float FadeCameraSprite::GetA() const { return alpha_; }

void FadeCameraSprite::ChangeA(float a) {
  StopSequence();
  WriteA(GetA() - a);
}

void FadeCameraSprite::FadeSetA(float value, float speed) {
  StopSequence();
  sequence_ = StartTask(Fade(value, speed));
}

void FadeCameraSprite::Flick(float delay, float from, float to) {
  StopSequence();
  sequence_ = StartTask(Flicker(delay, from, to));
}

void FadeCameraSprite::StopSequence() {
  if (sequence_ != 0) StopTask(sequence_);
  sequence_ = 0;
}

void FadeCameraSprite::WriteA(float a) {
  alpha_ = a;
  if (renderer_) {
    float shown = a * Veil;
    // With Veil 0.4 and CurtainFrom 0.8, alpha 0.9 starts at 0.36, is half closed, and shows 0.36
    // + (0.9 - 0.36) x 0.5 = 0.63.
    if (CurtainFrom < 1 && a > CurtainFrom) {
      const float closed = std::clamp((a - CurtainFrom) / (1 - CurtainFrom), 0.0f, 1.0f);
      shown += (std::fmin(a, 1.0f) - shown) * closed;
    }
    renderer_->Colour.a = shown;
  }
  SceneLook* look = Look.Get();
  if (!look) return;
  // Later writes scale these saved values; scaling the look's current light would compound with
  // every write.
  if (!lit_taken_) {
    lit_taken_ = true;
    lamp_lit_ = look->LampIntensity;
    key_lit_ = look->KeyColour;
  }
  const float left = std::clamp(1 - a, 0.0f, 1.0f);
  look->LampIntensity = lamp_lit_ * left;
  look->KeyColour = key_lit_ * left;
}

Task FadeCameraSprite::Fade(float value, float speed) {
  // At speed 2 and 0.1 s a frame, a fade from 1 to 0 goes 0.8, 0.64 and so on; it is not snapped
  // to the target at the end.
  while (std::fabs(GetA() - value) > kCloseEnough) {
    const float a = GetA();
    WriteA(a + (value - a) * std::fmin(1.0f, speed * Time::Delta()));
    co_await NextFrame();
  }
}

Task FadeCameraSprite::Flicker(float delay, float from, float to) {
  while (true) {
    co_await Seconds(delay);
    WriteA(Random::Range(from, to));
  }
}

}  // namespace engine
