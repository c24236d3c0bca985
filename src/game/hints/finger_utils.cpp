#include "game/hints/finger_utils.h"

#include <cctype>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/log.h"
#include "engine/engine.h"

namespace engine::tutorials {
namespace {

bool& Initialised() {
  static bool initialised = false;
  return initialised;
}

float Length(std::string_view name) {
  std::vector<SceneError> errors;
  auto clip = ClipLibrary::Get().Load(FingerUtils::ClipPath(name), errors);
  return clip ? clip->length : 0;
}

}  // namespace

std::string FingerUtils::ClipPath(std::string_view name) {
  std::string file;
  for (char c : name) file += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return "animation/hint/" + file + ".yaml";
}

void FingerUtils::Init() {
  static const bool registered = (AddProcessReset(&FingerUtils::Reset), true);
  (void)registered;
  Initialised() = true;
  TAP_ANIM_LENGTH = GetAnimLength("Tap");
  TAP_SCALING_ANIM_LENGTH = GetAnimLength("Tap_Scaling");
  TAP_DOWN_ANIM_LENGTH = GetAnimLength("Tap_Down");
  TAP_UP_ANIM_LENGTH = GetAnimLength("Tap_Up");
  DOUBLE_TAP_ANIM_LENGTH = GetAnimLength("Double_Tap");
  POINT_ANIM_LENGTH = GetAnimLength("Point_Up");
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
}

}  // namespace engine::tutorials
