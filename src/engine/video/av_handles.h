#pragma once
#include <memory>
#include <string>

#include "engine/video/av_library.h"

// Owning handles for the media library's objects, shared by the movie reader and writer.
namespace engine::av {

struct CodecContextFree {
  void operator()(AVCodecContext* context) const { av::Lib().avcodec_free_context(&context); }
};
struct FrameFree {
  void operator()(AVFrame* frame) const { av::Lib().av_frame_free(&frame); }
};
struct PacketFree {
  void operator()(AVPacket* packet) const { av::Lib().av_packet_free(&packet); }
};
struct ScalerFree {
  void operator()(SwsContext* scaler) const { av::Lib().sws_freeContext(scaler); }
};
struct ResamplerFree {
  void operator()(SwrContext* resampler) const { av::Lib().swr_free(&resampler); }
};

using CodecContext = std::unique_ptr<AVCodecContext, CodecContextFree>;
using Frame = std::unique_ptr<AVFrame, FrameFree>;
using Packet = std::unique_ptr<AVPacket, PacketFree>;
using Scaler = std::unique_ptr<SwsContext, ScalerFree>;
using Resampler = std::unique_ptr<SwrContext, ResamplerFree>;

// The library's words for an error code.
std::string ErrorText(int code);

}  // namespace engine::av
