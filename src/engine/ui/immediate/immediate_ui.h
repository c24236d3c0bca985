#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/event.h"
#include "engine/render/image.h"

struct ImGuiContext;

namespace engine {

class Input;
struct Overlay;

namespace ui {

// The developers' immediate-mode controls (the tester window and the like): one context for
// the engine, fed every frame by real time with the screen, the primary pointer, a few keys and
// typed text, and drawn into the 2D layer's triangles. Code issues its controls from the Draw
// event, which the frame loop raises between NewFrame and Render, also while game time stands
// still. With nothing subscribed the layer sleeps: it draws nothing and covers nothing.
class ImmediateUi {
 public:
  static constexpr const char* kFontPath = "fonts/Comfortaa-Regular.ttf";
  static constexpr float kFontPixels = 20;

  static ImmediateUi& Get();
  ~ImmediateUi();

  // Subscribers issue their windows here once a frame.
  Event<>& Draw() { return draw_; }

  // The frame loop's side, in this order, after the late updates. Screen in pixels.
  void NewFrame(glm::ivec2 screen, float real_delta, const Input& input);
  void RaiseDraw();  // a handler that throws is logged, and its unclosed windows are closed
  void Render();
  // The last rendered frame into the 2D layer's triangles.
  void Collect(Overlay& overlay) const;

  // Whether a window drawn last frame lies under a screen point (pixels from the bottom left),
  // or a control holds the pointer (a slider being dragged): then the scene should not get it.
  bool WantsPointer(glm::vec2 screen_point) const;
  static bool CoversPoint(glm::vec2 screen_point) { return Get().WantsPointer(screen_point); }

  // Whether the game's rounded font was found; otherwise the built-in one is used.
  bool HasGameFont() const { return game_font_; }
  // Ends the context, forgets every subscriber and stops text entry.
  void Reset();

 private:
  ImmediateUi() = default;
  void Start();
  void FeedInput(const Input& input);
  void NoteWindows();

  Event<> draw_;
  ImGuiContext* context_ = nullptr;
  std::string font_bytes_;  // the atlas reads the font from here
  Image atlas_;
  bool game_font_ = false;
  bool awake_ = false;  // between NewFrame and the next one, when someone draws
  bool rendered_ = false;
  glm::ivec2 screen_{0};
  std::vector<glm::vec4> windows_;  // x, y, width, height from the bottom left, last frame
  bool holds_pointer_ = false;
  bool pointer_was_down_ = false;
  glm::vec2 last_pointer_{0};
  bool typing_ = false;
};

}  // namespace ui
}  // namespace engine
