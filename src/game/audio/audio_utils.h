#pragma once
#include <functional>
#include <string>

#include "content/sound/playing_sound.h"
#include "content/sound/stream_group.h"

namespace engine {

// The one voice reminder of a scene, which speaks whenever its condition holds, and the release
// of the plain music.
class AudioUtils {
 public:
  // True when the reminder may speak now; asked each frame while false.
  using LoopCondition = std::function<bool()>;

  // Replaces the running reminder: snd after start_delay seconds whenever the condition holds,
  // interval seconds after each end; bound to the current scene. The line always plays as a voice.
  static void Remind(const std::string& snd, float start_delay, float interval, LoopCondition condition,
                     StreamGroup group = StreamGroup::VOICE);
  static void StopRemind();
  static void HideSimpleMusic();
};

}  // namespace engine
