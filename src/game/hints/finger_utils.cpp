/*
 * Measures the hint clips and offers helpers that set clips on a finger and drop its tweens. Init
 * raises the flag that GetAnimLength checks and then stores the lengths in statics; Reset lowers
 * the flag and zeroes them. A step that reads a length before Init or after Reset therefore gets
 * 0.
 */
#include "game/hints/finger_utils.h"

#include <cctype>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/simple_animation.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "game/hints/finger.h"

namespace engine::tutorials {
namespace {

bool& Initialised() {
  static bool initialised = false;
  return initialised;
}

float Length(std::string_view name) {
  std::vector<SceneError> errors;
  auto clip = ClipLibrary::Get().Load(FingerUtils::ClipPath(name), errors);
  // A clip that fails to load counts as 0 seconds long.
  return clip ? clip->length : 0;
}

}  // namespace

std::string FingerUtils::ClipPath(std::string_view name) {
  std::string file;
  // The cast to unsigned char is needed because tolower is undefined for most negative values,
  // which a plain char may hold.
  for (char c : name) file += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return "animation/hint/" + file + ".yaml";
}

void FingerUtils::Init() {
  static const bool registered = (AddProcessReset(&FingerUtils::Reset), true);
  (void)registered;
  // Raised before the calls below, since GetAnimLength would otherwise log an error and return 0
  // for each.
  Initialised() = true;
  TAP_ANIM_LENGTH = GetAnimLength("Tap");
  TAP_SCALING_ANIM_LENGTH = GetAnimLength("Tap_Scaling");
  TAP_DOWN_ANIM_LENGTH = GetAnimLength("Tap_Down");
  TAP_UP_ANIM_LENGTH = GetAnimLength("Tap_Up");
  DOUBLE_TAP_ANIM_LENGTH = GetAnimLength("Double_Tap");
  // Only Point_Up is measured for pointing, whichever way a step points; Swipe_Up, Zoom_In and
  // Twist_ClockWise serve in the same way below.
  POINT_ANIM_LENGTH = GetAnimLength("Point_Up");
  SWIPE_ANIM_LEENGTH = GetAnimLength("Swipe_Up");
  SHAKE_ANIM_LENGTH = GetAnimLength("Shake");
  ZOOM_ANIM_LENGTH = GetAnimLength("Zoom_In");
  TWIST_ANIM_LENGTH = GetAnimLength("Twist_ClockWise");
  WIPE_ANIM_LENGTH = GetAnimLength("Wipe");
}

void FingerUtils::SetSkeletonAnimation(Finger& finger, std::string_view clip1, std::string_view clip2,
                                       bool delay, float delay_from, float delay_to, bool loop) {
  if (!delay) {
    finger.SetAnimation(clip1, clip2, loop);
    return;
  }
  finger.SetAnimationAfter(Random::Range(delay_from, delay_to), clip1, clip2, loop);
}

void FingerUtils::SetAnimationAtRandomFrame(Finger& finger, std::string_view animationName, bool loop) {
  finger.SetAnimation(animationName, std::string_view(), loop);
  // The clip is set first and then moved to its starting time; a clip 2 s long starts somewhere
  // from 0 to 2. Without the component SetAnimation has already logged the error, so this is just
  // skipped.
  if (auto* animation = finger.GetObject().GetComponent<Animation>())
    animation->StartAt(Random::Range(0.0f, GetAnimLength(animationName)));
}

void FingerUtils::KillAndClear(Ref<Tween>& tween) {
  // An empty or already killed reference is only cleared, so a second call does nothing more.
  if (tween && !tween->IsKilled()) tween->Kill();
  tween.Reset();
}

void FingerUtils::KillAndClear(Ref<Sequence>& sequence) {
  if (sequence && !sequence->IsKilled()) sequence->Kill(/*complete=*/true);
  sequence.Reset();
}

float FingerUtils::GetAnimLength(std::string_view name) {
  if (!Initialised()) {
    Log::Error("Finger Manager Is Not Initialised. Call  \"FingerManager.Init()\" in the main thread once");
    return 0;
  }
  return Length(name);
}

void FingerUtils::Reset() {
  Initialised() = false;
  TAP_ANIM_LENGTH = TAP_SCALING_ANIM_LENGTH = TAP_DOWN_ANIM_LENGTH = TAP_UP_ANIM_LENGTH = 0;
  DOUBLE_TAP_ANIM_LENGTH = POINT_ANIM_LENGTH = 0;
  SWIPE_ANIM_LEENGTH = SHAKE_ANIM_LENGTH = ZOOM_ANIM_LENGTH = TWIST_ANIM_LENGTH = WIPE_ANIM_LENGTH = 0;
}

}  // namespace engine::tutorials
