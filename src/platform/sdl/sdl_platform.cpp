#include "platform/sdl/sdl_platform.h"

#include <dlfcn.h>

#include <charconv>
#include <cstdlib>

#include <fmt/format.h>

#include "platform/standin/standin_notifications.h"

namespace platform {
namespace {

// As the X library's own handler ends a program that has lost its display.
constexpr int kDisplayLostStatus = 1;
LogSink* lost_display_log = nullptr;
SettingsStore* lost_display_settings = nullptr;

// The X library meets a lost display inside any call, in the middle of a frame, and its own
// handler then calls exit(): the static parts of the game would be torn down under the living
// rest, in no order. This one keeps the settings and ends the program at once instead.
int EndOnLostDisplay(void* /*display*/) {
  if (lost_display_log) lost_display_log->Write(LogLevel::Warning, "the display went away; the game ends");
  if (lost_display_settings) lost_display_settings->Save();
  std::_Exit(kDisplayLostStatus);
}

// SDL loads the X library itself, so its handler is set by name, and only where it is loaded.
void HandleLostDisplay() {
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!x11) return;
  using Handler = int (*)(void*);
  using SetHandler = Handler (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(x11, "XSetIOErrorHandler"))) set(&EndOnLostDisplay);
  dlclose(x11);
}

}  // namespace

SdlPlatform::SdlPlatform(const Options& options)
    : input_(*this, options.identity == "android" || options.identity == "ios"),
      files_(options.resource_root, FindUserFolders(options.data_folder)),
      settings_(std::make_unique<FileSettingsStore>(files_.DataFolder() + "/settings.json", log_)),
      web_(clock_, options.ca_bundle),
      device_(options.identity),
      seed_(options.seed) {
  // A desktop that plays a phone brings our stand-ins for the phone's own plug-in classes.
  if (device_.IsMobile())
    StandInNotifications::Register(device_.Plugins(), files_.DataFolder() + "/notifications.log");
  // Each kind of event is ours once: no mouse made up from touches, nor touches from the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (!audio_.Available()) log_.Write(LogLevel::Warning, "no sound device; playing silently");
  video_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  if (!video_) {
    log_.Write(LogLevel::Warning, fmt::format("no display, running without a screen: {}", SDL_GetError()));
    return;
  }
  // Without a display server SDL falls back to drivers that show nothing; a window nobody can
  // see is no screen.
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver == "offscreen" || driver == "dummy") {
    log_.Write(LogLevel::Warning, "no display, running without a screen");
    return;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (!window_) {
    log_.Write(LogLevel::Warning, fmt::format("no window: {}", SDL_GetError()));
    return;
  }
  device_.SetWindow(window_);
  if (driver == "x11") {
    lost_display_log = &log_;
    lost_display_settings = settings_.get();
    HandleLostDisplay();
  }
  screen_ = SdlScreen::Create(window_);
  if (!screen_) log_.Write(LogLevel::Warning, fmt::format("no OpenGL ES 3.0 context: {}", SDL_GetError()));
  // Vsync paces frames; without it the clock holds them to 60 a second.
  clock_.SetCapped(!screen_ || !screen_->Vsync());
}

SdlPlatform::~SdlPlatform() {
  lost_display_log = nullptr;
  lost_display_settings = nullptr;
  screen_.reset();
  if (window_) SDL_DestroyWindow(window_);
  if (video_) SDL_Quit();
}

// The offscreen context is connected by the renderer's EGL surface; until then none.
GraphicsContext* SdlPlatform::GetOffscreen(int width, int height) {
  if (!offscreen_ || offscreen_->Width() != width || offscreen_->Height() != height) {
    offscreen_.reset();
    offscreen_ = OffscreenContext::Create(width, height);
  }
  return offscreen_.get();
}

void SdlPlatform::UpdateSizes(SdlEventTranslator& translator) const {
  if (!window_) return;
  int window_width = 0, window_height = 0, drawable_width = 0, drawable_height = 0;
  SDL_GetWindowSize(window_, &window_width, &window_height);
  SDL_GL_GetDrawableSize(window_, &drawable_width, &drawable_height);
  if (drawable_width <= 0) drawable_width = window_width, drawable_height = window_height;
  translator.SetSizes(window_width, window_height, drawable_width, drawable_height);
}

void SdlPlatform::SdlInput::Poll(std::vector<InputEvent>& out) {
  if (!owner_.video_) return;
  SDL_Event event;
  owner_.UpdateSizes(translator_);
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      owner_.UpdateSizes(translator_);
    }
    translator_.Translate(event, out);
  }
  // Nothing is drawn while minimised, so nothing swaps to pace the frames.
  owner_.clock_.SetCapped(translator_.Minimised() || !owner_.screen_ || !owner_.screen_->Vsync());
}

std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text) {
  const size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  int width = 0, height = 0;
  auto [w_end, w_error] = std::from_chars(text.data(), text.data() + x, width);
  auto [h_end, h_error] = std::from_chars(text.data() + x + 1, text.data() + text.size(), height);
  if (w_error != std::errc() || h_error != std::errc() || w_end != text.data() + x ||
      h_end != text.data() + text.size() || width <= 0 || height <= 0) {
    return std::nullopt;
  }
  return std::pair{width, height};
}

}  // namespace platform

namespace platform {

PluginRegistry* DesktopPlugins(Platform& desktop) {
  auto* sdl = dynamic_cast<SdlPlatform*>(&desktop);
  return sdl ? &sdl->GetDevice().Plugins() : nullptr;
}

std::unique_ptr<Platform> MakeDesktopPlatform(const DesktopOptions& options) {
  return std::make_unique<SdlPlatform>(options);
}

}  // namespace platform
