#pragma once
#include <cstddef>
#include <memory>

#include "engine/render/frame.h"
#include "engine/render/image.h"
#include "engine/render/mesh_data.h"
#include "platform/graphics_context.h"

namespace engine {

// Draws frame descriptions with OpenGL ES 3.0 on a graphics context: meshes in the lit look, then
// sprites and lines, per camera in depth order, then the 2D layer. It knows nothing of scene objects.
// All calls need the context current on the calling thread.
class Renderer {
 public:
  struct Stats {
    int draw_calls = 0;
    std::size_t triangles = 0;  // mesh triangles sent, after culling
  };

  // Null (with a logged reason) when the context lacks GLES 3.0 or a shader does not build.
  static std::unique_ptr<Renderer> Create(platform::GraphicsContext& context);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Meshes live on the GPU from upload to release; the CPU copy is not kept.
  MeshId Upload(const MeshData& mesh);
  void Release(MeshId mesh);

  // A texture that cameras can draw into (View::target) and that anything can sample.
  RenderTargetId CreateRenderTarget(int width, int height);
  void Release(RenderTargetId target);
  Image ReadBack(RenderTargetId target);

  // Draws to the context's screen framebuffer; presenting is the caller's.
  void Render(const Frame& frame);
  // Draws the frame offscreen at any size and reads it back; 4x multisampled unless told not to.
  // The 2D layer is scaled from screen pixels to the picture.
  Image Capture(const Frame& frame, int width, int height, bool multisample = true);

  const Stats& LastStats() const;

 private:
  struct Impl;
  explicit Renderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
