#pragma once
#include <glm/vec2.hpp>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_rect.h"

namespace engine {
struct Overlay;
class FontSet;
class GlyphAtlas;
class ImageLibrary;
class TextOverlay;
}  // namespace engine

namespace engine::ui {

// What graphics draw with during the UI pass.
struct UiPaint {
  Overlay* overlay = nullptr;
  const FontSet* fonts = nullptr;  // none: text draws nothing
  GlyphAtlas* atlas = nullptr;
  TextOverlay* text = nullptr;
  ImageLibrary* images = nullptr;
};

// Where a graphic is drawn this frame.
struct DrawPlace {
  UiRect rect;  // screen pixels
  glm::vec2 units_to_pixels{1};
  float alpha = 1;  // the canvas groups above it, multiplied
  ClipRect clip;
  // The element's own turn about its z axis, in degrees counter-clockwise, about its pivot in
  // screen pixels. Pictures draw turned; the rectangle, hits and children stay upright.
  float turn = 0;
  glm::vec2 pivot{0};
};

// Something the UI pass draws on its object's rectangle, and that the pointer can hit when it
// is a raycast target. Selectables tint it through TransitionTint, on top of its own colour.
class Graphic : public Component {
 public:
  Color Tint = Color::White();
  bool RaycastTarget = true;

  Color TransitionTint() const { return transition_tint_; }
  void SetTransitionTint(Color tint) { transition_tint_ = tint; }
  // Hidden graphics are laid out and hit but draw nothing (a toggle's checkmark when off).
  bool Hidden() const { return hidden_; }
  void SetHidden(bool hidden) { hidden_ = hidden; }
  // Tint times transition tint, with the groups' alpha.
  Color DrawColor(float group_alpha) const;

  // Before any graphic emits: text lays itself out into the glyph atlas here.
  virtual void Prepare(const DrawPlace&, UiPaint&) {}
  virtual void Emit(const DrawPlace& place, UiPaint& paint) = 0;
  // Size wanted by the content, in canvas units, for a box this wide; zero when it has no say.
  virtual glm::vec2 PreferredSize(float, glm::vec2, UiPaint&) { return {0, 0}; }

 private:
  Color transition_tint_ = Color::White();
  bool hidden_ = false;
};

}  // namespace engine::ui
