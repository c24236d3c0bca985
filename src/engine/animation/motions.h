#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/animation/motion_tracks.h"
#include "engine/animation/rig.h"

namespace engine {

// What a clip's timeline asks of one motion. Zero duration or side means the motion's own.
struct MotionParams {
  float at = 0;             // seconds into the clip
  float duration = 0;       // seconds
  float amount = 1;         // 1 is the motion as a character usually does it
  int side = 0;             // +1 the character's left, -1 its right
  float step = 0.28f;       // metres a walking foot moves per step
  float pace = 1.8f;        // steps a second
  uint64_t seed = 1;        // for the idle's blinks and glances
  bool whole_loop = false;  // the motion fills a looping clip, so it needs no start and stop
};

// The reusable motions a clip composes: breathe, blink, glance, idle (breathe, blinks and glances at
// seeded times), walk and sneak (in place: a mover carries the character at step × pace metres a
// second), nod, shake_head, point, wave, jump, yawn, sleep, chew (the mouth working, cheeks
// puffed). Each eases in and out with a small wind-up and a settle and adds its offsets to the
// tracks; bones a rig lacks are left out.
class Motions {
 public:
  static constexpr float kLidsClosed = -65;  // degrees of lid turn about x that shut an eye
  static bool Known(std::string_view name);
  static const std::vector<std::string_view>& Names();
  // True for motions that, without a duration, last to the clip's end (breathe, idle, walk, sneak,
  // sleep).
  static bool RunsToEnd(std::string_view name);
  // The seconds the motion takes when the clip does not say.
  static float DefaultDuration(std::string_view name, const MotionParams& params, float clip_length);
  // Lays the motion on the tracks; false when there is no such motion.
  static bool Lay(std::string_view name, MotionParams params, const Rig& rig, MotionTracks& tracks);
};

}  // namespace engine
