#include "engine/video/movie_decoder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>

#include "engine/core/log.h"
#include "engine/video/av_handles.h"

namespace engine {
namespace {

constexpr int kIoBufferBytes = 64 * 1024;
// Compressed packets read ahead for one stream while the other is wanted; a film whose streams
// are interleaved further apart than this starves instead of growing without end.
constexpr size_t kMaxQueuedPacketBytes = 8 * 1024 * 1024;
constexpr int kMaxLoggedDecodeErrors = 3;
// Silence put before sound that starts late, at most this many seconds of it.
constexpr double kMaxLeadingSilence = 2.0;
constexpr double kFallbackPictureSeconds = 1.0 / 30.0;
// A picture is due this close before its time, so a clock summed from game steps meets it.
constexpr double kDueSlack = 1e-6;

// A film held in memory, read by the demuxer through its custom I/O callbacks.
struct MemorySource {
  std::vector<uint8_t> bytes;
  int64_t position = 0;

  static int Read(void* opaque, uint8_t* buffer, int size) {
    auto* self = static_cast<MemorySource*>(opaque);
    const int64_t left = static_cast<int64_t>(self->bytes.size()) - self->position;
    if (left <= 0) return AVERROR_EOF;
    const int count = static_cast<int>(std::min<int64_t>(left, size));
    std::memcpy(buffer, self->bytes.data() + self->position, count);
    self->position += count;
    return count;
  }

  static int64_t Seek(void* opaque, int64_t offset, int whence) {
    auto* self = static_cast<MemorySource*>(opaque);
    const auto size = static_cast<int64_t>(self->bytes.size());
    if (whence & AVSEEK_SIZE) return size;
    int64_t target = 0;
    switch (whence & ~AVSEEK_FORCE) {
      case SEEK_SET:
        target = offset;
        break;
      case SEEK_CUR:
        target = self->position + offset;
        break;
      case SEEK_END:
        target = size + offset;
        break;
      default:
        return AVERROR(EINVAL);
    }
    if (target < 0 || target > size) return AVERROR(EINVAL);
    self->position = target;
    return target;
  }
};

struct IoFree {
  void operator()(AVIOContext* io) const {
    av::Lib().av_freep(&io->buffer);
    av::Lib().avio_context_free(&io);
  }
};
struct InputFree {
  void operator()(AVFormatContext* format) const { av::Lib().avformat_close_input(&format); }
};

struct Picture {
  av::Frame frame;
  double time = 0;  // seconds from the film's start
};

// One elementary stream's decoder and the packets read ahead for it.
struct Track {
  int index = -1;
  av::CodecContext codec;
  std::deque<av::Packet> packets;
  bool flushed = false;  // end of stream sent to the decoder
  bool drained = false;  // the decoder has given its last frame
  int errors = 0;

  bool Present() const { return index >= 0; }
};

size_t FrameBytes(const AVFrame* frame) {
  size_t bytes = 0;
  for (const AVBufferRef* buffer : frame->buf) {
    if (buffer) bytes += buffer->size;
  }
  return bytes;
}

}  // namespace

struct MovieDecoder::State {
  std::string name;
  // Declared in this order so the demuxer is closed before the I/O it reads through.
  std::unique_ptr<MemorySource> memory;
  std::unique_ptr<AVIOContext, IoFree> io;
  std::unique_ptr<AVFormatContext, InputFree> format;
  av::Frame scratch = av::Frame(av::Lib().av_frame_alloc());
  av::Packet packet = av::Packet(av::Lib().av_packet_alloc());
  bool demux_done = false;
  size_t queued_packet_bytes = 0;
  bool starving_logged = false;

  double start = 0;     // container start time, subtracted from every timestamp
  double duration = 0;  // seconds
  double clock = 0;     // seconds of film time

