#pragma once
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

// The media library is loaded when a film is first opened or written, not when the program
// starts: it brings in well over a hundred shared libraries of its own, which a game that plays
// no film would load for nothing.
namespace engine::av {

#define LAMPLIGHT_AV_FUNCTIONS(F)    \
  F(av_channel_layout_compare)       \
  F(av_channel_layout_copy)          \
  F(av_channel_layout_default)       \
  F(av_channel_layout_uninit)        \
  F(av_find_best_stream)             \
  F(av_find_input_format)            \
  F(av_frame_alloc)                  \
  F(av_frame_free)                   \
  F(av_frame_get_buffer)             \
  F(av_frame_make_writable)          \
  F(av_frame_move_ref)               \
  F(av_frame_unref)                  \
  F(av_free)                         \
  F(av_freep)                        \
  F(av_interleaved_write_frame)      \
  F(av_log_set_level)                \
  F(av_malloc)                       \
  F(av_opt_set)                      \
  F(av_packet_alloc)                 \
  F(av_packet_free)                  \
  F(av_packet_move_ref)              \
  F(av_packet_rescale_ts)            \
  F(av_packet_unref)                 \
  F(av_read_frame)                   \
  F(av_strerror)                     \
  F(av_write_trailer)                \
  F(avcodec_alloc_context3)          \
  F(avcodec_find_decoder)            \
  F(avcodec_find_encoder)            \
  F(avcodec_find_encoder_by_name)    \
  F(avcodec_free_context)            \
  F(avcodec_get_name)                \
  F(avcodec_open2)                   \
  F(avcodec_parameters_from_context) \
  F(avcodec_parameters_to_context)   \
  F(avcodec_receive_frame)           \
  F(avcodec_receive_packet)          \
  F(avcodec_send_frame)              \
  F(avcodec_send_packet)             \
  F(avformat_alloc_context)          \
  F(avformat_alloc_output_context2)  \
  F(avformat_close_input)            \
  F(avformat_find_stream_info)       \
  F(avformat_free_context)           \
  F(avformat_new_stream)             \
  F(avformat_open_input)             \
  F(avformat_write_header)           \
  F(avio_alloc_context)              \
  F(avio_closep)                     \
  F(avio_context_free)               \
  F(avio_open)                       \
  F(avio_seek)                       \
  F(sws_freeContext)                 \
  F(sws_getCachedContext)            \
  F(sws_getContext)                  \
  F(sws_scale)                       \
  F(swr_alloc_set_opts2)             \
  F(swr_convert)                     \
  F(swr_free)                        \
  F(swr_get_out_samples)             \
  F(swr_init)

// The library's functions that films are read and written with, found once it is loaded.
struct Library {
#define LAMPLIGHT_AV_POINTER(name) decltype(&::name) name = nullptr;
  LAMPLIGHT_AV_FUNCTIONS(LAMPLIGHT_AV_POINTER)
#undef LAMPLIGHT_AV_POINTER
};

// Loads the library on the first call, and quiets its own chatter on standard error (our callers
// log the reasons that matter). False, with the reason, where it is missing or lacks a function;
// every later call answers the same.
bool Load(std::string* error = nullptr);
// The loaded library's functions; only after Load has answered true.
const Library& Lib();

}  // namespace engine::av
