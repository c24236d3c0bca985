/*
 * Forwards each player setting to its owner: vibration to Vibration, the mute switch and volumes
 * to the audio controller, language to the localisation manager. No value is cached here, so a
 * getter reads its owner's present state, and the setters ask for the change to be saved as well.
 */
#include "game/core/game_settings.h"

#include <utility>

#include "content/localization/localization_manager.h"
#include "content/sound/audio_controller_base.h"
#include "content/sound/audio_stream_container.h"
#include "content/sound/stream_group.h"

namespace engine {
namespace {

AudioStreamContainer* Group(StreamGroup group) {
  return AudioControllerBase::GetGroup(static_cast<int>(group));
}

}  // namespace

void GameSettings::OnMusicVolumeChanged(VolumeHandler handler) {
  // Assignment replaces the previous listener. With no music group the handler is dropped rather
  // than kept for later.
  if (AudioStreamContainer* music = Group(StreamGroup::MUSIC))
    music->OnGroupVolumeChanged = std::move(handler);
}

void GameSettings::OnSoundsVolumeChanged(VolumeHandler handler) {
  if (AudioStreamContainer* fx = Group(StreamGroup::FX)) fx->OnGroupVolumeChanged = std::move(handler);
}

bool GameSettings::IsVibroEnabled() { return Vibration::IsEnabled(); }

void GameSettings::EnableVibro(bool param) { Vibration::SetEnabled(param, /*save_settings=*/true); }

// The FX group alone stands for the whole switch, because EnableSounds mutes or unmutes all
// streams together. A missing group reads as off.
bool GameSettings::IsSoundsEnabled() {
  const AudioStreamContainer* fx = Group(StreamGroup::FX);
  return fx && !fx->IsMuted();
}

void GameSettings::EnableSounds(bool param) {
  // The flag is inverted: EnableSounds(true) becomes MuteAllStreams(false).
  AudioControllerBase::MuteAllStreams(!param, /*save_prefs=*/true);
}

float GameSettings::GetMusicVol() {
  const AudioStreamContainer* music = Group(StreamGroup::MUSIC);
  return music ? music->Volume() : 0;
}

void GameSettings::SetMusicVol(float param) {
  if (AudioStreamContainer* music = Group(StreamGroup::MUSIC)) music->SetVolume(param, /*save_prefs=*/true);
}

float GameSettings::GetSoundsVol() {
  const AudioStreamContainer* fx = Group(StreamGroup::FX);
  return fx ? fx->Volume() : 0;
}

void GameSettings::SetSoundsVol(float param) {
  if (AudioStreamContainer* fx = Group(StreamGroup::FX)) fx->SetVolume(param, /*save_prefs=*/true);
}

int GameSettings::GetCurrentLang() { return static_cast<int>(LocalizationManager::GetLanguage()); }

}  // namespace engine
