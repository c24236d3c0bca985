/*
 * Turns clips into voices held in reusable slots, moves them along on Update and hands their sum
 * to the output. Play fills a slot and returns its number with a generation; later calls on that
 * voice go through Find, which turns away handles whose voice has ended. Update converts seconds
 * to output frames, then AdvanceAll moves the voices silently or MixAll adds them up block by
 * block, with streams on top, before the limiter. Both free the slot of a voice that reaches its
 * end.
 */
#include "engine/sound/mixer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/sound/soft_limiter.h"

namespace engine {
namespace {

constexpr float kMaxPitch = 3;
// Frames mixed per pass over the voices: 10.7 ms, small enough to stay in cache.
constexpr size_t kBlockFrames = 512;
// A longer step (a stall, a return from the background) still advances every voice fully, but
// only its last quarter second is mixed, so the device is not handed a backlog to play late.
constexpr double kMaxMixedSeconds = 0.25;
// Steps given as n / rate seconds come back as n frames give or take rounding; this much of a
// frame counts as a whole one so that such a step is not a frame short.
constexpr double kFrameSlack = 1e-6;

// NaN fails the comparison and becomes 0 too: with high 3, 5 gives 3 and -1 gives 0.
float Clamped(float value, float high) { return value > 0 ? std::min(value, high) : 0.0f; }

}  // namespace

Mixer::VoiceSettings Mixer::Sanitised(VoiceSettings settings) const {
  settings.volume = Clamped(settings.volume, 1);
  settings.pitch = Clamped(settings.pitch, kMaxPitch);
  if (!FindBus(settings.bus)) settings.bus = kNoBus;
  return settings;
}

VoiceHandle Mixer::Play(const AudioClip& clip, const VoiceSettings& settings) {
  uint32_t slot = 0;
  if (!free_slots_.empty()) {
    slot = free_slots_.back();
    free_slots_.pop_back();
  } else if (slots_.size() < kMaxVoices) {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    Log::Warning(fmt::format("sound '{}' not played: all {} voices are busy", clip.Name(), kMaxVoices));
    return {};
  }
  slots_[slot].voice.emplace(clip, Sanitised(settings));
  return {slot, slots_[slot].generation};
}

void Mixer::Release(uint32_t slot) {
  Slot& s = slots_[slot];
  s.voice.reset();
  // The new generation makes old handles stale before the slot is reused. After 0xffffffff it
  // skips 0, which a default handle carries and which must never match.
  if (++s.generation == 0) s.generation = 1;
  free_slots_.push_back(slot);
}

void Mixer::Stop(VoiceHandle voice) {
  if (Find(voice)) Release(voice.slot);
}

void Mixer::StopAll() {
  for (uint32_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].voice) Release(i);
  }
}

// The pointer aims into slots_, so it must not be kept across a Play, which may grow the vector.
Voice* Mixer::Find(VoiceHandle handle) {
  if (handle.slot >= slots_.size()) return nullptr;
  Slot& s = slots_[handle.slot];
  return s.generation == handle.generation && s.voice ? &*s.voice : nullptr;
}

const Voice* Mixer::Find(VoiceHandle handle) const { return const_cast<Mixer*>(this)->Find(handle); }

bool Mixer::Runs(const Voice& voice) const {
  return !voice.settings.paused &&
         (!(listener_paused_ || game_paused_) || voice.settings.ignore_listener_pause);
}

bool Mixer::IsPlaying(VoiceHandle voice) const {
  const Voice* v = Find(voice);
  return v && Runs(*v);
}

std::optional<Mixer::VoiceSettings> Mixer::Settings(VoiceHandle voice) const {
  const Voice* v = Find(voice);
  if (!v) return std::nullopt;
  return v->settings;
}

void Mixer::SetSettings(VoiceHandle voice, const VoiceSettings& settings) {
  Voice* v = Find(voice);
  if (!v) return;
  v->settings = Sanitised(settings);
}

void Mixer::SetVolume(VoiceHandle voice, float volume) {
  if (Voice* v = Find(voice)) v->settings.volume = Clamped(volume, 1);
}

void Mixer::SetMuted(VoiceHandle voice, bool muted) {
  if (Voice* v = Find(voice)) v->settings.muted = muted;
}

