/*
 * Answers each question by looking the group up anew and testing the pointer, so a change in a
 * container shows at the next call.
 */
#include "content/sound/group_queries.h"

#include "content/sound/audio_controller.h"
#include "content/sound/audio_stream_container.h"

namespace engine::Common {

bool IsMusicLikeGroup(StreamGroup group) {
  const AudioStreamContainer* found = AudioController::GetGroup(group);
  return found && found->IsMusicLike();
}

bool IsGroupSettingsMuted(StreamGroup group) {
  // The first lookup picks the family and the second reads its mute: a VOICE group that is not
  // music-like reports the FX group's mute and not its own.
  const AudioStreamContainer* found =
      AudioController::GetGroup(IsMusicLikeGroup(group) ? StreamGroup::MUSIC : StreamGroup::FX);
  return found && found->IsMuted();
}

float GetGroupVolume(StreamGroup group) {
  const AudioStreamContainer* found = AudioController::GetGroup(group);
  return found ? found->Volume() : 0.0f;
}

bool IsSoloGroup(StreamGroup group) {
  const AudioStreamContainer* found = AudioController::GetGroup(group);
  return found && found->Solo();
}

}  // namespace engine::Common
