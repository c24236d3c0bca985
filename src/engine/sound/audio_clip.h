#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A sound: interleaved stereo float frames at the mixer's rate, with a name. A short clip is
// decoded whole; a long one (music) is kept as its Opus bytes, and each voice that plays it
// decodes a little ahead of where it is (ClipStream). Copies are cheap and share the samples or
// bytes, so a voice that plays a clip keeps them alive after the clip is released.
class AudioClip {
 public:
  static constexpr int kSampleRate = 48000;  // frames per second, the only rate clips hold
  static constexpr int kChannels = 2;
  // Clips longer than this are streamed: a minute of music decoded would take 22 MiB.
  static constexpr double kStreamedFromSeconds = 15;

  // Decodes Ogg Opus bytes; mono is spread to both sides. A damaged or empty file gives no clip
  // and, when asked, the reason in `error`.
  static std::optional<AudioClip> FromOpus(std::string_view name, std::string_view bytes,
                                           std::string* error = nullptr);
  // Takes interleaved stereo frames already at kSampleRate (made tones, tests). Empty gives none.
  static std::optional<AudioClip> FromSamples(std::string_view name, std::vector<float> interleaved_stereo);

  const std::string& Name() const { return name_; }
  size_t Frames() const { return frames_; }
  double LengthSeconds() const { return static_cast<double>(Frames()) / kSampleRate; }
  bool Streamed() const { return encoded_ != nullptr; }
  // Empty for a streamed clip.
  std::span<const float> Samples() const {
    return samples_ ? std::span<const float>(*samples_) : std::span<const float>();
  }
  const std::shared_ptr<const std::vector<float>>& SharedSamples() const { return samples_; }
  // A streamed clip's Opus bytes; null for a decoded one.
  const std::shared_ptr<const std::string>& Encoded() const { return encoded_; }
  // How many clips and voices share this one's samples or bytes.
  long Holders() const { return samples_ ? samples_.use_count() : encoded_.use_count(); }

 private:
  AudioClip(std::string name, std::shared_ptr<const std::vector<float>> samples)
      : name_(std::move(name)), samples_(std::move(samples)), frames_(samples_->size() / kChannels) {}
  AudioClip(std::string name, std::shared_ptr<const std::string> encoded, size_t frames)
      : name_(std::move(name)), encoded_(std::move(encoded)), frames_(frames) {}

  std::string name_;
  std::shared_ptr<const std::vector<float>> samples_;
  std::shared_ptr<const std::string> encoded_;
  size_t frames_ = 0;
};

// A streamed clip as one voice reads it: a window of decoded frames that moves on as the voice
// does, and a seek when it jumps (a loop's wrap, a new position). A thread of the stream's own
// decodes ahead of the window into a short queue of runs, so that playing on takes a run that is
// ready rather than decoding it then; the frames are the same whatever either thread's pace.
class ClipStream {
 public:
  ClipStream(std::shared_ptr<const std::string> encoded, size_t frames);
  ~ClipStream();
  ClipStream(ClipStream&&) noexcept;
  ClipStream& operator=(ClipStream&&) noexcept;

  // The interleaved stereo frame at `index` (below the clip's frames); valid until the next call.
  // Silence where the stream cannot be decoded.
  const float* Frame(size_t index);
  // The interleaved stereo frames from `index` on that are decoded already, reading on first when
  // none are: at least the frame Frame(index) gives, and empty only where that is silence. Valid
  // until the next call.
  std::span<const float> From(size_t index);

  // Runs (of about an eighth of a second each) decoded ahead of the window at most: some three
  // seconds, a megabyte, so that a reader that comes in bursts, faster than real time, seldom
  // finds the queue empty.
  static constexpr size_t kRunsAhead = 24;

 private:
  void Start();
  void Fill(size_t index);
  // The decoder's next run, waited for; false where there is none (a seek that failed).
  bool TakeRun(std::vector<float>& run);

  struct Decoder;
  std::shared_ptr<const std::string> encoded_;
  std::unique_ptr<Decoder> decoder_;
  size_t frames_ = 0;
  std::vector<float> window_;  // decoded frames from window_start_
  size_t window_start_ = 0;
  size_t decoder_at_ = 0;    // the frame after the window's run: where reading on goes next
  bool at_end_ = false;      // the decoder has nothing after decoder_at_ until it seeks
  bool started_ = false;     // the first run, frame 0's, taken
  float first_[2] = {0, 0};  // frame 0, where a looping voice wraps to
};

}  // namespace engine