void Mixer::SetPitch(VoiceHandle voice, float pitch) {
  if (Voice* v = Find(voice)) v->settings.pitch = Clamped(pitch, kMaxPitch);
}

void Mixer::SetLoop(VoiceHandle voice, bool loop) {
  if (Voice* v = Find(voice)) v->settings.loop = loop;
}

void Mixer::Pause(VoiceHandle voice) {
  if (Voice* v = Find(voice)) v->settings.paused = true;
}

void Mixer::Resume(VoiceHandle voice) {
  if (Voice* v = Find(voice)) v->settings.paused = false;
}

void Mixer::SetIgnoreListenerPause(VoiceHandle voice, bool ignore) {
  if (Voice* v = Find(voice)) v->settings.ignore_listener_pause = ignore;
}

double Mixer::Position(VoiceHandle voice) const {
  const Voice* v = Find(voice);
  return v ? v->Position() / AudioClip::kSampleRate : 0;
}

void Mixer::SetPosition(VoiceHandle voice, double seconds) {
  if (Voice* v = Find(voice)) v->SetPosition(seconds * AudioClip::kSampleRate);
}

double Mixer::TimeLeft(VoiceHandle voice) const {
  const Voice* v = Find(voice);
  if (!v) return 0;
  if (v->settings.pitch <= 0) return std::numeric_limits<double>::infinity();
  const double frames_left = static_cast<double>(v->Frames()) - v->Position();
  // Pitch sets how fast the clip is used up: 2 s of clip left at pitch 0.5 last 4 s.
  return std::max(frames_left, 0.0) / AudioClip::kSampleRate / v->settings.pitch;
}

Mixer::BusId Mixer::Bus(std::string_view name) {
  if (name.empty()) return kNoBus;
  for (size_t i = 0; i < buses_.size(); ++i)
    if (buses_[i].name == name) return static_cast<BusId>(i + 1);
  // Checked after the search, so known names still resolve when the table is full. Buses are not
  // removed, so an id stays good for the life of this mixer.
  if (buses_.size() >= kMaxBuses) {
    Log::Warning(fmt::format("sound bus '{}' not made: all {} buses are in use", name, kMaxBuses));
    return kNoBus;
  }
  buses_.push_back({std::string(name)});
  return static_cast<BusId>(buses_.size());
}

Mixer::BusState* Mixer::FindBus(BusId bus) {
  return bus >= 1 && bus <= buses_.size() ? &buses_[bus - 1] : nullptr;
}

float Mixer::BusGain(BusId bus) const {
  const BusState* b = FindBus(bus);
  return !b ? 1.0f : b->muted ? 0.0f : b->volume;
}

void Mixer::SetBus(VoiceHandle voice, BusId bus) {
  if (Voice* v = Find(voice)) v->settings.bus = FindBus(bus) ? bus : kNoBus;
}

void Mixer::SetBusVolume(BusId bus, float volume) {
  if (BusState* b = FindBus(bus)) b->volume = Clamped(volume, 1);
}

float Mixer::BusVolume(BusId bus) const {
  const BusState* b = FindBus(bus);
  return b ? b->volume : 1.0f;
}

void Mixer::SetBusMuted(BusId bus, bool muted) {
  if (BusState* b = FindBus(bus)) b->muted = muted;
}

bool Mixer::BusMuted(BusId bus) const {
  const BusState* b = FindBus(bus);
  return b && b->muted;
}

void Mixer::SetListenerVolume(float volume) { listener_volume_ = Clamped(volume, 1); }

