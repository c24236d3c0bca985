/*
 * Sets up an OpenGL ES 3.0 context on EGL with no window, and a framebuffer object of the asked
 * size for it to draw into. Create tries the surfaceless Mesa platform first when the EGL client
 * lists it, then the default display. Each try runs Egl::Open, which on success leaves the context
 * current and the framebuffer calls resolved; CreateFramebuffer relies on both. The Egl object
 * owns the context and surface, while OffscreenContext owns the GL objects and deletes them before
 * Egl goes.
 */
#include "platform/egl/offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

namespace platform {
namespace {

// The few GL ES entry points and enums the context needs for its framebuffer; the platform layer
// does not include GL headers, so they are declared here with their standard values.
using GlEnum = unsigned;
using GlUint = unsigned;
constexpr GlEnum kGlFramebuffer = 0x8D40;
constexpr GlEnum kGlRenderbuffer = 0x8D41;
constexpr GlEnum kGlRgba8 = 0x8058;
constexpr GlEnum kGlDepth24Stencil8 = 0x88F0;
constexpr GlEnum kGlColorAttachment0 = 0x8CE0;
constexpr GlEnum kGlDepthStencilAttachment = 0x821A;
constexpr GlEnum kGlFramebufferComplete = 0x8CD5;

struct GlFramebufferCalls {
  void (*gen_framebuffers)(int, GlUint*);
  void (*bind_framebuffer)(GlEnum, GlUint);
  void (*delete_framebuffers)(int, const GlUint*);
  void (*gen_renderbuffers)(int, GlUint*);
  void (*bind_renderbuffer)(GlEnum, GlUint);
  void (*delete_renderbuffers)(int, const GlUint*);
  void (*renderbuffer_storage)(GlEnum, GlEnum, int, int);
  void (*framebuffer_renderbuffer)(GlEnum, GlEnum, GlEnum, GlUint);
  GlEnum (*check_framebuffer_status)(GlEnum);
};

// eglGetProcAddress returns one generic pointer type, so the cast takes the signature from the
// field passed in.
template <typename F>
bool Resolve(F& f, const char* name) {
  f = reinterpret_cast<F>(eglGetProcAddress(name));
  return f != nullptr;
}

// Stops at the first name that does not resolve and leaves the later fields null, so gl may be
// used only after true.
bool ResolveAll(GlFramebufferCalls& gl) {
  return Resolve(gl.gen_framebuffers, "glGenFramebuffers") &&
         Resolve(gl.bind_framebuffer, "glBindFramebuffer") &&
         Resolve(gl.delete_framebuffers, "glDeleteFramebuffers") &&
         Resolve(gl.gen_renderbuffers, "glGenRenderbuffers") &&
         Resolve(gl.bind_renderbuffer, "glBindRenderbuffer") &&
         Resolve(gl.delete_renderbuffers, "glDeleteRenderbuffers") &&
         Resolve(gl.renderbuffer_storage, "glRenderbufferStorage") &&
         Resolve(gl.framebuffer_renderbuffer, "glFramebufferRenderbuffer") &&
         Resolve(gl.check_framebuffer_status, "glCheckFramebufferStatus");
}

// Matches whole names in a space-separated list. Looking for "EGL_KHR_image" in
// "EGL_KHR_image_base EGL_KHR_image", the hit at 0 is followed by '_' and rejected, and the hit at
// 19 is accepted. A null list holds nothing.
bool HasExtension(const char* list, const char* name) {
  if (list == nullptr) return false;
  const size_t length = std::strlen(name);
  for (const char* at = std::strstr(list, name); at != nullptr; at = std::strstr(at + 1, name)) {
    const bool starts = at == list || at[-1] == ' ';
    const bool ends = at[length] == ' ' || at[length] == '\0';
    if (starts && ends) return true;
  }
  return false;
}

}  // namespace

// Each handle starts at its EGL_NO_ value and is tested on destruction, so an Open that fails
// halfway still releases what it had made.
struct OffscreenContext::Egl {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  EGLSurface surface = EGL_NO_SURFACE;
  GlFramebufferCalls gl{};

  ~Egl() {
    if (display == EGL_NO_DISPLAY) return;
    // EGL puts off destroying a context or surface that is still current, so both are unbound
    // first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
    if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
    // The display is not terminated: EGL hands every caller the same display, so ending it
    // here would pull the ground from under other contexts of this process.
  }

