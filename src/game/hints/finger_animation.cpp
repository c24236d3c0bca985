/*
 * Turns a finger clip's enum value into the text name that Finger plays and FingerUtils::ClipPath
 * makes into a resource path.
 */
#include "game/hints/finger_animation.h"

namespace engine::tutorials {

// The views point at string literals, so they stay valid for the whole run. The spelling matters:
// ClipPath lower-cases it into a file name, so Tap_Down leads to animation/hint/tap_down.yaml, and
// a name changed here would look for another file.
std::string_view FingerAnimationName(FingerAnimation animation) {
  switch (animation) {
    // Finger::SetAnimation reads the empty name as no clip: as the second it queues nothing, as
    // the first it leaves the current clip playing.
    case FingerAnimation::None:
      return "";
    case FingerAnimation::Idle:
      return "Idle";
    case FingerAnimation::Tap:
      return "Tap";
    case FingerAnimation::Tap_Scaling:
      return "Tap_Scaling";
    case FingerAnimation::Tap_Down:
      return "Tap_Down";
    case FingerAnimation::Tap_Down_Idle:
      return "Tap_Down_Idle";
    case FingerAnimation::Tap_Up:
      return "Tap_Up";
    case FingerAnimation::Double_Tap:
      return "Double_Tap";
    case FingerAnimation::Point_Right:
      return "Point_Right";
    case FingerAnimation::Point_Left:
      return "Point_Left";
    case FingerAnimation::Point_Up:
      return "Point_Up";
    case FingerAnimation::Point_Down:
      return "Point_Down";
    case FingerAnimation::Zoom_In:
      return "Zoom_In";
    case FingerAnimation::Zoom_Out:
      return "Zoom_Out";
    case FingerAnimation::Swipe_Up:
      return "Swipe_Up";
    case FingerAnimation::Swipe_Down:
      return "Swipe_Down";
    case FingerAnimation::Swipe_Left:
      return "Swipe_Left";
    case FingerAnimation::Swipe_Right:
      return "Swipe_Right";
    case FingerAnimation::Swipe_Up_Stationary:
      return "Swipe_Up_Stationary";
    case FingerAnimation::Swipe_Down_Stationary:
      return "Swipe_Down_Stationary";
    case FingerAnimation::Swipe_Left_Stationary:
      return "Swipe_Left_Stationary";
    case FingerAnimation::Swipe_Right_Stationary:
      return "Swipe_Right_Stationary";
    case FingerAnimation::Twist_ClockWise:
      return "Twist_ClockWise";
    case FingerAnimation::Twist_AntiClockWise:
      return "Twist_AntiClockWise";
    case FingerAnimation::Shake:
      return "Shake";
    case FingerAnimation::Clean:
      return "Clean";
    case FingerAnimation::Wipe:
      return "Wipe";
  }
  // Reached only by a value outside the enumerators, such as one made by a cast; it then counts as
  // None.
  return "";
}

}  // namespace engine::tutorials