void Mixer::Update(double seconds) {
  // Written as a negation to turn away NaN as well as zero and negative steps; an infinite one
  // could not be cast to a frame count.
  if (!(seconds > 0) || !std::isfinite(seconds)) return;
  const bool mixing = output_ && output_->Available() && output_->SampleRate() > 0;
  const int rate = mixing ? output_->SampleRate() : AudioClip::kSampleRate;
  if (rate != rate_) {
    rate_ = rate;
    carry_frames_ = 0;
  }
  const double exact = seconds * rate_ + carry_frames_;
  // At 44100 Hz a 0.016 s step is 705.6 frames: 705 now, 0.6 carried; the next makes 706.2, so
  // 706. When the slack rounds up, the carry goes slightly below zero, which takes the borrowed
  // part back.
  const double whole = std::floor(exact + kFrameSlack);
  carry_frames_ = exact - whole;
  auto frames = static_cast<size_t>(whole);
  // Clip frames per output frame at pitch 1: 0.5 for a device running at twice the clip rate.
  const double step_scale = static_cast<double>(AudioClip::kSampleRate) / rate_;

  if (!mixing) {
    AdvanceAll(frames, step_scale);
    return;
  }
  const auto max_mixed = static_cast<size_t>(kMaxMixedSeconds * rate_);
  if (frames > max_mixed) {
    // The skipped part goes first, so what is heard is the latest: a 1 s step advances 0.75 s and
    // mixes 0.25 s.
    AdvanceAll(frames - max_mixed, step_scale);
    frames = max_mixed;
  }
  MixAll(frames, step_scale);
}

void Mixer::AdvanceAll(size_t frames, double step_scale) {
  if (frames == 0) return;
  for (uint32_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i].voice || !Runs(*slots_[i].voice)) continue;
    Voice& v = *slots_[i].voice;
    // Advance answers false at the end of a clip that does not loop. Release empties the slot but
    // leaves slots_ its size, so the loop can go on; v is dead after it.
    if (!v.Advance(frames, v.settings.pitch * step_scale)) Release(i);
  }
}

void Mixer::MixAll(size_t frames, double step_scale) {
  mix_buffer_.resize(kBlockFrames * AudioClip::kChannels);
  while (frames > 0) {
    const size_t block = std::min(frames, kBlockFrames);
    std::fill(mix_buffer_.begin(), mix_buffer_.end(), 0.0f);
    for (uint32_t i = 0; i < slots_.size(); ++i) {
      if (!slots_[i].voice || !Runs(*slots_[i].voice)) continue;
      Voice& v = *slots_[i].voice;
      // Muted voices still go through Mix with gain 0, so they keep their time and end when they
      // should.
      const float gain =
          v.settings.muted ? 0.0f : v.settings.volume * BusGain(v.settings.bus) * listener_volume_;
      if (!v.Mix(mix_buffer_.data(), block, v.settings.pitch * step_scale, gain)) Release(i);
    }
    MixStreams(mix_buffer_.data(), block);
    const std::span<float> mixed(mix_buffer_.data(), block * AudioClip::kChannels);
    SoftLimiter::Apply(mixed);
    output_->Submit(mixed.data(), block);
    frames -= block;
  }
}

int Mixer::AddStream(StreamReader reader, float volume) {
  const int id = next_stream_++;
  streams_.push_back({id, std::move(reader), Clamped(volume, 1)});
  return id;
}

void Mixer::RemoveStream(int id) {
  std::erase_if(streams_, [id](const Stream& s) { return s.id == id; });
}

void Mixer::MixStreams(float* interleaved_stereo, size_t frames) {
  if (streams_.empty()) return;
  // Streams run at the clip rate, so a block needs its own count of their frames: 512 on a device
  // of twice that rate take 256. Fractions stay in stream_carry_, or the stream would slowly drift
  // from the voices.
  const double exact = static_cast<double>(frames) * AudioClip::kSampleRate / rate_ + stream_carry_;
  const auto wanted = static_cast<size_t>(std::floor(exact + kFrameSlack));
  stream_carry_ = exact - static_cast<double>(wanted);
  if (wanted == 0) return;
  stream_buffer_.resize(wanted * AudioClip::kChannels);
  for (Stream& stream : streams_) {
    // Capped at the room in the buffer, whatever the reader answers; beyond got it may hold
    // samples of an earlier read.
    const size_t got = std::min(stream.read(stream_buffer_.data(), wanted), wanted);
    const float gain = stream.volume * listener_volume_;
    for (size_t i = 0; i < frames; ++i) {
      // With 512 frames made from 256, output frame 3 takes source frame 3 * 256 / 512 = 1.
      const size_t from = wanted == frames ? i : i * wanted / frames;
      if (from >= got) break;
      interleaved_stereo[i * 2] += stream_buffer_[from * 2] * gain;
      interleaved_stereo[i * 2 + 1] += stream_buffer_[from * 2 + 1] * gain;
    }
  }
}

}  // namespace engine