  Track video;
  double picture_seconds = kFallbackPictureSeconds;
  // Until a picture is first asked for, video packets are read but not decoded: only those from
  // the latest key picture on are kept, so that the picture due can be decoded when it is asked.
  bool pictures_wanted = false;
  bool video_read = false;      // a video packet has been read
  double video_read_until = 0;  // time of the latest video packet read
  std::deque<Picture> pending;  // decoded, not yet due
  av::Frame current;
  double current_time = 0;
  uint64_t current_serial = 0;
  uint64_t converted_serial = 0;
  uint64_t shown_serial = 0;
  av::Scaler scaler;
  std::vector<uint8_t> rgba;

  Track audio;
  av::Resampler resampler;
  AVChannelLayout resampler_layout{};
  int resampler_format = -1;
  int resampler_rate = 0;
  bool resampler_flushed = false;
  bool audio_started = false;
  std::vector<float> sound;  // interleaved stereo from sound_head on
  size_t sound_head = 0;     // in floats
  int64_t sound_start = 0;   // film frame (at kSampleRate) of the sample at sound_head

  ~State() { av::Lib().av_channel_layout_uninit(&resampler_layout); }

  size_t SoundFrames() const { return (sound.size() - sound_head) / kChannels; }
  double SoundEnd() const { return static_cast<double>(sound_start + SoundFrames()) / kSampleRate; }

  bool Fail(std::string_view reason) {
    Log::Error(fmt::format("movie {}: {}", name, reason));
    return false;
  }

  void DecodeError(Track& track, std::string_view what, int code) {
    if (++track.errors <= kMaxLoggedDecodeErrors) {
      Log::Warning(fmt::format("movie {}: {} ({})", name, what, av::ErrorText(code)));
    }
  }

  // Opens the container with the given reader, or with the one that probing finds (null).
  int OpenContainer(const char* url, const AVInputFormat* reader) {
    AVFormatContext* raw = av::Lib().avformat_alloc_context();
    if (!raw) return AVERROR(ENOMEM);
    if (io) {
      raw->pb = io.get();
      raw->flags |= AVFMT_FLAG_CUSTOM_IO;
    }
    // On failure the library frees the context itself.
    const int code = av::Lib().avformat_open_input(&raw, url, reader, nullptr);
    if (code >= 0) format.reset(raw);
    return code;
  }

  // A film named as an MP4, the container of the game's films and of its own recordings, is read
  // by that container's reader straight away. Probing asks every format the library knows, and
  // that alone keeps about 2 MiB more of the library's code in memory for the rest of the run.
  // Anything else, an MP4 name on another container too, is probed.
  bool OpenInput(const char* url) {
    const bool named_mp4 = name.size() > 4 && name.compare(name.size() - 4, 4, ".mp4") == 0;
    const AVInputFormat* mp4 = named_mp4 ? av::Lib().av_find_input_format("mp4") : nullptr;
    int code = mp4 ? OpenContainer(url, mp4) : -1;
    if (code < 0) {
      if (mp4 && io) av::Lib().avio_seek(io.get(), 0, SEEK_SET);  // the failed reader has read some of it
      code = OpenContainer(url, nullptr);
    }
    if (code < 0) return Fail(fmt::format("cannot open: {}", av::ErrorText(code)));
    AVFormatContext* raw = format.get();
    code = av::Lib().avformat_find_stream_info(raw, nullptr);
    if (code < 0) return Fail(fmt::format("cannot read its streams: {}", av::ErrorText(code)));

    OpenTrack(video, AVMEDIA_TYPE_VIDEO);
    OpenTrack(audio, AVMEDIA_TYPE_AUDIO);
    if (!video.Present() && !audio.Present()) return Fail("holds no picture or sound it can decode");

    start = raw->start_time != AV_NOPTS_VALUE ? static_cast<double>(raw->start_time) / AV_TIME_BASE : 0;
    if (raw->duration != AV_NOPTS_VALUE && raw->duration > 0) {
      duration = static_cast<double>(raw->duration) / AV_TIME_BASE;
    } else {
      for (unsigned i = 0; i < raw->nb_streams; ++i) {
        const AVStream* stream = raw->streams[i];
        if (stream->duration > 0) duration = std::max(duration, stream->duration * av_q2d(stream->time_base));
      }
    }
    if (video.Present()) {
      const AVStream* stream = raw->streams[video.index];
      AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
      if (rate.num > 0 && rate.den > 0) picture_seconds = av_q2d(av_inv_q(rate));
    }
    return true;
  }

