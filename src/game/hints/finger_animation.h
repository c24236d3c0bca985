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
};

// The member's name, "" for None.
std::string_view FingerAnimationName(FingerAnimation animation);

}  // namespace engine::tutorials
