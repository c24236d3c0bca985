/*
 * Records RGBA pictures and stereo float sound into an MP4 through the FFmpeg libraries. Open
 * builds a State with its encoders, streams and file, and keeps it only if every step works.
 * WriteFrame converts and encodes one picture at a time, while WriteAudio gathers sound until it
 * fills an encoder frame; both end in State::Encode, which writes the finished packets. The first
 * failure marks the State failed, and later writes are refused. Close drains the encoders and
 * writes the trailer, so a recording is complete only after it.
 */
#include "engine/video/movie_writer.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/video/av_handles.h"

namespace engine {
namespace {

// Constant-quality settings: recordings are for checking a run by eye, not for shipping.
constexpr const char* kH264Preset = "veryfast";
constexpr const char* kH264Quality = "20";  // constant rate factor; lower is better
constexpr int kMpeg4Quantiser = 4;
constexpr int kEncoderThreads = 2;
constexpr int kMaxSide = 8192;

// Covers an Open that fails midway, when the file may already be open. After a normal Close pb is
// null, so only the context is freed.
struct OutputFree {
  void operator()(AVFormatContext* format) const {
    if (format->pb && !(format->oformat->flags & AVFMT_NOFILE)) av::Lib().avio_closep(&format->pb);
    av::Lib().avformat_free_context(format);
  }
};

}  // namespace

// The member initialisers call av::Lib(), so a State may be made only after av::Load has
// succeeded. The two stream pointers are owned by format and die with it.
struct MovieWriter::State {
  std::string path;
  MovieWriterSettings settings;
  std::unique_ptr<AVFormatContext, OutputFree> format;
  bool header_written = false;
  bool failed = false;

  av::CodecContext video;
  AVStream* video_stream = nullptr;
  av::Scaler scaler;
  av::Frame picture = av::Frame(av::Lib().av_frame_alloc());
  int64_t frames = 0;

  av::CodecContext audio;
  AVStream* audio_stream = nullptr;
  av::Frame sound = av::Frame(av::Lib().av_frame_alloc());
  std::vector<float> unsent;  // interleaved stereo short of one encoder frame
  int64_t samples = 0;

  av::Packet packet = av::Packet(av::Lib().av_packet_alloc());

  // Returns false so that a caller can log, mark the recording failed and leave in one statement.
  // The mark is never cleared; a new recording starts with a new State.
  bool Fail(std::string_view reason) {
    Log::Error(fmt::format("recording {}: {}", path, reason));
    failed = true;
    return false;
  }

  bool Fail(std::string_view what, int code) {
    return Fail(fmt::format("{}: {}", what, av::ErrorText(code)));
  }

  bool OpenVideo() {
    // H.264 depends on how the library was built, so a missing libx264 falls back to MPEG-4 Part
    // 2.
    const AVCodec* codec = settings.allow_h264 ? av::Lib().avcodec_find_encoder_by_name("libx264") : nullptr;
    if (!codec) codec = av::Lib().avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec) return Fail("no video encoder");
    video.reset(av::Lib().avcodec_alloc_context3(codec));
    if (!video) return Fail("out of memory");
    // 4:2:0 needs even sides.
    video->width = settings.width & ~1;
    // Clearing the lowest bit turns 1281x721 into 1280x720. The settings keep the odd size, since
    // that is what WriteFrame's callers supply and what the scaler reads.
    video->height = settings.height & ~1;
    video->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick per picture, so a picture's timestamp is simply its index: at 30 per second,
    // picture 45 shows at 1.5 seconds.
    video->time_base = {1, settings.frames_per_second};
    video->framerate = {settings.frames_per_second, 1};
    // At most one second between key frames, which keeps seeking quick.
    video->gop_size = settings.frames_per_second;
    video->thread_count = kEncoderThreads;
    if (codec->id == AV_CODEC_ID_H264) {
      av::Lib().av_opt_set(video->priv_data, "preset", kH264Preset, 0);
      av::Lib().av_opt_set(video->priv_data, "crf", kH264Quality, 0);
    } else {
      video->flags |= AV_CODEC_FLAG_QSCALE;
      // global_quality is counted in lambda units, hence the factor; it takes effect only with the
      // QSCALE flag.
      video->global_quality = FF_QP2LAMBDA * kMpeg4Quantiser;
    }
    // MP4 keeps the codec's setup data in its header rather than in the packets. The encoder has
    // to know this before avcodec_open2.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int code = av::Lib().avcodec_open2(video.get(), codec, nullptr);
    if (code < 0) return Fail("cannot start the video encoder", code);
    video_stream = av::Lib().avformat_new_stream(format.get(), nullptr);
    if (!video_stream) return Fail("out of memory");
    video_stream->time_base = video->time_base;
    // Copied after the encoder is opened, because opening fills in the setup data that the header
    // needs.
    code = av::Lib().avcodec_parameters_from_context(video_stream->codecpar, video.get());
    if (code < 0) return Fail("cannot describe the video", code);

