#include "engine/sound/audio_clip.h"

#include <fmt/format.h>
#include <opusfile.h>

#include <cstdint>

#include "engine/sound/ogg_page_check.h"

namespace engine {
namespace {

// Longest clip we accept: ten minutes. Guards against a header that claims hours of audio.
constexpr int64_t kMaxFrames = int64_t{AudioClip::kSampleRate} * 600;
// Frames asked of the decoder per read; 120 ms is the longest Opus packet.
constexpr int kReadFrames = 5760;

std::string OpusErrorText(int code) {
  switch (code) {
    case OP_EREAD:
      return "read failed";
    case OP_EFAULT:
      return "decoder fault";
    case OP_EIMPL:
      return "uses an unsupported feature";
    case OP_EINVAL:
      return "invalid stream";
    case OP_ENOTFORMAT:
      return "not an Ogg Opus file";
    case OP_EBADHEADER:
      return "damaged header";
    case OP_EVERSION:
      return "unknown Opus version";
    case OP_EBADLINK:
      return "damaged stream link";
    case OP_EBADPACKET:
      return "damaged packet";
    case OP_EBADTIMESTAMP:
      return "damaged timestamp";
    case OP_HOLE:
      return "missing or damaged data";
    default:
      return fmt::format("decoder error {}", code);
  }
}

struct OpusFileCloser {
  void operator()(OggOpusFile* file) const { op_free(file); }
};

std::nullopt_t Fail(std::string_view name, std::string_view reason, std::string* error) {
  if (error) *error = fmt::format("sound '{}': {}", name, reason);
  return std::nullopt;
}

}  // namespace

std::optional<AudioClip> AudioClip::FromOpus(std::string_view name, std::string_view bytes,
                                             std::string* error) {
  if (bytes.empty()) return Fail(name, "empty file", error);
  int code = 0;
  std::unique_ptr<OggOpusFile, OpusFileCloser> file(
      op_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &code));
  if (!file) return Fail(name, OpusErrorText(code), error);
  if (const std::string_view damage = OggStreamDamage(bytes); !damage.empty())
    return Fail(name, damage, error);

  const int64_t total = op_pcm_total(file.get(), -1);
  if (total > kMaxFrames) return Fail(name, "longer than ten minutes", error);
  std::vector<float> samples;
  if (total > 0) samples.reserve(static_cast<size_t>(total) * kChannels);

  // op_read_float_stereo always yields 48 kHz stereo: mono is copied to both sides and
  // surround is down-mixed.
  std::vector<float> chunk(static_cast<size_t>(kReadFrames) * kChannels);
  for (;;) {
    const int frames = op_read_float_stereo(file.get(), chunk.data(), static_cast<int>(chunk.size()));
    if (frames < 0) return Fail(name, OpusErrorText(frames), error);
    if (frames == 0) break;
    if (static_cast<int64_t>(samples.size() / kChannels) + frames > kMaxFrames) {
      return Fail(name, "longer than ten minutes", error);
    }
    samples.insert(samples.end(), chunk.begin(), chunk.begin() + static_cast<ptrdiff_t>(frames) * kChannels);
  }
  if (samples.empty()) return Fail(name, "no audio", error);
  // A damaged page the decoder stepped over leaves the sound shorter than the stream says.
  if (static_cast<int64_t>(samples.size() / kChannels) != total)
    return Fail(name, "damaged audio pages", error);
  return AudioClip(std::string(name), std::make_shared<const std::vector<float>>(std::move(samples)));
}

std::optional<AudioClip> AudioClip::FromSamples(std::string_view name,
                                                std::vector<float> interleaved_stereo) {
  if (interleaved_stereo.size() < kChannels) return std::nullopt;
  interleaved_stereo.resize(interleaved_stereo.size() / kChannels * kChannels);
  return AudioClip(std::string(name),
                   std::make_shared<const std::vector<float>>(std::move(interleaved_stereo)));
}

}  // namespace engine
