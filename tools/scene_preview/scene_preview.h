#pragma once
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/scene_frame.h"

namespace preview {

// What to draw: a scene file read from disk, its meshes and templates from resource folders, the
// first folder that has a file winning (baked meshes in one, scene templates in another).
struct SceneRequest {
  std::string scene_path;
  std::vector<std::string> resource_roots;
  int width = 1280;
  int height = 720;
  int frames = 8;  // run before the picture, so that starts, particles and tweens have begun
};

// What came of it. The picture is empty when the scene could not be built or no GL was had.
struct ScenePicture {
  engine::Image picture;
  std::size_t triangles_in_view = 0;
  std::size_t meshes_in_view = 0;
  double frame_milliseconds = 0;    // one multisampled frame drawn and read back, meshes already uploaded
  std::vector<std::string> errors;  // the file's, and every error the engine logged meanwhile
};

// Loads a scene with the game's components on the stepped platform, runs a few frames and draws
// it as the main camera sees it on a screen of the requested size, 4x multisampled.
ScenePicture DrawScene(const SceneRequest& request);

// Triangles of the meshes whose bounding spheres the frame's first view sees at this aspect.
std::size_t TrianglesInView(const engine::SceneFrame& frame, float aspect, std::size_t* meshes = nullptr);

}  // namespace preview
