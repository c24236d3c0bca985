#include "engine/sound/audio_clip.h"

#include <fmt/format.h>
#include <opusfile.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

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

// The stream's decoder, on a thread of its own. It reads on from where it was told to start,
// a run at a time, just as one reader reading on would, and keeps up to kRunsAhead runs ready. A
// seek the reader asks for drops the runs of before and starts a new "generation" of them.
struct ClipStream::Decoder {
  struct Run {
    std::vector<float> frames;  // interleaved stereo; empty at the end of the stream
    bool failed = false;        // the seek before it failed: no frames until the next one
  };

  explicit Decoder(std::shared_ptr<const std::string> bytes) : encoded(std::move(bytes)) {
    thread = std::thread([this] { Work(); });
  }
  ~Decoder() {
    {
      const std::lock_guard lock(mutex);
      stop = true;
    }
    changed.notify_all();
    thread.join();
  }

  // Drops the runs ready and has the decoder seek to `frame` and read on from there.
  void Seek(size_t frame) {
    {
      const std::lock_guard lock(mutex);
      ++generation;
      seek_to = frame;
      ready.clear();
    }
    changed.notify_all();
  }

  Run Take() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !ready.empty(); });
    Run run = std::move(ready.front());
    ready.pop_front();
    lock.unlock();
    changed.notify_all();
    return run;
  }

  void Work() {
    int code = 0;
    std::unique_ptr<OggOpusFile, OpusFileCloser> file(
        op_open_memory(reinterpret_cast<const unsigned char*>(encoded->data()), encoded->size(), &code));
    uint64_t working_on = 0;  // the generation
    bool ended = file == nullptr;
    std::unique_lock lock(mutex);
    for (;;) {
      changed.wait(lock, [&] {
        return stop || generation != working_on || (ended ? ready.empty() : ready.size() < kRunsAhead);
      });
      if (stop) return;
      Run run;
      if (generation != working_on) {
        working_on = generation;
        const size_t to = seek_to;
        lock.unlock();
        // From a decoder opened afresh: where a seek lands, and how the sound after it begins,
        // then depend on the place sought alone, not on how far this thread had read ahead.
        file.reset(
            op_open_memory(reinterpret_cast<const unsigned char*>(encoded->data()), encoded->size(), &code));
        run.failed = file == nullptr || op_pcm_seek(file.get(), static_cast<ogg_int64_t>(to)) != 0;
        ended = run.failed;
        lock.lock();
        if (!run.failed) continue;
      } else if (ended) {
        // Past the end (or with nothing to read) every read on gives nothing, as the file would.
        run.failed = file == nullptr;
      } else {
        lock.unlock();
        ReadRun(file.get(), run.frames);
        ended = run.frames.empty();
        lock.lock();
      }
      if (generation != working_on) continue;  // sought meanwhile: the run is of before
      ready.push_back(std::move(run));
      changed.notify_all();
    }
  }

  // About an eighth of a second: reads of at most a packet each until at least kReadFrames are
  // in, into room for two of the longest packets.
  static void ReadRun(OggOpusFile* file, std::vector<float>& out) {
    constexpr size_t kRoomFrames = 2 * kReadFrames;
    out.resize(kRoomFrames * AudioClip::kChannels);
    size_t filled = 0;
    while (filled < kReadFrames) {
      const int frames =
          op_read_float_stereo(file, out.data() + filled * AudioClip::kChannels,
                               static_cast<int>((kRoomFrames - filled) * AudioClip::kChannels));
      if (frames <= 0) break;
      filled += static_cast<size_t>(frames);
    }
    out.resize(filled * AudioClip::kChannels);
  }

  std::shared_ptr<const std::string> encoded;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Run> ready;
  uint64_t generation = 0;
  size_t seek_to = 0;
  bool stop = false;
  std::thread thread;  // last: it starts once the rest is made
};

ClipStream::ClipStream(std::shared_ptr<const std::string> encoded, size_t frames)
    : encoded_(std::move(encoded)), decoder_(std::make_unique<Decoder>(encoded_)), frames_(frames) {}

ClipStream::~ClipStream() = default;
ClipStream::ClipStream(ClipStream&&) noexcept = default;
ClipStream& ClipStream::operator=(ClipStream&&) noexcept = default;

// The window starts as frame 0's run, which also keeps frame 0 for a loop's wrap.
void ClipStream::Start() {
  started_ = true;
  Fill(0);
  if (!window_.empty()) first_[0] = window_[0], first_[1] = window_[1];
}

const float* ClipStream::Frame(size_t index) {
  if (!started_) Start();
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
  if (!started_) Start();
  const auto decoded = [&]() -> std::span<const float> {
    if (index < window_start_ || index - window_start_ >= window_.size() / AudioClip::kChannels) return {};
    return std::span<const float>(window_).subspan((index - window_start_) * AudioClip::kChannels);
  };
  if (const std::span<const float> frames = decoded(); !frames.empty()) return frames;
  if (index == 0) return first_;
  Fill(index);
  return decoded();
}

bool ClipStream::TakeRun(std::vector<float>& run) {
  Decoder::Run taken = decoder_->Take();
  run = std::move(taken.frames);
  return !taken.failed;
}

void ClipStream::Fill(size_t index) {
  // A short way forward, or back to near the start (a loop's wrap), is decoded on to rather than
  // sought: the sound then stays just as one pass through the stream gives it.
  constexpr size_t kDecodeOnFrames = AudioClip::kSampleRate;
  window_.clear();
  window_start_ = index;
  if (index >= frames_) return;
  size_t at = decoder_at_;
  if (index < decoder_at_ && index < kDecodeOnFrames) {
    decoder_->Seek(0);
    at = 0;
  } else if (index < decoder_at_ || index - decoder_at_ > kDecodeOnFrames) {
    decoder_->Seek(index);
    at = index;
  } else if (at_end_) {
    return;
  }
  std::vector<float> run;
  for (bool first = true;; first = false) {
    if (!TakeRun(run)) return;  // a failed seek: silence, and the decoder stays where it was
    if (first) decoder_at_ = at, at_end_ = false;
    const size_t filled = run.size() / AudioClip::kChannels;
    const size_t start = decoder_at_;
    decoder_at_ += filled;
    at_end_ = filled == 0;
    if (filled == 0 || decoder_at_ > index) {
      // The window starts where the run did; what lies before the frame asked for is dropped.
      const size_t skip = std::min(index - std::min(index, start), filled);
      run.erase(run.begin(), run.begin() + static_cast<std::ptrdiff_t>(skip * AudioClip::kChannels));
      window_.swap(run);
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
