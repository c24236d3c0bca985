#pragma once
#include <memory>
#include <vector>

#include "engine/render/frame.h"
#include "engine/render/mesh_data.h"

namespace engine {

// A frame as the scene fills it, before meshes are uploaded: each entry of frame.meshes has its
// CPU mesh at the same index of mesh_sources, and the drawing step supplies the MeshIds.
struct SceneFrame {
  Frame frame;
  std::vector<std::shared_ptr<const MeshData>> mesh_sources;

  void AddMesh(std::shared_ptr<const MeshData> mesh, MeshDraw draw) {
    mesh_sources.push_back(std::move(mesh));
    frame.meshes.push_back(std::move(draw));
  }
};

// A component that puts something in the frame while it is active and enabled.
class Drawable {
 public:
  virtual ~Drawable() = default;
  virtual void Collect(SceneFrame& out) const = 0;
};

}  // namespace engine
