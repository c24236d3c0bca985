/*
 * Streams stereo sound by keeping a short queue of buffers ahead of playback. A caller asks
 * FramesWanted how much is missing, then hands samples to Submit, which queues them and keeps the
 * source playing. Both call Reclaim, which moves played buffers from queued_ to free_buffers_ for
 * reuse. When no device or context can be had, context_ stays null and both return without
 * touching OpenAL.
 */
#include "platform/sdl/openal_audio_output.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr double kLeadSeconds = 0.06;

ALCdevice* Device(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* Context(void* p) { return static_cast<ALCcontext*>(p); }

}  // namespace

OpenAlAudioOutput::OpenAlAudioOutput(int sample_rate) : sample_rate_(sample_rate) {
  device_ = alcOpenDevice(nullptr);
  if (!device_) return;
  const ALCint attributes[] = {ALC_FREQUENCY, sample_rate_, 0};
  context_ = alcCreateContext(Device(device_), attributes);
  // A context that cannot be made current is destroyed before its device is closed. Both pointers
  // end null, so Available() is false and the destructor returns early.
  if (!context_ || !alcMakeContextCurrent(Context(context_))) {
    if (context_) alcDestroyContext(Context(context_));
    context_ = nullptr;
    alcCloseDevice(Device(device_));
    device_ = nullptr;
    return;
  }
  alGenSources(1, &source_);
  float_format_ = alIsExtensionPresent("AL_EXT_FLOAT32");
}

OpenAlAudioOutput::~OpenAlAudioOutput() {
  if (!context_) return;
  alSourceStop(source_);
  // Buffers still attached to a source cannot be deleted, so the source lets go of its queue
  // first.
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteSources(1, &source_);
  for (auto& [buffer, frames] : queued_) free_buffers_.push_back(buffer);
  if (!free_buffers_.empty())
    alDeleteBuffers(static_cast<ALsizei>(free_buffers_.size()), free_buffers_.data());
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(Context(context_));
  alcCloseDevice(Device(device_));
}

void OpenAlAudioOutput::Reclaim() {
  ALint processed = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  // OpenAL unqueues oldest first, the order of queued_, so dropping the front entry matches the
  // buffer returned.
  for (; processed > 0 && !queued_.empty(); --processed) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    queued_.pop_front();
    free_buffers_.push_back(buffer);
  }
}

size_t OpenAlAudioOutput::FramesWanted() {
  if (!context_) return 0;
  Reclaim();
  size_t queued = 0;
  for (const auto& [buffer, frames] : queued_) queued += frames;
  ALint played = 0;
  alGetSourcei(source_, AL_SAMPLE_OFFSET, &played);
  // The offset counts from the oldest buffer still queued. At 48000 Hz the lead is 2880 frames:
  // with 2000 queued and 500 played, 1380 are wanted. The min keeps the unsigned subtraction from
  // wrapping.
  queued -= std::min(queued, static_cast<size_t>(std::max(played, 0)));
  const auto lead = static_cast<size_t>(kLeadSeconds * sample_rate_);
  return queued < lead ? lead - queued : 0;
}

void OpenAlAudioOutput::Submit(const float* interleaved_stereo, size_t frames) {
  if (!context_ || frames == 0) return;
  // Played buffers leave the queue first: a source that ran dry and is started again would
  // otherwise play the whole queue from its oldest buffer once more.
  Reclaim();
  ALuint buffer = 0;
  if (free_buffers_.empty()) {
    alGenBuffers(1, &buffer);
  } else {
    buffer = free_buffers_.back();
    free_buffers_.pop_back();
  }
  const auto size = static_cast<ALsizei>(frames * 2);
  if (float_format_) {
    alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, interleaved_stereo,
                 size * static_cast<ALsizei>(sizeof(float)), sample_rate_);
  } else {
    constexpr float kFullScale = 32767;
    converted_.resize(frames * 2);
    for (size_t i = 0; i < frames * 2; ++i) {
      // Clamping comes before scaling so that loud samples cannot overflow a short: 1.5 becomes
      // 32767, and -0.5 becomes -16384.
      converted_[i] =
          static_cast<short>(std::lround(std::clamp(interleaved_stereo[i], -1.0f, 1.0f) * kFullScale));
    }
    alBufferData(buffer, AL_FORMAT_STEREO16, converted_.data(), size * static_cast<ALsizei>(sizeof(short)),
                 sample_rate_);
  }
  alSourceQueueBuffers(source_, 1, &buffer);
  queued_.emplace_back(buffer, frames);
  // Starts the source, and restarts it after it ran dry.
  ALint state = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  if (state != AL_PLAYING) alSourcePlay(source_);
}

}  // namespace platform
