#pragma once
#include <SDL.h>

#include <memory>

#include "platform/graphics_context.h"

namespace platform {

// A window's OpenGL ES 3.0 context as the place the game draws into.
class SdlScreen : public GraphicsContext {
 public:
  // None when the driver gives no ES 3.0 context.
  static std::unique_ptr<SdlScreen> Create(SDL_Window* window);
  // Takes over the context.
  SdlScreen(SDL_Window* window, SDL_GLContext context, bool vsync)
      : window_(window), context_(context), vsync_(vsync) {}
  ~SdlScreen() override;
  SdlScreen(const SdlScreen&) = delete;
  SdlScreen& operator=(const SdlScreen&) = delete;

  void MakeCurrent() override { SDL_GL_MakeCurrent(window_, context_); }
  void Present() override { SDL_GL_SwapWindow(window_); }
  void* GetProcAddress(const char* name) override { return SDL_GL_GetProcAddress(name); }
  int Width() const override;
  int Height() const override;
  // True when swapping waits for the display's refresh.
  bool Vsync() const { return vsync_; }

 private:
  SDL_Window* window_;
  SDL_GLContext context_;
  bool vsync_;
};

}  // namespace platform
