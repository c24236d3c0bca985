#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/scene_frame.h"

namespace platform {
class GraphicsContext;
class Platform;
}  // namespace platform

namespace engine {

// Gives the look's light slots to the lights that reach the views most (see scene_drawing.cpp).
void ChooseLights(const std::vector<View>& views, const std::vector<PointLight>& lights, Look& look);

// Puts the live scenes on screen: the enabled cameras by depth, the scene's look and every
// active drawable that some camera's culling mask sees, drawn by a renderer kept for each
// graphics context. A context handed in must outlive this object.
class SceneDrawing {
 public:
  SceneDrawing();
  ~SceneDrawing();
  SceneDrawing(const SceneDrawing&) = delete;
  SceneDrawing& operator=(const SceneDrawing&) = delete;

  // The frame the live scenes describe now; needs no GL.
  static SceneFrame Gather();

  // Draws to the platform's screen and presents it; nothing without a screen.
  void DrawToScreen(platform::Platform& platform);
  void Draw(platform::GraphicsContext& screen);

  // The scene as the screen would show it, drawn offscreen at any size (4x multisampled unless
  // told not to); write it out with WritePng. Empty when no GL can be had.
  Image Screenshot(platform::GraphicsContext& offscreen, int width, int height, bool multisample = true);
  // On the platform's offscreen context, with a renderer made for this picture alone, since the
  // platform may replace that context between calls.
  static Image Screenshot(platform::Platform& platform, int width, int height, bool multisample = true);

  // What the last drawing on a context sent, for measuring: draw calls and mesh triangles after
  // culling. Zero before the first.
  struct Stats {
    int draw_calls = 0;
    std::size_t triangles = 0;
  };
  Stats LastStats(platform::GraphicsContext& context);

  // Lets go now of the GPU copies of meshes that nothing holds any more, on every context of every
  // drawing, rather than at each one's next draw: after a scene has gone, the memory they took can
  // then be given back to the system along with the rest.
  static void ReleaseUnused();
  // Meshes uploaded on all of this drawing's contexts, for measuring.
  std::size_t UploadedMeshes() const;

 private:
  class Target;
  Target* TargetFor(platform::GraphicsContext& context);
  std::vector<std::unique_ptr<Target>> targets_;
};

}  // namespace engine
