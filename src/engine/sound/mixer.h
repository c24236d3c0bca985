#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sound/audio_clip.h"
#include "engine/sound/voice.h"
#include "platform/audio_output.h"

namespace engine {

// Names one voice of a mixer. Once that voice has ended its handle is stale: it reads as
// finished and not playing, and changes through it are ignored, even when the slot is reused.
struct VoiceHandle {
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0 never names a voice
  friend bool operator==(const VoiceHandle&, const VoiceHandle&) = default;
};

// Plays clips as voices, and streams, mixes them under a listener and feeds the sound device. Time
// moves only through Update, so voices advance and end alike on a stepped clock and on a real device.
// Voices can be heard through named buses (music, voice, effects), each with a volume and a mute
// of its own between the voices and the listener.
class Mixer {
 public:
  static constexpr size_t kMaxVoices = 64;
  using BusId = uint32_t;
  static constexpr BusId kNoBus = 0;  // straight to the listener
  static constexpr size_t kMaxBuses = 32;
  using VoiceSettings = Voice::Settings;
  // A sound made while it plays, such as a film's track: writes up to `frames` stereo frames at
  // AudioClip::kSampleRate and answers how many; the rest of that block stays silent.
  using StreamReader = std::function<size_t(float* interleaved_stereo, size_t frames)>;

  // Without an output, or while it is not Available, voices advance but nothing is mixed.
  explicit Mixer(platform::AudioOutput* output = nullptr) : output_(output) {}

  // A null handle when all kMaxVoices are busy.
  VoiceHandle Play(const AudioClip& clip, const VoiceSettings& settings = {});
  void Stop(VoiceHandle voice);
  void StopAll();
  // Advances every unpaused voice by this much real time; with a device, mixes exactly the
  // frames it covers (the fraction of a frame carries over) and submits them.
  void Update(double seconds);

  // Playing: started, not ended and not paused, by itself or through the listener.
  bool IsPlaying(VoiceHandle voice) const;
  // Finished: ended, stopped or never started. A paused or looping voice is not finished.
  bool IsFinished(VoiceHandle voice) const { return Find(voice) == nullptr; }

  // Settings of a live voice, none for a stale handle. SetSettings clamps volume and pitch.
  std::optional<VoiceSettings> Settings(VoiceHandle voice) const;
  void SetSettings(VoiceHandle voice, const VoiceSettings& settings);
  void SetVolume(VoiceHandle voice, float volume);
  void SetMuted(VoiceHandle voice, bool muted);
  void SetPitch(VoiceHandle voice, float pitch);
  void SetLoop(VoiceHandle voice, bool loop);
  void Pause(VoiceHandle voice);
  void Resume(VoiceHandle voice);
  void SetIgnoreListenerPause(VoiceHandle voice, bool ignore);

  // Seconds into the clip; 0 for a stale handle. Setting clamps to the clip (wraps when looping).
  double Position(VoiceHandle voice) const;
  void SetPosition(VoiceHandle voice, double seconds);
  // Seconds until the clip's end at the current pitch (for a looping voice, the end of this pass);
  // infinite at pitch 0, 0 for a stale handle.
  double TimeLeft(VoiceHandle voice) const;

  // The listener's volume scales the whole mix; pausing it pauses every voice not set to ignore it.
  void SetListenerVolume(float volume);
  float ListenerVolume() const { return listener_volume_; }
  void SetListenerPaused(bool paused) { listener_paused_ = paused; }
  bool ListenerPaused() const { return listener_paused_; }
  // The game's pause of the whole mix, kept apart from the scene's listener, which comes and
  // goes with its scene: either one pauses the voices that do not ignore the listener.
  void SetGamePaused(bool paused) { game_paused_ = paused; }
  bool GamePaused() const { return game_paused_; }

  size_t VoiceCount() const { return slots_.size() - free_slots_.size(); }

  // The bus of that name, made at volume 1 on first use; kNoBus for an empty name, and, with a
  // warning, once kMaxBuses are made. A fresh mixer has no buses.
  BusId Bus(std::string_view name);
  void SetBus(VoiceHandle voice, BusId bus);
  // Changes to kNoBus or an unknown id are ignored; both read as volume 1, not muted.
  void SetBusVolume(BusId bus, float volume);  // 0..1
  float BusVolume(BusId bus) const;
  void SetBusMuted(BusId bus, bool muted);
  bool BusMuted(BusId bus) const;

  // A stream is read only while mixing for a device (a reader drops what nobody took), at the
  // listener's volume but deaf to its pause. At another device rate it is resampled by nearest frame.
  int AddStream(StreamReader reader, float volume = 1);
  void RemoveStream(int id);
  size_t StreamCount() const { return streams_.size(); }

 private:
  struct Slot {
    uint32_t generation = 1;
    std::optional<Voice> voice;
  };
  struct BusState {
    std::string name;
    float volume = 1;
    bool muted = false;
  };

  Voice* Find(VoiceHandle handle);
  const Voice* Find(VoiceHandle handle) const;
  bool Runs(const Voice& voice) const;
  // Volume and pitch in range, and a bus that exists.
  VoiceSettings Sanitised(VoiceSettings settings) const;
  BusState* FindBus(BusId bus);
  const BusState* FindBus(BusId bus) const { return const_cast<Mixer*>(this)->FindBus(bus); }
  float BusGain(BusId bus) const;
  void Release(uint32_t slot);
  void AdvanceAll(size_t frames, double step_scale);
  void MixAll(size_t frames, double step_scale);
  void MixStreams(float* interleaved_stereo, size_t frames);

  struct Stream {
    int id;
    StreamReader read;
    float volume;
  };

  platform::AudioOutput* output_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_slots_;
  std::vector<float> mix_buffer_;
  std::vector<BusState> buses_;  // bus id i + 1
  float listener_volume_ = 1;
  bool listener_paused_ = false;
  bool game_paused_ = false;
  int rate_ = AudioClip::kSampleRate;
  double carry_frames_ = 0;
  std::vector<Stream> streams_;
  std::vector<float> stream_buffer_;
  double stream_carry_ = 0;  // source frames owed to the streams at a device rate other than theirs
  int next_stream_ = 1;
};

}  // namespace engine
