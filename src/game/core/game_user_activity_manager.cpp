/*
 * Turns the primary pointer's movement and press state into active and idle time. OnStart takes
 * the first reference position; OnUpdate compares against it, advances one streak, zeroes the
 * other and then fires the events.
 */
#include "game/core/game_user_activity_manager.h"

#include <glm/geometric.hpp>

#include "engine/application.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace engine {

namespace {

// A squared distance, compared with a dot product to avoid a square root: 1e-10 stands for a move
// of 1e-5.
constexpr float kSamePointSquared = 1e-10f;
constexpr int kNeverSleep = 0;
constexpr int kSystemSleep = -1;

void SetSleepTimeout(int seconds) {
  if (Application::HasPlatform()) Application::GetPlatform().GetDevice().SetSleepTimeout(seconds);
}

}  // namespace

bool GameUserActivityManager::MouseUse() const {
  const Input::Pointer* pointer = Input::Get().Primary();
  return pointer && pointer->down;
}

bool GameUserActivityManager::CheckTouchesUse() const { return !Input::Get().Pointers().empty(); }

void GameUserActivityManager::OnCreate() {
  World::Get().KeepAcrossScenes(GetObject());
  Application::Quitting().Add(this, &GameUserActivityManager::OnQuitting);
}

void GameUserActivityManager::OnStart() {
  if (const Input::Pointer* pointer = Input::Get().Primary()) prev_mouse_pos_ = pointer->position;
  if (!ScreenSlipActive) SetSleepTimeout(kNeverSleep);
}

void GameUserActivityManager::OnDestroy() {
  Application::Quitting().Remove(this, &GameUserActivityManager::OnQuitting);
}

void GameUserActivityManager::OnQuitting() { SetSleepTimeout(kSystemSleep); }

void GameUserActivityManager::OnUpdate() {
  const float dt = Time::Delta();
  TotalSesionUserActivityTime += dt;
  const Input::Pointer* pointer = Input::Get().Primary();
  bool input = false;
  if (pointer) {
    const glm::vec2 moved = pointer->position - prev_mouse_pos_;
    if (glm::dot(moved, moved) >= kSamePointSquared) {
      // The reference moves only once the threshold is reached, so a slow drift adds up until it
      // counts as input.
      prev_mouse_pos_ = pointer->position;
      input = true;
    } else {
      // A pointer held still still counts as activity while it is down.
      input = pointer->down;
    }
  }
  if (input) {
    UserNotActiveTime = 0;
    UserActiveTime += dt;
    PlayerActive(true);
  } else {
    UserActiveTime = 0;
    UserNotActiveTime += dt;
    PlayerActive(false);
    // The comparison is strict. With a limit of 10 and frames of 0.5 seconds, the twentieth idle
    // frame reaches 10 and does nothing; the twenty-first reaches 10.5 and fires. Without
    // listeners the clock is not restarted and keeps growing.
    if (UserNotActiveTime > UserNotActivityTimeLoop && !NotActiveTimeLoop.Empty()) {
      UserNotActiveTime = 0;
      NotActiveTimeLoop();
    }
  }
  // Sent after the idle loop event, so on a frame where that fired, listeners get the restarted
  // idle clock.
  TotalSesionUserActivityTimeUpdated(TotalSesionUserActivityTime);
  ActiveTimeUpdated(UserActiveTime);
  NotActiveTimeUpdated(UserNotActiveTime);
  if (pointer && pointer->pressed) NotActiveTimeEnded();
  if (pointer && pointer->released) NotActiveTimeStarted();
}

}  // namespace engine
