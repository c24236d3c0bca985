#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A decoded sound: interleaved stereo float frames at the mixer's rate, with a name. Copies are
// cheap and share the samples, so a voice that plays a clip keeps them alive after the clip is
// released.
class AudioClip {
 public:
  static constexpr int kSampleRate = 48000;  // frames per second, the only rate clips hold
  static constexpr int kChannels = 2;

  // Decodes Ogg Opus bytes; mono is spread to both sides. A damaged or empty file gives no clip
  // and, when asked, the reason in `error`.
  static std::optional<AudioClip> FromOpus(std::string_view name, std::string_view bytes,
                                           std::string* error = nullptr);
  // Takes interleaved stereo frames already at kSampleRate (made tones, tests). Empty gives none.
  static std::optional<AudioClip> FromSamples(std::string_view name, std::vector<float> interleaved_stereo);

  const std::string& Name() const { return name_; }
  size_t Frames() const { return samples_->size() / kChannels; }
  double LengthSeconds() const { return static_cast<double>(Frames()) / kSampleRate; }
  std::span<const float> Samples() const { return *samples_; }
  const std::shared_ptr<const std::vector<float>>& SharedSamples() const { return samples_; }

 private:
  AudioClip(std::string name, std::shared_ptr<const std::vector<float>> samples)
      : name_(std::move(name)), samples_(std::move(samples)) {}

  std::string name_;
  std::shared_ptr<const std::vector<float>> samples_;
};

}  // namespace engine
