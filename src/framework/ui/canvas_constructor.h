#pragma once
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class Scene;
namespace ui {
class Button;
class Canvas;
class Image;
class InputField;
class RectTransform;
class Text;
class Toggle;
}  // namespace ui

// Builds UI objects from code, without templates, so that a window (the service canvas, the
// tester's windows, which derive from this) is assembled in a few calls. Each builder makes a
// named object with a rectangle under a parent and gives its controls fixed colours and layout.
class CanvasConstructor {
 public:
  // min x, min y, max x, max y, as fractions of the parent.
  struct Anchor {
    float min_x = 0.5f, min_y = 0.5f, max_x = 0.5f, max_y = 0.5f;
  };
  // The anchored position and the size beyond the anchors' span, in canvas units.
  struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
  };

  // The companion of a toggle made by AddToggle: places and colours its flag at each change.
  class ChangeToggle : public Component {
   public:
    Ref<ui::Image> background;  // the flag
    Ref<ui::Text> label;
    Ref<ui::Toggle> toggle;
    Event<ChangeToggle&, bool> OnChangeEvent;  // after each change of the state

    // On: the flag fills the left half, green; off: the right half, red.
    void OnChange(bool is_on);
  };

  // The window's root, stretched over the parent.
  CanvasConstructor(const std::string& name_obj, Object& canvas_rect);
  Object& BaseObject() const { return *base_object_; }
  ui::RectTransform& BaseTran() const;

  // A screen-space canvas that scales with the screen size; in the active scene when none is given.
  static ui::Canvas& CreateCanvas(const std::string& name_obj, ui::RectTransform*& rect_transform,
                                  Scene* scene = nullptr);
  static Object& AddObject(const std::string& name, Object& parent, ui::RectTransform*& rect_tran);
  static Object& AddObject(const std::string& name, Object& parent, ui::RectTransform*& rect_tran,
                           const Anchor& anchor, const Rect& rect, float pivot_x = 0.5f,
                           float pivot_y = 0.5f);
  static Object& AddObject(const std::string& name, Object& parent, const Anchor& anchor, const Rect& rect,
                           float pivot_x = 0.5f, float pivot_y = 0.5f);
  // Children side by side, or one above another: spacing 7, padding 3.
  static ui::RectTransform& AddHorizontal(Object& parent);
  static ui::RectTransform& AddVertical(Object& parent);
  // Black, centred, best fit, in the default font; height 0 stretches between the corners.
  static ui::Text& AddText(Object& parent, glm::vec2 anchor_min, glm::vec2 anchor_max, float height = 0);
  static ui::Text& AddText(Object& parent, const Anchor& anchor, const Rect& rect, float pivot_x = 0.5f,
                           float pivot_y = 0.5f);
  static ui::Button& AddButton(Object& parent, const std::string& label, std::function<void()> on_click);
  // The caller's callback hears every change after the initial state, never the initial state.
  static ui::Toggle& AddToggle(Object& parent, const std::string& label, bool is_on,
                               std::function<void(ChangeToggle&, bool)> on_change);
  // A vertical scroll view; the content keeps its height and fills the view's width.
  static ui::RectTransform& AddRectView(Object& parent, float content_height, ui::RectTransform*& view_tran);
  static ui::InputField& AddInputField(Object& parent);

  // The service canvas: an overlay at the given sorting order in the persistent scene.
  static Object& CreateServiceCanvas(const std::string& name, int sorting_order);
  // Gives a copy the anchored position of its template.
  static void KeepAnchoredPosition(const Object& prefab, Object& copy);

 private:
  Object* base_object_;
};

}  // namespace engine
