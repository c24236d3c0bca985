#include "game/effects/video_player_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/video/movie_decoder.h"
#include "engine/video/movie_player.h"

namespace engine {
namespace {

constexpr std::string_view kFilmFolder = "Videos/";

Ref<VideoPlayerManager>& Current() {
  static Ref<VideoPlayerManager> current;
  static const bool registered = (AddProcessReset([] { Current().Reset(); }), true);
  (void)registered;
  return current;
}

// A scene's name for a film must not turn into a path of its own choosing.
bool IsBareFileName(std::string_view name) {
  return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
         name != "." && name != "..";
}

}  // namespace

VideoPlayerManager* VideoPlayerManager::Instance() { return Current().Get(); }

// The media library is loaded with the scene, while the screen is dark, rather than by its first
// film in the middle of play.
void VideoPlayerManager::OnCreate() {
  Current() = this;
  MovieDecoder::PrepareLibrary();
}

void VideoPlayerManager::OnStart() {
  if (PlayAtStart) PlayVideo(PlayedVideoName);
}

bool VideoPlayerManager::PlayVideo(std::string_view video_name) {
  if (video_name.empty()) return false;
  video_played_ = IsBareFileName(video_name) &&
                  MoviePlayer::Get().Play(std::string(kFilmFolder) + std::string(video_name));
  Log::Warning(fmt::format("Video played {}:{}", video_name, video_played_ ? "True" : "False"));
  return video_played_;
}

}  // namespace engine
