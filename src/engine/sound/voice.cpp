#include "engine/sound/voice.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Voice::Voice(const AudioClip& clip, const Settings& s)
    : settings(s),
      samples_(clip.SharedSamples()),
      stream_(clip.Streamed() ? std::make_unique<ClipStream>(clip.Encoded(), clip.Frames()) : nullptr),
      frames_(clip.Frames()) {}

void Voice::SetPosition(double clip_frames) {
  if (!std::isfinite(clip_frames) || clip_frames <= 0) {
    position_ = 0;
  } else if (settings.loop) {
    position_ = std::fmod(clip_frames, static_cast<double>(frames_));
  } else {
    position_ = std::min(clip_frames, static_cast<double>(frames_));
  }
}

size_t Voice::FramesBeforeEnd(double step) const {
  const double length = static_cast<double>(frames_);
  if (position_ >= length) return 0;
  if (step <= 0) return std::numeric_limits<size_t>::max();
  // Output frame i plays at position_ + i * step; count the i that stay below the length, with
  // the estimate corrected for rounding either way.
  auto n = static_cast<size_t>(std::ceil((length - position_) / step));
  while (n > 0 && position_ + static_cast<double>(n - 1) * step >= length) --n;
  while (position_ + static_cast<double>(n) * step < length) ++n;
  return n;
}

bool Voice::PassEnd(double step, size_t frames_played) {
  position_ += static_cast<double>(frames_played) * step;
  if (!settings.loop) return false;
  position_ = std::fmod(position_, static_cast<double>(frames_));
  return true;
}

bool Voice::Advance(size_t output_frames, double step) {
  if (step <= 0) return position_ < static_cast<double>(frames_);
  while (output_frames > 0) {
    const size_t left = FramesBeforeEnd(step);
    if (left > output_frames) {
      position_ += static_cast<double>(output_frames) * step;
      return true;
    }
    if (!PassEnd(step, left)) return false;
    output_frames -= left;
    // A whole number of passes fits in what is left: skip them at once.
    const double pass = static_cast<double>(frames_) / step;
    if (static_cast<double>(output_frames) > 2 * pass) {
      position_ =
          std::fmod(position_ + static_cast<double>(output_frames) * step, static_cast<double>(frames_));
      return true;
    }
  }
  return true;
}

namespace {

// Output frame i plays clip position start + i * step, between two frames of the clip. Past the
// last frame a looping voice reads on from the start; another holds its last frame.
template <class FrameAt>
void MixFrames(float* out, size_t count, double start, double step, size_t frames, bool loop, float gain,
               FrameAt&& frame_at) {
  const size_t last = frames - 1;
  for (size_t i = 0; i < count; ++i) {
    const double at = start + static_cast<double>(i) * step;
    const size_t index = std::min(static_cast<size_t>(at), last);
    const auto frac = static_cast<float>(at - static_cast<double>(index));
    const size_t next = index < last ? index + 1 : (loop ? 0 : last);
    const float* a = frame_at(index);
    const float a0 = a[0], a1 = a[1];  // a stream's next read may move its window
    const float* b = frame_at(next);
    out[i * 2] += (a0 + (b[0] - a0) * frac) * gain;
    out[i * 2 + 1] += (a1 + (b[1] - a1) * frac) * gain;
  }
}

}  // namespace

void Voice::MixStreamed(float* out, size_t first, size_t count, float gain) {
  for (size_t index = first, end = first + count; index < end;) {
    const std::span<const float> run = stream_->From(index);
    if (run.empty()) {  // silence where the stream cannot be decoded
      out += 2;
      ++index;
      continue;
    }
    const size_t frames = std::min(run.size() / 2, end - index);
    for (size_t i = 0; i < frames * 2; ++i) out[i] += run[i] * gain;
    out += frames * 2;
    index += frames;
  }
}

bool Voice::Mix(float* out, size_t output_frames, double step, float gain) {
  if (step <= 0 || gain == 0) return Advance(output_frames, step);
  // At the clip's own rate from a whole frame every output frame is one clip frame, so the
  // blend below would weigh the next frame by exactly nothing: the samples are taken as they are.
  // A stream is read the same way, a run of decoded frames at a time.
  if (step == 1 && position_ == std::floor(position_)) {
    while (output_frames > 0) {
      const size_t left = FramesBeforeEnd(step);
      const size_t count = std::min(left, output_frames);
      const auto first = static_cast<size_t>(position_);
      if (stream_) {
        MixStreamed(out, first, count, gain);
      } else {
        const float* from = samples_->data() + first * 2;
        for (size_t i = 0; i < count * 2; ++i) out[i] += from[i] * gain;
      }
      out += count * 2;
      output_frames -= count;
      if (count < left) {
        position_ += static_cast<double>(count);
        return true;
      }
      if (!PassEnd(step, count)) return false;
    }
    return true;
  }
  while (output_frames > 0) {
    const size_t left = FramesBeforeEnd(step);
    const size_t count = std::min(left, output_frames);
    const double start = position_;
    if (stream_) {
      MixFrames(out, count, start, step, frames_, settings.loop, gain,
                [this](size_t index) { return stream_->Frame(index); });
    } else {
      const float* data = samples_->data();
      MixFrames(out, count, start, step, frames_, settings.loop, gain,
                [data](size_t index) { return data + index * 2; });
    }
    out += count * 2;
    output_frames -= count;
    if (count < left) {
      position_ = start + static_cast<double>(count) * step;
      return true;
    }
    if (!PassEnd(step, count)) return false;
  }
  return true;
}

}  // namespace engine
