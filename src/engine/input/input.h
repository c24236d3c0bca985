#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/input.h"

namespace engine {

// The polled state of pointers and keys for this frame, built from the device's events.
// Points are pixels from the bottom left of the screen.
class Input {
 public:
  struct Pointer {
    int id = 0;
    glm::vec2 position{0};
    glm::vec2 delta{0};
    bool down = false;      // held now
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
  };

  static Input& Get();

  // The frame loop's side: folds this frame's events in. Returns them for dispatch.
  void BeginFrame(const std::vector<platform::InputEvent>& events);

  // None while pointers are held.
  const std::vector<Pointer>& Pointers() const;
  // The primary pointer: the first finger or the mouse, also after it was released this frame.
  const Pointer* Primary() const;
  // While held (a film plays full screen), the scene is shown no pointers and no keys: the film
  // takes them, as the back key. Pointers are still followed, so a finger that went down
  // meanwhile reads as down but never as pressed once the hold ends.
  void SetPointersHeld(bool held) { pointers_held_ = held; }
  bool PointersHeld() const { return pointers_held_; }
  bool KeyDown(platform::Key key) const;  // went down this frame
  bool KeyHeld(platform::Key key) const;
  const std::string& TypedText() const { return typed_; }
  glm::vec3 Acceleration() const { return acceleration_; }
  void SetAcceleration(glm::vec3 a) { acceleration_ = a; }
  void Reset() { *this = Input{}; }

 private:
  std::vector<Pointer> pointers_;
  std::vector<platform::Key> held_, pressed_;
  std::string typed_;
  glm::vec3 acceleration_{0, 0, -1};
  int primary_ = -1;
  bool pointers_held_ = false;
};

}  // namespace engine
