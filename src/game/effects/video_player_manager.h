#pragma once
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

// The scene's full-screen film player: plays a film from "Videos/" by its file name, and the
// scene's own film on the first frame when asked to.
class VideoPlayerManager : public Component {
 public:
  std::string PlayedVideoName;
  bool PlayAtStart = false;

  // The player of the newest scene that has one; null when it is gone.
  static VideoPlayerManager* Instance();

  // True when the film plays. A name is a bare file name with its extension: an empty one, or one
  // that would reach outside the film folder, plays nothing.
  bool PlayVideo(std::string_view video_name);
  bool VideoPlayed() const { return video_played_; }

  void OnCreate() override;
  void OnStart() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("PlayedVideoName", &VideoPlayerManager::PlayedVideoName);
    d.Field("PlayAtStart", &VideoPlayerManager::PlayAtStart);
  }

 private:
  bool video_played_ = false;
};

}  // namespace engine
