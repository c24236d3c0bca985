#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One picture of a movie: RGBA8, top row first, rows packed without padding.
struct MovieFrame {
  int width = 0;
  int height = 0;
  // width * height * 4 bytes, valid until the next Advance, Frame or Close.
  std::span<const uint8_t> pixels;
  // True when this picture differs from the one the previous Frame() call gave.
  bool changed = false;
};

// Plays a short film by the time it is given: pictures come out as CPU RGBA, sound as 48 kHz
// interleaved float stereo. It decodes only what the clock has reached (sound a little ahead),
// so a stepped clock gives the same frames every run and memory stays small however long the
// film. Needs no device. Not thread-safe: call it from one thread.
class MovieDecoder {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kChannels = 2;
  // Sound is decoded this many seconds past the clock, so a reader can stay ahead of the picture.
  static constexpr double kAudioLead = 0.25;
  // Sound left unread this many seconds behind the clock is dropped to keep with the picture.
  static constexpr double kAudioLag = 0.5;

  MovieDecoder();
  ~MovieDecoder();
  MovieDecoder(MovieDecoder&&) noexcept;
  MovieDecoder& operator=(MovieDecoder&&) noexcept;

  // Loads the media library that films are read with, which the first Open would otherwise load:
  // for a scene that plays films, while it loads. False, with the reason logged, without it.
  static bool PrepareLibrary();

  // False, with the reason logged, for a missing, empty or unreadable film.
  bool Open(const std::string& path);
  // The same from a film held in memory; name appears in log lines only.
  bool OpenMemory(std::vector<uint8_t> bytes, std::string_view name);
  void Close();
  bool IsOpen() const;
  bool HasVideo() const;
  bool HasAudio() const;

  // Seconds of the whole film, as its container states them (0 when closed).
  double Duration() const;
  // Seconds of film time passed through Advance.
  double Time() const;
  // Moves the film clock on and decodes what is due by then. Negative steps are ignored.
  void Advance(double seconds);

  // The picture due at the current time; empty before the first picture or without video.
  MovieFrame Frame();

  // Copies up to `frames` stereo frames of decoded sound; returns how many it copied.
  size_t ReadAudio(float* interleaved_stereo, size_t frames);
  size_t AudioFramesAvailable() const;

  // True once the clock has passed the last picture and the last sound, and both are decoded.
  bool Finished() const;

  // Bytes of decoded pictures and sound held now; bounded by the lead and lag windows.
  size_t BufferedBytes() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
