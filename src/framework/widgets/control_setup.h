#pragma once

namespace engine {
class Object;
}
namespace engine::ui {
class RectTransform;
}

namespace engine::widgets {

// What a button's or a toggle's behaviour does to its object at creation: an animator there runs
// in real time, and the rectangle's pivot moves to the middle when asked.
void PrepareControl(Object& object, ui::RectTransform* rect, bool center_pivot);

}  // namespace engine::widgets
