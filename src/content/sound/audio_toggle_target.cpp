/*
 * Routes a toggle's kind to one of three places: the controller's master mute, the vibration
 * switch or a sound group's own mute. True means silent both when reading and when applying, so
 * vibration, which is kept as enabled, is negated in both directions.
 */
#include "content/sound/audio_toggle_target.h"

#include "content/sound/audio_controller_base.h"
#include "content/sound/audio_handler_extensions.h"
#include "content/sound/vibration.h"

namespace engine {
namespace {

// Null for kinds that are not groups; both callers test the pointer before they use it.
AudioStreamContainer* GroupOf(AudioToggleTarget::Toggles type) {
  switch (type) {
    case AudioToggleTarget::Toggles::FX:
      return AudioHandlerExtensions::Container(StreamGroup::FX);
    case AudioToggleTarget::Toggles::Music:
      return AudioHandlerExtensions::Container(StreamGroup::MUSIC);
    case AudioToggleTarget::Toggles::Voice:
      return AudioHandlerExtensions::Container(StreamGroup::VOICE);
    default:
      return nullptr;
  }
}

}  // namespace

bool AudioToggleTarget::IsShown(Toggles type) {
  if (type == Toggles::MusicDeprecated) return false;
  if (type == Toggles::Vibro) return Vibration::IsAllowPlatform(Utils::GetTargetPlatform());
  return true;
}

bool AudioToggleTarget::CurrentState(Toggles type) {
  switch (type) {
    case Toggles::Sounds:
      return AudioControllerBase::IsMuted();
    case Toggles::Vibro:
      return !Vibration::IsEnabled();
    case Toggles::FX:
    case Toggles::Music:
    case Toggles::Voice: {
      const AudioStreamContainer* group = GroupOf(type);
      return group && group->IsMuted();
    }
    default:
      return false;
  }
}

void AudioToggleTarget::Apply(Toggles type, bool param) {
  switch (type) {
    case Toggles::Sounds:
      AudioControllerBase::Mute(param, true);
      break;
    case Toggles::Vibro:
      Vibration::SetEnabled(!param, true);
      break;
    case Toggles::FX:
    case Toggles::Music:
    case Toggles::Voice:
      // The group's save_prefs is left at its default of false, while the two cases above pass
      // true to store the choice.
      if (AudioStreamContainer* group = GroupOf(type)) group->Mute(param);
      break;
    default:
      break;
  }
}

}  // namespace engine