    picture->format = video->pix_fmt;
    picture->width = video->width;
    picture->height = video->height;
    code = av::Lib().av_frame_get_buffer(picture.get(), 0);
    if (code < 0) return Fail("out of memory", code);
    scaler.reset(av::Lib().sws_getContext(settings.width, settings.height, AV_PIX_FMT_RGBA, video->width,
                                          video->height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr,
                                          nullptr));
    if (!scaler) return Fail("cannot convert pictures of this size");
    return true;
  }

  bool OpenAudio() {
    const AVCodec* codec = av::Lib().avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!codec) return Fail("no AAC encoder");
    audio.reset(av::Lib().avcodec_alloc_context3(codec));
    if (!audio) return Fail("out of memory");
    // Planar float: each channel has its own array, which is why SendSound splits the interleaved
    // input.
    audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
    audio->sample_rate = kSampleRate;
    audio->bit_rate = settings.audio_bits_per_second;
    audio->time_base = {1, kSampleRate};
    const AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    av::Lib().av_channel_layout_copy(&audio->ch_layout, &stereo);
    if (format->oformat->flags & AVFMT_GLOBALHEADER) audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int code = av::Lib().avcodec_open2(audio.get(), codec, nullptr);
    if (code < 0) return Fail("cannot start the audio encoder", code);
    audio_stream = av::Lib().avformat_new_stream(format.get(), nullptr);
    if (!audio_stream) return Fail("out of memory");
    audio_stream->time_base = audio->time_base;
    code = av::Lib().avcodec_parameters_from_context(audio_stream->codecpar, audio.get());
    if (code < 0) return Fail("cannot describe the audio", code);

    sound->format = audio->sample_fmt;
    sound->sample_rate = kSampleRate;
    // frame_size is known only once the encoder is open. The buffer allocated below holds this
    // many samples, so SendSound must never be given a larger count.
    sound->nb_samples = audio->frame_size;
    av::Lib().av_channel_layout_copy(&sound->ch_layout, &stereo);
    code = av::Lib().av_frame_get_buffer(sound.get(), 0);
    if (code < 0) return Fail("out of memory", code);
    return true;
  }

  // Sends one frame (null flushes) and writes every packet the encoder gives back.
  bool Encode(AVCodecContext* codec, AVStream* stream, const AVFrame* frame) {
    // The encoder may hold frames back, so one frame in can give no packets or several. EAGAIN
    // means it wants more input, and EOF that a flush has finished; both are normal ends of the
    // loop.
    int code = av::Lib().avcodec_send_frame(codec, frame);
    if (code < 0) return Fail("encoding failed", code);
    while (true) {
      code = av::Lib().avcodec_receive_packet(codec, packet.get());
      if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return true;
      if (code < 0) return Fail("encoding failed", code);
      // Without a duration the container cuts the last picture short, and players drop it.
      if (packet->duration == 0 && codec == video.get()) packet->duration = 1;
      // Writing the header may change a stream's time base, so the encoder's ticks are converted.
      // With 1/30 in the encoder and 1/15360 in the stream, timestamp 3 becomes 1536.
      av::Lib().av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      // Takes over the packet's data and leaves the packet blank, so the same one can be reused on
      // the next turn.
      code = av::Lib().av_interleaved_write_frame(format.get(), packet.get());
      if (code < 0) return Fail("cannot write", code);
    }
  }

  // Encodes `count` frames from the front of `unsent`, de-interleaving into the planar layout
  // the encoder takes.
  bool SendSound(int count) {
    // The encoder may still hold a reference to the last buffer; this gives a fresh copy in that
    // case instead of overwriting it.
    int code = av::Lib().av_frame_make_writable(sound.get());
    if (code < 0) return Fail("out of memory", code);
    auto* left = reinterpret_cast<float*>(sound->data[0]);
    auto* right = reinterpret_cast<float*>(sound->data[1]);
    for (int i = 0; i < count; ++i) {
      left[i] = unsent[2 * i];
      right[i] = unsent[2 * i + 1];
    }
    sound->nb_samples = count;
    // Timestamps count samples, matching the 1/kSampleRate time base: frames of 1024 start at 0,
    // 1024, 2048.
    sound->pts = samples;
    samples += count;
    unsent.erase(unsent.begin(), unsent.begin() + 2 * count);
    return Encode(audio.get(), audio_stream, sound.get());
  }
};

MovieWriter::MovieWriter() = default;
// Finishes the file if the owner did not, but the result is lost; call Close to learn whether the
// recording succeeded.
MovieWriter::~MovieWriter() {
  if (state_) Close();
}
MovieWriter::MovieWriter(MovieWriter&&) noexcept = default;
MovieWriter& MovieWriter::operator=(MovieWriter&& other) noexcept {
  if (this != &other) {
    // The recording held here is finished first; merely dropping its State would leave the file
    // without a trailer.
    if (state_) Close();
    state_ = std::move(other.state_);
  }
  return *this;
}

