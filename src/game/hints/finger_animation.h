#pragma once
#include <string_view>

namespace engine::tutorials {

// The hint finger's named clips; a clip's resource is its name under animation/hint/, in lower case.
enum class FingerAnimation {
  None,
  Idle,
  Tap,
  Tap_Scaling,
  Tap_Down,
  Tap_Down_Idle,
  Tap_Up,
  Double_Tap,
  Point_Right,
  Point_Left,
  Point_Up,
  Point_Down,
  Zoom_In,
  Zoom_Out,
  Swipe_Up,
  Swipe_Down,
  Swipe_Left,
  Swipe_Right,
  Swipe_Up_Stationary,
  Swipe_Down_Stationary,
  Swipe_Left_Stationary,
  Swipe_Right_Stationary,
  Twist_ClockWise,
  Twist_AntiClockWise,
  Shake,
  Clean,
  Wipe,
};

// The ways a step can point or swipe.
enum class Directions { Up, Down, Left, Right };

// The member's name, "" for None.
std::string_view FingerAnimationName(FingerAnimation animation);

}  // namespace engine::tutorials
