#include "game/hints/finger_animation.h"

namespace engine::tutorials {

std::string_view FingerAnimationName(FingerAnimation animation) {
  switch (animation) {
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
  }
  return "";
}

}  // namespace engine::tutorials
