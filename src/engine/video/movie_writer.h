#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct MovieWriterSettings {
  int width = 0;  // pixels of the frames handed in; odd sizes are encoded one pixel smaller
  int height = 0;
  int frames_per_second = 30;
  bool with_audio = true;
  int audio_bits_per_second = 128'000;
  // False always uses MPEG-4 part 2, the encoder used anyway when H.264 is not built in.
  bool allow_h264 = true;
};

// Records pictures at a fixed rate and 48 kHz float stereo sound to an MP4 file that plays once
// Close has run. Every failure is logged; after one, further writes answer false.
class MovieWriter {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kChannels = 2;

  MovieWriter();
  ~MovieWriter();  // closes the file if still open
  MovieWriter(MovieWriter&&) noexcept;
  MovieWriter& operator=(MovieWriter&&) noexcept;

  bool Open(const std::string& path, const MovieWriterSettings& settings);
  bool IsOpen() const;
  // The video encoder in use: "libx264" or "mpeg4".
  std::string_view VideoCodec() const;

  // One picture of width * height * 4 RGBA bytes, top row first; each lasts 1 / frames_per_second.
  bool WriteFrame(std::span<const uint8_t> rgba);
  // Interleaved stereo samples at kSampleRate, any count of whole frames.
  bool WriteAudio(std::span<const float> interleaved_stereo);
  int64_t FramesWritten() const;

  // Flushes the encoders and finishes the file; false if anything failed along the way.
  bool Close();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
