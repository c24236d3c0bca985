#include "engine/sound/audio_clip.h"

#include <fmt/format.h>
#include <opusfile.h>

#include <algorithm>
#include <cstdint>

#include "engine/sound/ogg_page_check.h"

namespace engine {
namespace {

// Longest clip we accept: ten minutes. Guards against a header that claims hours of audio.
constexpr int64_t kMaxFrames = int64_t{AudioClip::kSampleRate} * 600;
// Frames asked of the decoder per read; 120 ms is the longest Opus packet.
constexpr size_t kReadFrames = 5760;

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
  // The pages' checksums are whole (checked above): a long clip is decoded as it plays.
  if (total > static_cast<int64_t>(kStreamedFromSeconds * kSampleRate))
    return AudioClip(std::string(name), std::make_shared<const std::string>(bytes),
                     static_cast<size_t>(total));
  std::vector<float> samples;
  if (total > 0) samples.reserve(static_cast<size_t>(total) * kChannels);

  // op_read_float_stereo always yields 48 kHz stereo: mono is copied to both sides and
  // surround is down-mixed.
  std::vector<float> chunk(kReadFrames * kChannels);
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

struct ClipStream::Decoder {
  std::unique_ptr<OggOpusFile, OpusFileCloser> file;
};

ClipStream::ClipStream(std::shared_ptr<const std::string> encoded, size_t frames)
    : encoded_(std::move(encoded)), decoder_(std::make_unique<Decoder>()), frames_(frames) {
  int code = 0;
  decoder_->file.reset(
      op_open_memory(reinterpret_cast<const unsigned char*>(encoded_->data()), encoded_->size(), &code));
  Fill(0);
  if (!window_.empty()) first_[0] = window_[0], first_[1] = window_[1];
}

ClipStream::~ClipStream() = default;
ClipStream::ClipStream(ClipStream&&) noexcept = default;
ClipStream& ClipStream::operator=(ClipStream&&) noexcept = default;

const float* ClipStream::Frame(size_t index) {
  if (index >= window_start_ && index - window_start_ < window_.size() / AudioClip::kChannels)
    return &window_[(index - window_start_) * AudioClip::kChannels];
  if (index == 0) return first_;
  Fill(index);
  if (index >= window_start_ && index - window_start_ < window_.size() / AudioClip::kChannels)
    return &window_[(index - window_start_) * AudioClip::kChannels];
  static constexpr float kSilence[2] = {0, 0};
  return kSilence;
}

std::span<const float> ClipStream::From(size_t index) {
  const auto decoded = [&]() -> std::span<const float> {
    if (index < window_start_ || index - window_start_ >= window_.size() / AudioClip::kChannels) return {};
    return std::span<const float>(window_).subspan((index - window_start_) * AudioClip::kChannels);
  };
  if (const std::span<const float> frames = decoded(); !frames.empty()) return frames;
  if (index == 0) return first_;
  Fill(index);
  return decoded();
}

void ClipStream::Fill(size_t index) {
  // About a fifth of a second ahead: two of the longest packets.
  constexpr size_t kWindowFrames = 2 * kReadFrames;
  // A short way forward, or back to near the start (a loop's wrap), is decoded on to rather than
  // sought: the sound then stays just as one pass through the stream gives it.
  constexpr size_t kDecodeOnFrames = AudioClip::kSampleRate;
  window_.clear();
  window_start_ = index;
  OggOpusFile* file = decoder_->file.get();
  if (file == nullptr || index >= frames_) return;
  if (index < decoder_at_ && index < kDecodeOnFrames) {
    if (op_pcm_seek(file, 0) != 0) return;
    decoder_at_ = 0;
  } else if (index < decoder_at_ || index - decoder_at_ > kDecodeOnFrames) {
    if (op_pcm_seek(file, static_cast<ogg_int64_t>(index)) != 0) return;
    decoder_at_ = index;
  }
  window_.resize(kWindowFrames * AudioClip::kChannels);
  for (;;) {
    size_t filled = 0;
    while (filled < kReadFrames) {
      const int frames =
          op_read_float_stereo(file, window_.data() + filled * AudioClip::kChannels,
                               static_cast<int>((kWindowFrames - filled) * AudioClip::kChannels));
      if (frames <= 0) break;
      filled += static_cast<size_t>(frames);
    }
    const size_t start = decoder_at_;
    decoder_at_ += filled;
    if (filled == 0 || decoder_at_ > index) {
      // The window starts where the decoder was; what lies before the frame asked for is dropped.
      const size_t skip = std::min(index - std::min(index, start), filled);
      window_.erase(window_.begin(),
                    window_.begin() + static_cast<std::ptrdiff_t>(skip * AudioClip::kChannels));
      window_.resize((filled - skip) * AudioClip::kChannels);
      window_start_ = start + skip;
      return;
    }
  }
}

std::optional<AudioClip> AudioClip::FromSamples(std::string_view name,
                                                std::vector<float> interleaved_stereo) {
  if (interleaved_stereo.size() < kChannels) return std::nullopt;
  interleaved_stereo.resize(interleaved_stereo.size() / kChannels * kChannels);
  return AudioClip(std::string(name),
                   std::make_shared<const std::vector<float>>(std::move(interleaved_stereo)));
}

}  // namespace engine
