/*
 * Keeps the sound state of the process and turns clips or names into play requests. Init builds
 * the groups once, and the entry points reach it directly or through Ready, so whichever call
 * comes first sets everything up. A request goes back to the caller as an AudioHandler, whose
 * Start asks IsValidPlay and GetGroup here before it plays. Scene events move the gate: a
 * transition closes it and stops what is not music, and load progress opens it again. The master
 * volume lives in the mixer and the settings store, not in the state.
 */
#include "content/sound/audio_controller_base.h"

#include <fmt/format.h>

#include <charconv>
#include <memory>
#include <optional>
#include <stdexcept>

#include "content/sound/sound_lookup.h"
#include "content/sound/stream_group.h"
#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/sound/sound_system.h"
#include "framework/ads/ads_interop.h"
#include "framework/core/catched_exception.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/settings/qiv_settings.h"
#include "framework/utility/list_text.h"
#include "platform/platform.h"

namespace engine {
namespace {

constexpr size_t kVoiceGroup = static_cast<size_t>(StreamGroup::VOICE);
constexpr float kVoiceHandOver = 0.25f;  // seconds over which a line gives way to the next

// The groups are held by pointer, so the raw pointers given out by GetGroup and GetGroups don't
// depend on the vector's storage. They end when a process reset replaces the state.
struct ControllerState {
  std::vector<std::unique_ptr<AudioStreamContainer>> groups;
  bool valid_play = true;
  bool initialised = false;
};

ControllerState& State() {
  static ControllerState state;
  // A static initialiser runs once, so the reset is registered a single time. The reset puts in a
  // fresh state with initialised false, and the next call builds the groups anew.
  static const bool registered = (AddProcessReset([] { State() = ControllerState{}; }), true);
  (void)registered;
  return state;
}

ControllerState& Ready() {
  AudioControllerBase::Init();
  return State();
}

platform::SettingsStore& Store() { return Application::GetPlatform().GetSettings(); }

// Expects the prefix to be there already, as Play checks. The whole rest must be a number: "||1.5"
// gives 1.5, while "||1.5s" and "||" give none. from_chars ignores the locale, so the decimal sign
// is a point everywhere.
std::optional<float> PauseSeconds(std::string_view item) {
  item.remove_prefix(std::string_view(AudioControllerBase::kPausePrefix).size());
  float seconds = 0;
  const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), seconds);
  if (error != std::errc() || end != item.data() + item.size()) return std::nullopt;
  return seconds;
}

template <class F>
void ForGroups(F&& f) {
  for (const auto& group : Ready().groups) f(*group);
}

}  // namespace

void AudioControllerBase::Init() {
  ControllerState& s = State();
  if (s.initialised) return;
  // Set before the work below, so that a call that comes back into Init during the setup returns
  // at once instead of building the groups twice.
  s.initialised = true;
  s.valid_play = true;
  const float master = Store().GetFloat(kMainVolumeKey, 1);
  Mixer& mixer = SoundSystem::GetMixer();
  mixer.SetListenerVolume(master);
  mixer.SetListenerPaused(false);
  // The limit itself is not silent: a stored 0.005 mutes the ads, 0.01 does not.
  AdsInterop::SetMuteSounds(master < kSilentVolume);
  const auto& settings = QIVSettings::Settings().audio_groups;
  for (size_t i = 0; i < settings.size(); ++i) {
    // A group's index is its place in the settings, and StreamGroup values are used as indices
    // into this same list.
    s.groups.push_back(
        std::make_unique<AudioStreamContainer>(settings[i], GetDefaultNameGroup(static_cast<int>(i))));
  }
  // The narrator never talks over herself: a line that begins (praise for what the child just did)
  // takes over from an instruction or a reminder still being spoken.
  if (s.groups.size() > kVoiceGroup) s.groups[kVoiceGroup]->SetHandOver(kVoiceHandOver);
  SceneLoaderBase::OnScreenObscured().Add(&AudioControllerBase::OnSceneTransitionStart);
  // Removed first so that this handler is not subscribed twice when Init runs again after a reset.
  SceneLoaderBase::OnLoadProgressChange().Remove(&AudioControllerBase::OnSceneLoadProgressChange);
  SceneLoaderBase::OnLoadProgressChange().Add(&AudioControllerBase::OnSceneLoadProgressChange);
}