  void OpenTrack(Track& track, AVMediaType type) {
    const int index = av::Lib().av_find_best_stream(format.get(), type, -1, -1, nullptr, 0);
    if (index < 0) return;
    const AVStream* stream = format->streams[index];
    const char* kind = type == AVMEDIA_TYPE_VIDEO ? "picture" : "sound";
    const AVCodec* decoder = av::Lib().avcodec_find_decoder(stream->codecpar->codec_id);
    if (!decoder) {
      Log::Warning(fmt::format("movie {}: no decoder for its {} ({})", name, kind,
                               av::Lib().avcodec_get_name(stream->codecpar->codec_id)));
      return;
    }
    av::CodecContext codec(av::Lib().avcodec_alloc_context3(decoder));
    if (!codec) return;
    int code = av::Lib().avcodec_parameters_to_context(codec.get(), stream->codecpar);
    // One thread keeps decoding on the caller's thread, in order, with no frames held in flight.
    codec->thread_count = 1;
    codec->pkt_timebase = stream->time_base;
    if (code >= 0) code = av::Lib().avcodec_open2(codec.get(), decoder, nullptr);
    if (code < 0) {
      Log::Warning(fmt::format("movie {}: cannot decode its {}: {}", name, kind, av::ErrorText(code)));
      return;
    }
    track.index = index;
    track.codec = std::move(codec);
  }

  void Pump() {
    while (true) {
      PromoteDuePictures();
      const bool need_video = pictures_wanted && video.Present() && !video.drained && pending.empty();
      // Unwatched, the film's packets are still read in step with the clock, so that it ends on time.
      const bool need_video_packets = !pictures_wanted && video.Present() && !demux_done &&
                                      (!video_read || video_read_until < clock + kAudioLead);
      const bool need_audio = audio.Present() && !resampler_flushed && SoundEnd() < clock + kAudioLead;
      if (!need_video && !need_video_packets && !need_audio) break;
      bool progressed = false;
      if (need_video) progressed |= Feed(video);
      if (need_video_packets) {
        ReadPacket();
        progressed = true;
      }
      if (need_audio) progressed |= Feed(audio);
      if (!progressed) break;
    }
    if (!pictures_wanted) DropUnwatchedPackets();
    DropStaleSound();
  }

  // Gives the track's decoder one more packet (reading one if none is queued), or the end of
  // stream. False when nothing more can be done for it now.
  bool Feed(Track& track) {
    if (!track.packets.empty()) {
      av::Packet next = std::move(track.packets.front());
      track.packets.pop_front();
      queued_packet_bytes -= next->size;
      const int code = av::Lib().avcodec_send_packet(track.codec.get(), next.get());
      if (code < 0 && code != AVERROR(EAGAIN)) DecodeError(track, "damaged packet skipped", code);
      Receive(track);
      return true;
    }
    if (!demux_done) {
      if (queued_packet_bytes > kMaxQueuedPacketBytes) {
        if (!starving_logged) Log::Warning(fmt::format("movie {}: streams interleaved too far apart", name));
        starving_logged = true;
        return false;
      }
      ReadPacket();
      return true;
    }
    if (!track.flushed) {
      av::Lib().avcodec_send_packet(track.codec.get(), nullptr);
      track.flushed = true;
      Receive(track);
      return true;
    }
    if (&track == &audio && track.drained && !resampler_flushed) {
      FlushResampler();
      return true;
    }
    return false;
  }

  void ReadPacket() {
    const int code = av::Lib().av_read_frame(format.get(), packet.get());
    if (code < 0) {
      if (code != AVERROR_EOF) DecodeError(video.Present() ? video : audio, "film cut short", code);
      demux_done = true;
      return;
    }
    Track* track = nullptr;
    if (packet->stream_index == video.index) track = &video;
    if (packet->stream_index == audio.index) track = &audio;
    if (!track) {
      av::Lib().av_packet_unref(packet.get());
      return;
    }
    av::Packet queued(av::Lib().av_packet_alloc());
    av::Lib().av_packet_move_ref(queued.get(), packet.get());
    if (track == &video && !pictures_wanted) NoteUnwatched(*queued);
    queued_packet_bytes += queued->size;
    track->packets.push_back(std::move(queued));
  }