bool MovieWriter::Open(const std::string& path, const MovieWriterSettings& settings) {
  // An earlier recording is finished even if this Open then fails, which leaves the writer closed.
  if (state_) Close();
  if (std::string why; !av::Load(&why)) {
    Log::Error(fmt::format("recording {}: {}", path, why));
    return false;
  }
  auto state = std::make_unique<State>();
  state->path = path;
  state->settings = settings;
  if (settings.width < 2 || settings.height < 2 || settings.width > kMaxSide || settings.height > kMaxSide) {
    return state->Fail(fmt::format("picture size {}x{} is out of range", settings.width, settings.height));
  }
  if (settings.frames_per_second <= 0) return state->Fail("frame rate must be positive");

  AVFormatContext* raw = nullptr;
  int code = av::Lib().avformat_alloc_output_context2(&raw, nullptr, "mp4", path.c_str());
  if (code < 0 || !raw) return state->Fail("cannot make an MP4", code);
  state->format.reset(raw);
  if (!state->OpenVideo()) return false;
  if (settings.with_audio && !state->OpenAudio()) return false;
  // The encoders are set up before this, so a failure there leaves any existing file at the path
  // untouched.
  code = av::Lib().avio_open(&raw->pb, path.c_str(), AVIO_FLAG_WRITE);
  if (code < 0) return state->Fail("cannot create the file", code);
  code = av::Lib().avformat_write_header(raw, nullptr);
  if (code < 0) return state->Fail("cannot write the header", code);
  state->header_written = true;
  state_ = std::move(state);
  return true;
}

bool MovieWriter::IsOpen() const { return state_ != nullptr; }

std::string_view MovieWriter::VideoCodec() const {
  return state_ && state_->video ? std::string_view(state_->video->codec->name) : std::string_view();
}

int64_t MovieWriter::FramesWritten() const { return state_ ? state_->frames : 0; }

bool MovieWriter::WriteFrame(std::span<const uint8_t> rgba) {
  if (!state_ || state_->failed) return false;
  State& s = *state_;
  // Tightly packed rows of the requested size: 1280x720 takes 3,686,400 bytes. Any other size
  // fails the whole recording, not just this picture.
  const size_t expected = static_cast<size_t>(s.settings.width) * s.settings.height * 4;
  if (rgba.size() != expected) {
    return s.Fail(fmt::format("frame of {} bytes where {}x{} RGBA takes {}", rgba.size(), s.settings.width,
                              s.settings.height, expected));
  }
  // The encoder may still be reading the previous picture's buffer.
  int code = av::Lib().av_frame_make_writable(s.picture.get());
  if (code < 0) return s.Fail("out of memory", code);
  const uint8_t* planes[1] = {rgba.data()};
  const int strides[1] = {s.settings.width * 4};
  av::Lib().sws_scale(s.scaler.get(), planes, strides, 0, s.settings.height, s.picture->data,
                      s.picture->linesize);
  s.picture->pts = s.frames++;
  return s.Encode(s.video.get(), s.video_stream, s.picture.get());
}

bool MovieWriter::WriteAudio(std::span<const float> interleaved_stereo) {
  if (!state_ || state_->failed) return false;
  State& s = *state_;
  if (!s.audio) return s.Fail("sound given to a recording made without sound");
  if (interleaved_stereo.size() % kChannels != 0) return s.Fail("sound must come in whole stereo frames");
  s.unsent.insert(s.unsent.end(), interleaved_stereo.begin(), interleaved_stereo.end());
  const int frame_size = s.audio->frame_size;
  // With a frame_size of 1024, 1500 stereo frames send one encoder frame and leave 476 waiting for
  // the next call or for Close.
  while (s.unsent.size() >= static_cast<size_t>(frame_size) * kChannels) {
    if (!s.SendSound(frame_size)) return false;
  }
  return true;
}

bool MovieWriter::Close() {
  if (!state_) return false;
  // Taken out of state_ first, so the writer counts as closed whatever happens below.
  std::unique_ptr<State> state = std::move(state_);
  State& s = *state;
  if (!s.failed && s.audio) {
    const int left = static_cast<int>(s.unsent.size() / kChannels);
    if (left > 0) {
      // Encoders that take only whole frames get the tail padded with silence.
      const bool small_last = s.audio->codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME;
      // If 476 frames are left of 1024, an encoder without small last frames gets 548 frames of
      // silence after them.
      const int count = small_last ? left : s.audio->frame_size;
      s.unsent.resize(static_cast<size_t>(count) * kChannels, 0.0f);
      s.SendSound(count);
    }
    if (!s.failed) s.Encode(s.audio.get(), s.audio_stream, nullptr);
  }
  // A null frame makes the encoder release the pictures it still holds, which must reach the file
  // before the trailer.
  if (!s.failed) s.Encode(s.video.get(), s.video_stream, nullptr);
  // Tried even after a failure, since the trailer finishes the index without which an MP4 cannot
  // be played.
  if (s.header_written) {
    const int code = av::Lib().av_write_trailer(s.format.get());
    if (code < 0 && !s.failed) s.Fail("cannot finish the file", code);
  }
  if (s.format->pb) {
    // Closing flushes buffered bytes, so a write error may show up only here. It also nulls pb,
    // which keeps OutputFree from closing the file twice.
    const int code = av::Lib().avio_closep(&s.format->pb);
    if (code < 0 && !s.failed) s.Fail("cannot close the file", code);
  }
  return !s.failed;
}

}  // namespace engine
