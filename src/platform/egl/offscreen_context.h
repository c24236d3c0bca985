#pragma once
#include <memory>

#include "platform/graphics_context.h"

namespace platform {

// A GraphicsContext without a window: OpenGL ES 3.0 on EGL (surfaceless where the driver allows it,
// else a small pbuffer) drawing into a framebuffer object of its own, for tests, tools and servers.
class OffscreenContext final : public GraphicsContext {
 public:
  // Null when no EGL driver gives a GLES 3.0 context.
  static std::unique_ptr<OffscreenContext> Create(int width, int height);
  ~OffscreenContext() override;
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  void MakeCurrent() override;
  void Present() override {}
  void* GetProcAddress(const char* name) override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  unsigned ScreenFramebuffer() const override { return framebuffer_; }

 private:
  struct Egl;
  OffscreenContext(int width, int height, std::unique_ptr<Egl> egl);
  bool CreateFramebuffer();

  int width_;
  int height_;
  std::unique_ptr<Egl> egl_;
  unsigned framebuffer_ = 0;
  unsigned renderbuffers_[2] = {0, 0};
};

}  // namespace platform