  double PacketTime(const AVPacket& p) const {
    const int64_t stamp = p.pts != AV_NOPTS_VALUE ? p.pts : p.dts;
    if (stamp == AV_NOPTS_VALUE) return video_read ? video_read_until + picture_seconds : 0;
    return stamp * av_q2d(format->streams[video.index]->time_base) - start;
  }

  // A video packet read while nobody has asked for a picture: its time is noted.
  void NoteUnwatched(const AVPacket& p) {
    const double time = PacketTime(p);
    video_read_until = video_read ? std::max(video_read_until, time) : time;
    video_read = true;
  }

  // Unwatched, the packets before the latest key picture that is due are let go: the picture due
  // now and every later one decode from that key picture on.
  void DropUnwatchedPackets() {
    size_t keep_from = 0;
    for (size_t i = 0; i < video.packets.size(); ++i) {
      const AVPacket& p = *video.packets[i];
      if ((p.flags & AV_PKT_FLAG_KEY) && PacketTime(p) <= clock + kDueSlack) keep_from = i;
    }
    for (size_t i = 0; i < keep_from; ++i) queued_packet_bytes -= video.packets[i]->size;
    video.packets.erase(video.packets.begin(),
                        video.packets.begin() + static_cast<std::ptrdiff_t>(keep_from));
  }

  void Receive(Track& track) {
    while (true) {
      const int code = av::Lib().avcodec_receive_frame(track.codec.get(), scratch.get());
      if (code == AVERROR(EAGAIN)) return;
      if (code < 0) {
        if (code != AVERROR_EOF) DecodeError(track, "decoding failed", code);
        // After the end of stream the decoder has nothing more to give, whatever it answers.
        if (code == AVERROR_EOF || track.flushed) track.drained = true;
        return;
      }
      if (&track == &video) {
        TakePicture();
      } else {
        TakeSound();
      }
      av::Lib().av_frame_unref(scratch.get());
    }
  }

  void TakePicture() {
    const int64_t stamp = scratch->best_effort_timestamp;
    double time = 0;
    if (stamp != AV_NOPTS_VALUE) {
      time = stamp * av_q2d(format->streams[video.index]->time_base) - start;
    } else if (!pending.empty()) {
      time = pending.back().time + picture_seconds;
    } else if (current) {
      time = current_time + picture_seconds;
    }
    Picture picture{av::Frame(av::Lib().av_frame_alloc()), time};
    av::Lib().av_frame_move_ref(picture.frame.get(), scratch.get());
    pending.push_back(std::move(picture));
  }

  // The latest decoded picture whose time has come becomes the current one; before the first
  // picture is due, the first one stands in.
  void PromoteDuePictures() {
    while (!pending.empty() && (!current || pending.front().time <= clock + kDueSlack)) {
      current = std::move(pending.front().frame);
      current_time = pending.front().time;
      pending.pop_front();
      ++current_serial;
    }
  }

  bool EnsureResampler(const AVFrame* frame) {
    if (resampler && frame->format == resampler_format && frame->sample_rate == resampler_rate &&
        av::Lib().av_channel_layout_compare(&frame->ch_layout, &resampler_layout) == 0) {
      return true;
    }
    AVChannelLayout in_layout{};
    if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
      av::Lib().av_channel_layout_default(&in_layout, frame->ch_layout.nb_channels);
    } else {
      av::Lib().av_channel_layout_copy(&in_layout, &frame->ch_layout);
    }
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext* raw = nullptr;
    int code = av::Lib().swr_alloc_set_opts2(&raw, &stereo, AV_SAMPLE_FMT_FLT, kSampleRate, &in_layout,
                                             static_cast<AVSampleFormat>(frame->format), frame->sample_rate,
                                             0, nullptr);
    av::Lib().av_channel_layout_uninit(&in_layout);
    resampler.reset(raw);
    if (code >= 0) code = av::Lib().swr_init(raw);
    if (code < 0) {
      resampler.reset();
      DecodeError(audio, "cannot convert the sound", code);
      return false;
    }
    av::Lib().av_channel_layout_uninit(&resampler_layout);
    av::Lib().av_channel_layout_copy(&resampler_layout, &frame->ch_layout);
    resampler_format = frame->format;
    resampler_rate = frame->sample_rate;
    return true;
  }

