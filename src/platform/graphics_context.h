#pragma once

namespace platform {

// A place that OpenGL ES 3.0 draws into: a window's back buffer or an offscreen surface.
class GraphicsContext {
 public:
  virtual ~GraphicsContext() = default;
  virtual void MakeCurrent() = 0;
  // Shows the finished frame (a window) or does nothing (offscreen).
  virtual void Present() = 0;
  // Resolves a GL entry point; the renderer loads every function it uses through this.
  virtual void* GetProcAddress(const char* name) = 0;
  // Drawable size in pixels.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Framebuffer object that stands for the screen (0 for a window).
  virtual unsigned ScreenFramebuffer() const { return 0; }
};

}  // namespace platform