AudioHandler AudioControllerBase::Play(const std::vector<AudioClip>& clips) {
  Init();
  if (clips.empty()) {
    LogMessage("ArgumentNull - AudioClips can not be empty!", true);
    return AudioHandler();
  }
  return AudioHandler(clips);
}

AudioHandler AudioControllerBase::Play(const std::vector<std::string>& sound) {
  Init();
  if (sound.empty()) {
    LogMessage("ArgumentNull - Audio clip names can not be empty!", true);
    return AudioHandler();
  }
  // A single name skips the pause parsing and sets no intervals, which lets Start play it as a
  // plain sound.
  if (sound.size() == 1) {
    std::optional<AudioClip> clip = SoundLookup::GetSound(sound.front());
    return clip ? AudioHandler({*clip}) : AudioHandler();
  }
  std::vector<AudioClip> clips;
  std::vector<float> pauses;
  // Pauses add up until the next clip that is found, so a missing sound passes its wait on to the
  // one after it. "a", "||1", "||0.5", "b", "||2" gives the clips a and b and the pauses 0, 1.5
  // and 2.
  float pending = 0;
  for (const std::string& item : sound) {
    if (item.starts_with(kPausePrefix)) {
      // A pause that can't be read adds nothing, and it is not looked up as a sound either.
      if (std::optional<float> seconds = PauseSeconds(item)) pending += *seconds;
      continue;
    }
    if (std::optional<AudioClip> clip = SoundLookup::GetSound(item)) {
      pauses.push_back(pending);
      clips.push_back(*clip);
      pending = 0;
    }
  }
  // Reached when no name was found or the list held only pauses.
  if (clips.empty()) {
    LogMessage("No sound was found for a queue! Sound Names: " + Utils::ConvertToString(sound), true);
    return AudioHandler();
  }
  // A closing pause makes the list one entry longer than the clips.
  if (pending > 0) pauses.push_back(pending);
  AudioHandler handler(std::move(clips));
  handler.Intervals(std::move(pauses));
  return handler;
}

AudioHandler AudioControllerBase::PlayRandom(const std::vector<std::string>& sound) {
  if (sound.empty()) {
    LogMessage("PlayRandom: no sound names to pick from", true);
    return AudioHandler();
  }
  return Play(std::vector<std::string>{sound[Random::Range(0, static_cast<int>(sound.size()))]});
}

PlayingSound AudioControllerBase::PlayMusic(const std::string& name, float volume, bool loop) {
  // With duplicates off, asking for music that is already playing keeps it running: Start gives it
  // the new volume and loop setting and returns it.
  return Play(std::vector<std::string>{name})
      .Group(static_cast<int>(StreamGroup::MUSIC))
      .Volume(volume)
      .AllowDuplicate(false)
      .Loop(loop)
      .Start();
}

PlayingSound AudioControllerBase::PlayVoice(const std::string& snd_name, float volume_override, bool loop) {
  // The same line asked for again while it is spoken goes on rather than restarting. A different
  // line starts as a new sound in the voice group, where the hand-over from Init applies.
  return Play(std::vector<std::string>{snd_name})
      .Group(static_cast<int>(StreamGroup::VOICE))
      .Volume(volume_override)
      .AllowDuplicate(false)
      .Loop(loop)
      .Start();
}