  void TakeSound() {
    if (!EnsureResampler(scratch.get())) return;
    if (!audio_started) {
      audio_started = true;
      const int64_t stamp = scratch->best_effort_timestamp;
      if (stamp != AV_NOPTS_VALUE) {
        const double time = stamp * av_q2d(format->streams[audio.index]->time_base) - start;
        const double silence = std::clamp(time, 0.0, kMaxLeadingSilence);
        sound.resize(sound.size() + static_cast<size_t>(std::lround(silence * kSampleRate)) * kChannels,
                     0.0f);
      }
    }
    Convert(const_cast<const uint8_t**>(scratch->extended_data), scratch->nb_samples);
  }

  void FlushResampler() {
    if (resampler) Convert(nullptr, 0);
    resampler_flushed = true;
  }

  void Convert(const uint8_t** input, int input_frames) {
    const int room = av::Lib().swr_get_out_samples(resampler.get(), input_frames);
    if (room <= 0) return;
    Compact();
    const size_t old_size = sound.size();
    sound.resize(old_size + static_cast<size_t>(room) * kChannels);
    auto* out = reinterpret_cast<uint8_t*>(sound.data() + old_size);
    const int made = av::Lib().swr_convert(resampler.get(), &out, room, input, input_frames);
    sound.resize(old_size + static_cast<size_t>(std::max(made, 0)) * kChannels);
    if (made < 0) DecodeError(audio, "sound conversion failed", made);
  }

  void DropStaleSound() {
    const auto oldest_kept = static_cast<int64_t>(std::floor((clock - kAudioLag) * kSampleRate));
    const int64_t stale = std::min<int64_t>(oldest_kept - sound_start, SoundFrames());
    if (stale > 0) Consume(static_cast<size_t>(stale));
  }

  void Consume(size_t frames) {
    sound_head += frames * kChannels;
    sound_start += static_cast<int64_t>(frames);
    if (sound_head * 2 >= sound.size()) Compact();
  }

  // Moves the unread sound to the front, so the buffer never holds more than the two windows.
  void Compact() {
    sound.erase(sound.begin(), sound.begin() + static_cast<std::ptrdiff_t>(sound_head));
    sound_head = 0;
  }

