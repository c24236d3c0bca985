/*
 * Runs the map scene: it starts one of two music tracks, restarts a star effect at intervals,
 * moves the view with the device's tilt and looks up the tutorial's scene. Stars() waits first,
 * then records the starting position and acceleration and sets _enable; until then OnUpdate() only
 * reports presses. From then on FollowTilt() shifts _nextPosition and OnUpdate() eases the view
 * towards it.
 */
#include "game/map/locations_scene_manager.h"

#include <algorithm>

#include "content/sound/audio_controller.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "game/progress/game_settings_custom.h"

namespace engine {
namespace {

Ref<LocationsSceneManager>& Current() {
  static Ref<LocationsSceneManager> current;
  // The comma expression gives true, so initialising this static registers the reset once, however
  // often Current() is called.
  static const bool registered = (AddProcessReset([] { Current() = nullptr; }), true);
  (void)registered;
  return current;
}

// Tilt changes, in acceleration units, that move the view's target, and the distance they move it.
constexpr float kRiseY = 0.02f, kScaleY = 1.5f;
constexpr float kFallX = 0.015f, kRiseX = 0.15f, kScaleX = 2.5f;
constexpr float kBound = 0.6f;  // the view's extent either way, metres

}  // namespace

LocationsSceneManager* LocationsSceneManager::Instance() { return Current().Get(); }

void LocationsSceneManager::OnCreate() { Current() = this; }

void LocationsSceneManager::OnStart() {
  const char* track = Random::Range(0, 2) == 0 ? "GlobalMap_Background_1" : "GlobalMap_Background_2";
  music = AudioController::Play(std::vector<std::string>{track})
              .Volume(kMusicVolume)
              .Group(static_cast<int>(StreamGroup::MUSIC))
              .AllowDuplicate(false)
              .Loop(true)
              .Start();
  StartTask(Stars());
  GetTransform().SetPosition(kViewpoint);
  _enable = false;
}

Task LocationsSceneManager::Stars() {
  co_await Seconds(Random::Range(2.0f, 5.0f));
  // Taken after the wait, so that tilt is measured from how the device is held at this moment.
  // Both values must be set before _enable lets OnUpdate() use them.
  _nextPosition = GetTransform().Position();
  _accelerationStartPos = Input::Get().Acceleration();
  _enable = true;
  while (true) {
    constexpr float kRightAbove = 5;
    Object* star = Random::Range(0.0f, 10.0f) > kRightAbove ? RightParticle.Get() : LeftParticle.Get();
    if (star) {
      star->SetActive(false);
      star->SetActive(true);  // restarts its effect
    }
    co_await Seconds(Random::Range(5.0f, 8.0f));
  }
}

void LocationsSceneManager::OnUpdate() {
  const Input& input = Input::Get();
  const Input::Pointer* primary = input.Primary();
  if (input.KeyDown(platform::Key::Space) || (primary && primary->pressed)) OnRestartTutorialTimer();
  if (!_enable) return;
  FollowTilt(input.Acceleration());
  const glm::vec3 position = GetTransform().Position();
  // The cap keeps a long frame from overshooting: at a smoothness of 1, a delta of 0.5 covers half
  // the remaining way, and a delta of 2 lands on the target.
  const float t = std::min(1.0f, Time::Delta() * _accelSmoothness);
  GetTransform().SetPosition(position + (_nextPosition - position) * t);
}

void LocationsSceneManager::FollowTilt(glm::vec3 tilt) {
  const glm::vec3 position = GetTransform().Position();
  float sy = _accelerationStartPos.y;
  if (sy != tilt.y) {
    // With a reference of 0.10 and a tilt of 0.06 the change is 0.04, above 0.02, so the target
    // rises by 0.04 * 1.5 = 0.06 and the reference becomes 0.06. A smaller change leaves the
    // reference alone, so a slow tilt adds up until it passes the threshold.
    if (sy - tilt.y > kRiseY && position.y < kBound) {
      _nextPosition.y += (sy - tilt.y) * kScaleY;
      // Updating sy too makes the difference zero, so the opposite branch below cannot fire in the
      // same call.
      sy = _accelerationStartPos.y = tilt.y;
    }
    if (sy - tilt.y < -kRiseY && position.y > -kBound) {
      _nextPosition.y += (tilt.y - sy) * -kScaleY;
      _accelerationStartPos.y = tilt.y;
    }
  }
  float sx = _accelerationStartPos.x;
  if (sx != tilt.x) {
    if (sx - tilt.x > kFallX && position.x < kBound) {
      _nextPosition.x += (sx - tilt.x) * kScaleX;
      sx = _accelerationStartPos.x = tilt.x;
    }
    if (sx - tilt.x < -kRiseX && position.x > -kBound) {
      _nextPosition.x += (tilt.x - sx) * -kScaleX;
      _accelerationStartPos.x = tilt.x;
    }
  }
}

audio::Scene LocationsSceneManager::GetCurrentTutorialScene() const {
  const int step = GameSettingsCustom::GetCurrentTutorialStep();
  // Tested before indexing, as operator[] does not check its range. With the default six entries,
  // step 5 gives UAZ_Salon and step 6 gives General.
  if (step < 0 || step >= static_cast<int>(TutorialSceneQueue.size())) return audio::Scene::General;
  return TutorialSceneQueue[step];
}

void LocationsSceneManager::ReviewTutorialStep() {
  // The step moves before the event fires, so a listener that asks for the tutorial scene is
  // answered from the new step.
  GameSettingsCustom::SetNextTutorialStep();
  OnReviewTutorialState();
}

void LocationsSceneManager::SetMusicVolume(float vol) {
  if (music.IsPlaying()) music.Volume(vol);
}

}  // namespace engine
