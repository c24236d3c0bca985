/*
 * Creates a window's GL context, owns it until destruction, and asks SDL for the drawable size on
 * each call, so a resize needs no notice here.
 */
#include "platform/sdl/sdl_screen.h"

namespace platform {

std::unique_ptr<SdlScreen> SdlScreen::Create(SDL_Window* window) {
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) return nullptr;
  // This needs a current context, which SDL_GL_CreateContext leaves behind; a refusal only makes
  // vsync false.
  const bool vsync = SDL_GL_SetSwapInterval(1) == 0;
  return std::make_unique<SdlScreen>(window, context, vsync);
}

SdlScreen::~SdlScreen() { SDL_GL_DeleteContext(context_); }

int SdlScreen::Width() const {
  int width = 0;
  SDL_GL_GetDrawableSize(window_, &width, nullptr);
  return width;
}

int SdlScreen::Height() const {
  int height = 0;
  SDL_GL_GetDrawableSize(window_, nullptr, &height);
  return height;
}

}  // namespace platform
