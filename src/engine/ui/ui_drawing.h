#pragma once
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/ref.h"
#include "engine/render/image_library.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/text_overlay.h"

namespace engine {
class FontSet;
struct Overlay;
}  // namespace engine

namespace engine::ui {

class Canvas;

// The UI pass: lays out every canvas of every scene and hands their graphics to the 2D layer
// in drawing order (canvas sorting order, then tree order), clipped by masks. The pointer's
// raycaster reads the last layout.
class UiDrawing {
 public:
  // One graphic as last laid out, in drawing order.
  struct Drawn {
    Ref<Graphic> graphic;
    DrawPlace place;
    bool raycastable = false;  // a raycast target under groups that all block raycasts
  };

  static UiDrawing& Get();

  // Borrowed. Without one, the game's fonts are read from the resources' "fonts/" folder on first
  // use; text draws nothing when none can be had.
  void SetFonts(const FontSet* fonts) { fonts_ = fonts; }
  ImageLibrary& Images() { return ImageLibrary::Get(); }

  // Works out every rectangle for a screen of this many pixels.
  void Layout(glm::vec2 screen);
  // Layout, then every graphic's quads into the overlay: for the application's screen, or a given one.
  void Collect(Overlay& overlay);
  void Collect(Overlay& overlay, glm::vec2 screen);

  const std::vector<Drawn>& LastDrawn() const { return drawn_; }
  glm::vec2 LastScreen() const { return screen_; }

  void Reset();

 private:
  UiPaint Paint(Overlay* overlay);

  const FontSet* Fonts();

  const FontSet* fonts_ = nullptr;
  std::unique_ptr<FontSet> own_fonts_;
  bool own_fonts_tried_ = false;
  GlyphAtlas atlas_{1024, 4};
  TextOverlay text_;
  std::vector<Drawn> drawn_;
  glm::vec2 screen_{0};
};

}  // namespace engine::ui
