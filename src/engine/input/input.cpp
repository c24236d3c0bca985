/*
 * Folds a frame's device events into pointer and key state that the queries then read. BeginFrame
 * first clears what lasts one frame, then applies the events in order, so several events for one
 * pointer add up in its delta. The hold flag masks only the queries; the state beneath it keeps
 * changing.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

Input& Input::Get() {
  static Input input;
  return input;
}

void Input::BeginFrame(const std::vector<platform::InputEvent>& events) {
  using Type = platform::InputEvent::Type;
  // Pointers that are up go one frame late, so the frame of a release still shows them.
  std::erase_if(pointers_, [](const Pointer& p) { return !p.down; });
  for (Pointer& p : pointers_) p.pressed = p.released = false, p.delta = {0, 0};
  pressed_.clear();
  typed_.clear();
  // A finger already down is not promoted when the primary one goes; only a later PointerDown
  // fills the place.
  if (primary_ >= 0 &&
      std::none_of(pointers_.begin(), pointers_.end(), [&](auto& p) { return p.id == primary_; }))
    primary_ = -1;
  auto find = [this](int id) -> Pointer* {
    for (Pointer& p : pointers_)
      if (p.id == id) return &p;
    return nullptr;
  };
  for (const auto& e : events) {
    switch (e.type) {
      case Type::PointerDown: {
        Pointer* p = find(e.pointer);
        if (!p) {
          pointers_.push_back({e.pointer});
          p = &pointers_.back();
        }
        p->delta += glm::vec2(e.x, e.y) - p->position;
        p->position = {e.x, e.y};
        p->down = p->pressed = true;
        // Only a press makes a pointer primary, so a hovering mouse appears in Pointers() but not
        // in Primary().
        if (primary_ < 0) primary_ = e.pointer;
        break;
      }
      case Type::PointerMove: {
        Pointer* p = find(e.pointer);
        if (!p) {
          pointers_.push_back({e.pointer, {e.x, e.y}});  // a hovering mouse
          break;
        }
        p->delta += glm::vec2(e.x, e.y) - p->position;
        p->position = {e.x, e.y};
        break;
      }
      case Type::PointerUp: {
        if (Pointer* p = find(e.pointer)) {
          p->delta += glm::vec2(e.x, e.y) - p->position;
          p->position = {e.x, e.y};
          p->down = false;
          p->released = true;
        }
        break;
      }
      case Type::KeyDown:
        // A repeated KeyDown counts as pressed again but is held once, so one KeyUp ends it.
        if (std::find(held_.begin(), held_.end(), e.key) == held_.end()) held_.push_back(e.key);
        pressed_.push_back(e.key);
        break;
      case Type::KeyUp:
        std::erase(held_, e.key);
        break;
      case Type::Text:
        typed_ += e.text;
        break;
      default:
        break;
    }
  }
}

const std::vector<Input::Pointer>& Input::Pointers() const {
  static const std::vector<Pointer> kNone;
  return pointers_held_ ? kNone : pointers_;
}

const Input::Pointer* Input::Primary() const {
  if (pointers_held_) return nullptr;
  for (const Pointer& p : pointers_)
    if (p.id == primary_) return &p;
  return nullptr;
}

// A key pressed and let go within one frame still reads as down here, though KeyHeld is already
// false.
bool Input::KeyDown(platform::Key key) const {
  return !pointers_held_ && std::find(pressed_.begin(), pressed_.end(), key) != pressed_.end();
}

bool Input::KeyHeld(platform::Key key) const {
  return !pointers_held_ && std::find(held_.begin(), held_.end(), key) != held_.end();
}

}  // namespace engine