void AudioControllerBase::SetVolume(float volume, bool save_prefs) {
  Init();
  SoundSystem::GetMixer().SetListenerVolume(volume);
  // A change that is not saved reaches the listener alone; the store and the ads layer keep what
  // they had.
  if (save_prefs) {
    Store().SetFloat(kMainVolumeKey, volume);
    AdsInterop::SetMuteSounds(volume < kSilentVolume);
  }
}

// Unmuting means full volume, since the level before the mute is not remembered.
void AudioControllerBase::Mute(bool main_mute, bool save_prefs) { SetVolume(main_mute ? 0 : 1, save_prefs); }

bool AudioControllerBase::IsMuted() {
  Init();
  // Exactly zero is asked for, so a master volume of 0.005 is silent to the ads layer but not
  // muted here.
  return SoundSystem::GetMixer().ListenerVolume() == 0;
}

void AudioControllerBase::Pause(bool param) {
  Init();
  SoundSystem::GetMixer().SetListenerPaused(param);
}

void AudioControllerBase::SetSoundsVolume(float volume, bool save_prefs) {
  ForGroups([&](AudioStreamContainer& g) {
    if (!g.IsMusicLike()) g.SetVolume(volume, save_prefs);
  });
}

void AudioControllerBase::SetMusicVolume(float volume, bool save_prefs) {
  ForGroups([&](AudioStreamContainer& g) {
    if (g.IsMusicLike()) g.SetVolume(volume, save_prefs);
  });
}

void AudioControllerBase::MuteAllStreams(bool mute, bool save_prefs) {
  ForGroups([&](AudioStreamContainer& g) { g.Mute(mute, save_prefs); });
}

void AudioControllerBase::Release(bool leave_music) {
  if (leave_music) {
    ReleaseLeaveMusic();
    return;
  }
  ForGroups([](AudioStreamContainer& g) { g.StopSounds(); });
}

void AudioControllerBase::ReleaseLeaveMusic() {
  ForGroups([](AudioStreamContainer& g) {
    if (!g.IsMusicLike()) g.StopSounds();
  });
}

AudioStreamContainer* AudioControllerBase::GetGroup(int index) {
  auto& groups = Ready().groups;
  try {
    if (index < 0 || static_cast<size_t>(index) >= groups.size()) {
      // Thrown only to be caught below, so that the log gets the index and the number of groups
      // along with the message.
      throw std::out_of_range(fmt::format("no sound group {} among {}", index, groups.size()));
    }
    return groups[static_cast<size_t>(index)].get();
  } catch (const std::exception& e) {
    Utils::LogException(e, "Audio Groups are not initialized!");
    return nullptr;
  }
}

std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups() {
  std::vector<AudioStreamContainer*> out;
  for (const auto& group : Ready().groups) out.push_back(group.get());
  return out;
}

bool AudioControllerBase::IsValidPlay() {
  ControllerState& s = Ready();
  // Covers a gate left closed after the change has ended, for instance when no progress above
  // kOpenProgress was reported. The gate is reopened only when somebody asks.
  if (!s.valid_play && !SceneLoaderBase::IsLoadingLevel()) s.valid_play = true;
  return s.valid_play;
}

// Errors are logged whatever the settings say; other messages need audio_controller_debug.
void AudioControllerBase::LogMessage(std::string_view msg, bool error) {
  if (error) {
    Log::Error(fmt::format("{}{}", kLogTag, msg));
  } else if (QIVSettings::Settings().audio_controller_debug) {
    Log::Info(fmt::format("{}{}", kLogTag, msg));
  }
}

void AudioControllerBase::OnSceneTransitionStart() {
  // The sweep also runs Init, which opens the gate, so the gate has to be closed after it and not
  // before.
  ReleaseLeaveMusic();
  State().valid_play = false;
}

void AudioControllerBase::OnSceneLoadProgressChange(float progress) {
  // Works in both directions: 0.5 or less keeps or makes the gate closed, 0.51 opens it.
  Ready().valid_play = progress > kOpenProgress;
}

}  // namespace engine
