/*
 * Has av_strerror fill a zeroed local buffer and returns a copy.
 */
#include "engine/video/av_handles.h"

namespace engine::av {

std::string ErrorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av::Lib().av_strerror(code, text, sizeof(text));
  return text;
}

}  // namespace engine::av