  // Tries one display: a GLES 3.0 context made current, surfaceless if allowed, else on a pbuffer.
  bool Open(EGLDisplay candidate) {
    if (candidate == EGL_NO_DISPLAY) return false;
    EGLint major = 0;
    EGLint minor = 0;
    if (!eglInitialize(candidate, &major, &minor)) return false;
    display = candidate;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return false;
    const bool surfaceless =
        HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context");
    // A surface type of 0 asks for no surface support at all. Leaving the attribute out would not
    // do the same, as EGL then defaults to requiring window support.
    const EGLint config_attributes[] = {EGL_RENDERABLE_TYPE,
                                        EGL_OPENGL_ES3_BIT,
                                        EGL_SURFACE_TYPE,
                                        surfaceless ? 0 : EGL_PBUFFER_BIT,
                                        EGL_RED_SIZE,
                                        8,
                                        EGL_GREEN_SIZE,
                                        8,
                                        EGL_BLUE_SIZE,
                                        8,
                                        EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig also succeeds when nothing matches, so the count is checked as well.
    if (!eglChooseConfig(display, config_attributes, &config, 1, &count) || count == 0) return false;
    const EGLint context_attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                         EGL_NONE};
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, context_attributes);
    if (context == EGL_NO_CONTEXT) return false;
    if (!surfaceless) {
      // One pixel is enough: the pbuffer only gives eglMakeCurrent a surface, and drawing goes to
      // the framebuffer object.
      const EGLint pbuffer_attributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
      surface = eglCreatePbufferSurface(display, config, pbuffer_attributes);
      if (surface == EGL_NO_SURFACE) return false;
    }
    return MakeCurrent() && ResolveAll(gl);
  }

  // On the surfaceless path surface is still EGL_NO_SURFACE, which the extension allows here with
  // a real context.
  bool MakeCurrent() { return eglMakeCurrent(display, surface, surface, context) == EGL_TRUE; }
};

std::unique_ptr<OffscreenContext> OffscreenContext::Create(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  auto egl = std::make_unique<Egl>();
  // Asking without a display gives the client extensions, or null where EGL has none, which
  // HasExtension answers with false.
  const char* client_extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  bool opened = false;
  if (HasExtension(client_extensions, "EGL_MESA_platform_surfaceless")) {
    auto get_platform_display =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (get_platform_display != nullptr) {
      opened = egl->Open(get_platform_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr));
    }
  }
  if (!opened) {
    // The failed try may have left a display and a context behind; replacing the object releases
    // them and starts clean.
    egl = std::make_unique<Egl>();
    opened = egl->Open(eglGetDisplay(EGL_DEFAULT_DISPLAY));
  }
  if (!opened) return nullptr;
  // The constructor is private, so std::make_unique cannot reach it.
  std::unique_ptr<OffscreenContext> context(new OffscreenContext(width, height, std::move(egl)));
  if (!context->CreateFramebuffer()) return nullptr;
  return context;
}

OffscreenContext::OffscreenContext(int width, int height, std::unique_ptr<Egl> egl)
    : width_(width), height_(height), egl_(std::move(egl)) {}

// GL deletes act on the current context, so this one is made current first. egl_ is destroyed only
// after this body, so the context is still there.
OffscreenContext::~OffscreenContext() {
  if (framebuffer_ != 0 && egl_->MakeCurrent()) {
    egl_->gl.delete_framebuffers(1, &framebuffer_);
    egl_->gl.delete_renderbuffers(2, renderbuffers_);
  }
}

bool OffscreenContext::CreateFramebuffer() {
  auto& gl = egl_->gl;
  gl.gen_framebuffers(1, &framebuffer_);
  gl.bind_framebuffer(kGlFramebuffer, framebuffer_);
  gl.gen_renderbuffers(2, renderbuffers_);
  gl.bind_renderbuffer(kGlRenderbuffer, renderbuffers_[0]);
  gl.renderbuffer_storage(kGlRenderbuffer, kGlRgba8, width_, height_);
  gl.framebuffer_renderbuffer(kGlFramebuffer, kGlColorAttachment0, kGlRenderbuffer, renderbuffers_[0]);
  gl.bind_renderbuffer(kGlRenderbuffer, renderbuffers_[1]);
  gl.renderbuffer_storage(kGlRenderbuffer, kGlDepth24Stencil8, width_, height_);
  gl.framebuffer_renderbuffer(kGlFramebuffer, kGlDepthStencilAttachment, kGlRenderbuffer, renderbuffers_[1]);
  // The framebuffer stays bound on return. On false, Create drops the object and its destructor
  // deletes what was generated here.
  return gl.check_framebuffer_status(kGlFramebuffer) == kGlFramebufferComplete;
}

void OffscreenContext::MakeCurrent() { egl_->MakeCurrent(); }

void* OffscreenContext::GetProcAddress(const char* name) {
  return reinterpret_cast<void*>(eglGetProcAddress(name));
}

}  // namespace platform
