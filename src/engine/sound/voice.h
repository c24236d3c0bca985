#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/sound/audio_clip.h"

namespace engine {

// One playing instance of a clip inside the mixer: where it is in the clip and how it is heard.
// It holds the clip's samples (or, streamed, its bytes and its own decoder) itself, so releasing
// the clip does not cut it off. Positions are in
// clip frames; `step` is clip frames per output frame (pitch times clip rate over output rate).
class Voice {
 public:
  struct Settings {
    float volume = 1;  // 0..1
    float pitch = 1;   // 0..3; 0 holds the position
    bool muted = false;
    bool loop = false;
    bool paused = false;
    bool ignore_listener_pause = false;
    uint32_t bus = 0;  // the mixer's bus it is heard through; 0 goes straight to the listener
  };

  Voice(const AudioClip& clip, const Settings& settings);

  // Both return false once a voice that does not loop has passed its last frame. Advance and Mix
  // move the position identically, so a voice ends on the same frame with or without a device.
  bool Advance(size_t output_frames, double step);
  bool Mix(float* interleaved_stereo, size_t output_frames, double step, float gain);

  size_t Frames() const { return frames_; }
  double Position() const { return position_; }
  // Clamped to the clip; wraps when looping.
  void SetPosition(double clip_frames);

  Settings settings;

 private:
  // How many output frames, from the current position, still land inside the clip.
  size_t FramesBeforeEnd(double step) const;
  // Moves to the end of the current pass: wraps when looping, else reports the end.
  bool PassEnd(double step, size_t frames_played);
  // Adds a stream's frames first..first+count, each as it is, to the mix.
  void MixStreamed(float* interleaved_stereo, size_t first, size_t count, float gain);

  std::shared_ptr<const std::vector<float>> samples_;
  std::unique_ptr<ClipStream> stream_;  // a streamed clip's
  size_t frames_;
  double position_ = 0;
};

}  // namespace engine
