#pragma once
#include "content/sound/stream_group.h"

// What game code asks of a sound group's settings. A group outside the settings is logged by the
// lookup and answers false, or volume 0.
namespace engine::Common {

bool IsMusicLikeGroup(StreamGroup group);
// The music group's mute for a music-like group, else the effects group's.
bool IsGroupSettingsMuted(StreamGroup group);
float GetGroupVolume(StreamGroup group);
bool IsSoloGroup(StreamGroup group);

}  // namespace engine::Common
