#pragma once
#include <glm/vec2.hpp>

#include "engine/core/event.h"
#include "game/core/singleton.h"

namespace engine {

// Watches the pointer every frame and keeps three clocks in scaled seconds: since it started, the
// current active streak and the current idle streak. Props waiting for the child hear
// NotActiveTimeLoop after every UserNotActivityTimeLoop idle seconds; reminders read the idle
// time. It lives across scenes and keeps the screen awake unless ScreenSlipActive.
class GameUserActivityManager : public Singleton<GameUserActivityManager> {
 public:
  static constexpr const char* kSingletonTypeName = "GameUserActivityManager";
  static constexpr float kDefaultIdleLoop = 10;  // seconds

  Event<float> TotalSesionUserActivityTimeUpdated;
  Event<float> ActiveTimeUpdated;
  Event<float> NotActiveTimeUpdated;
  Event<> NotActiveTimeLoop;     // after every idle period; the idle clock restarts with it
  Event<> NotActiveTimeStarted;  // the primary pointer was released this frame
  Event<> NotActiveTimeEnded;    // the primary pointer was pressed this frame
  Event<bool> PlayerActive;      // each frame: true with input

  bool ScreenSlipActive = false;  // when false the screen never dims while the game runs
  float TotalSesionUserActivityTime = 0;
  float UserActiveTime = 0;
  float UserNotActiveTime = 0;
  inline static float UserNotActivityTimeLoop = kDefaultIdleLoop;

  bool MouseUse() const;
  bool CheckTouchesUse() const;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("ScreenSlipActive", &GameUserActivityManager::ScreenSlipActive);
  }

 private:
  void OnQuitting();

  glm::vec2 prev_mouse_pos_{0};
};

}  // namespace engine
