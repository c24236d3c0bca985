#pragma once
#include <string_view>

namespace engine::tutorials {

// The hint finger's clip lengths, read once from its clips, from which every step takes its timing.
class FingerUtils {
 public:
  static inline float TAP_ANIM_LENGTH = 0;
  static inline float TAP_SCALING_ANIM_LENGTH = 0;
  static inline float TAP_DOWN_ANIM_LENGTH = 0;
  static inline float TAP_UP_ANIM_LENGTH = 0;
  static inline float DOUBLE_TAP_ANIM_LENGTH = 0;
  static inline float POINT_ANIM_LENGTH = 0;

  // Fills the lengths from the finger's clips.
  static void Init();
  // The named clip's length in seconds; 0, with an error line, before Init.
  static float GetAnimLength(std::string_view name);
  // The clip resource of a finger animation's name.
  static std::string ClipPath(std::string_view name);
  static void Reset();
};

}  // namespace engine::tutorials