  void ConvertCurrent() {
    const AVFrame* frame = current.get();
    SwsContext* raw = av::Lib().sws_getCachedContext(
        scaler.release(), frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
        frame->width, frame->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    scaler.reset(raw);
    rgba.resize(static_cast<size_t>(frame->width) * frame->height * 4);
    if (!raw) {
      std::fill(rgba.begin(), rgba.end(), uint8_t{0});
      DecodeError(video, "cannot convert the picture", AVERROR(EINVAL));
      return;
    }
    uint8_t* planes[1] = {rgba.data()};
    const int strides[1] = {frame->width * 4};
    av::Lib().sws_scale(raw, frame->data, frame->linesize, 0, frame->height, planes, strides);
  }
};

MovieDecoder::MovieDecoder() = default;
MovieDecoder::~MovieDecoder() = default;
MovieDecoder::MovieDecoder(MovieDecoder&&) noexcept = default;
MovieDecoder& MovieDecoder::operator=(MovieDecoder&&) noexcept = default;

bool MovieDecoder::PrepareLibrary() {
  std::string why;
  if (av::Load(&why)) return true;
  Log::Error(fmt::format("movies: {}", why));
  return false;
}

bool MovieDecoder::Open(const std::string& path) {
  state_.reset();
  if (std::string why; !av::Load(&why)) {
    Log::Error(fmt::format("movie {}: {}", path, why));
    return false;
  }
  auto state = std::make_unique<State>();
  state->name = path;
  if (!state->OpenInput(path.c_str())) return false;
  state_ = std::move(state);
  state_->Pump();
  return true;
}

bool MovieDecoder::OpenMemory(std::vector<uint8_t> bytes, std::string_view name) {
  state_.reset();
  if (std::string why; !av::Load(&why)) {
    Log::Error(fmt::format("movie {}: {}", name, why));
    return false;
  }
  auto state = std::make_unique<State>();
  state->name = name;
  if (bytes.empty()) return state->Fail("is empty");
  state->memory = std::make_unique<MemorySource>(MemorySource{std::move(bytes), 0});
  auto* buffer = static_cast<uint8_t*>(av::Lib().av_malloc(kIoBufferBytes));
  if (!buffer) return state->Fail("out of memory");
  AVIOContext* io = av::Lib().avio_alloc_context(buffer, kIoBufferBytes, 0, state->memory.get(),
                                                 &MemorySource::Read, nullptr, &MemorySource::Seek);
  if (!io) {
    av::Lib().av_free(buffer);
    return state->Fail("out of memory");
  }
  state->io.reset(io);
  if (!state->OpenInput("")) return false;
  state_ = std::move(state);
  state_->Pump();
  return true;
}

void MovieDecoder::Close() { state_.reset(); }
bool MovieDecoder::IsOpen() const { return state_ != nullptr; }
bool MovieDecoder::HasVideo() const { return state_ && state_->video.Present(); }
bool MovieDecoder::HasAudio() const { return state_ && state_->audio.Present(); }
double MovieDecoder::Duration() const { return state_ ? state_->duration : 0; }
double MovieDecoder::Time() const { return state_ ? state_->clock : 0; }

void MovieDecoder::Advance(double seconds) {
  if (!state_) return;
  if (seconds > 0) state_->clock += seconds;
  state_->Pump();
}

MovieFrame MovieDecoder::Frame() {
  if (!state_) return {};
  State& s = *state_;
  if (!s.pictures_wanted) {
    // The first picture asked for: decoded now, from the latest key picture up to the clock.
    s.pictures_wanted = true;
    s.Pump();
  }
  if (!s.current) return {};
  if (s.converted_serial != s.current_serial) {
    s.ConvertCurrent();
    s.converted_serial = s.current_serial;
  }
  const bool changed = s.shown_serial != s.current_serial;
  s.shown_serial = s.current_serial;
  return {s.current->width, s.current->height, s.rgba, changed};
}

size_t MovieDecoder::ReadAudio(float* interleaved_stereo, size_t frames) {
  if (!state_) return 0;
  State& s = *state_;
  const size_t count = std::min(frames, s.SoundFrames());
  std::copy_n(s.sound.data() + s.sound_head, count * kChannels, interleaved_stereo);
  s.Consume(count);
  return count;
}

size_t MovieDecoder::AudioFramesAvailable() const { return state_ ? state_->SoundFrames() : 0; }

bool MovieDecoder::Finished() const {
  if (!state_) return false;
  const State& s = *state_;
  const bool video_done =
      !s.video.Present() ||
      (s.pictures_wanted
           ? s.video.drained && s.pending.empty() &&
                 (!s.current || s.clock >= s.current_time + s.picture_seconds)
           : s.demux_done && (!s.video_read || s.clock >= s.video_read_until + s.picture_seconds));
  const bool audio_done =
      !s.audio.Present() || (s.resampler_flushed && (s.SoundFrames() == 0 || s.clock >= s.SoundEnd()));
  return video_done && audio_done;
}

size_t MovieDecoder::BufferedBytes() const {
  if (!state_) return 0;
  const State& s = *state_;
  size_t bytes = s.queued_packet_bytes + s.rgba.capacity() + s.sound.capacity() * sizeof(float);
  if (s.current) bytes += FrameBytes(s.current.get());
  for (const Picture& picture : s.pending) bytes += FrameBytes(picture.frame.get());
  return bytes;
}

}  // namespace engine
