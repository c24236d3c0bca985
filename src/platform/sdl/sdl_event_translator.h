#pragma once
#include <SDL.h>

#include <map>
#include <vector>

#include "platform/input.h"

namespace platform {

// Turns SDL's events into the game's: pointers in drawable pixels from the bottom left, one
// pointer per finger, and no doubles from the mouse events SDL makes up for touches (and the
// touches it makes up for the mouse). On a phone identity the arrow keys tilt the device.
class SdlEventTranslator {
 public:
  explicit SdlEventTranslator(bool arrows_tilt) : arrows_tilt_(arrows_tilt) {}
  // The window in SDL's points and its drawable area in pixels (larger on HiDPI).
  void SetSizes(int window_width, int window_height, int drawable_width, int drawable_height);
  void Translate(const SDL_Event& event, std::vector<InputEvent>& out);
  void Acceleration(float& x, float& y, float& z) const;
  bool Minimised() const { return minimised_; }

 private:
  void MousePoint(int x, int y, InputEvent& e) const;
  int FingerPointer(SDL_FingerID finger, bool create);

  bool arrows_tilt_;
  int window_width_ = 1, window_height_ = 1, drawable_width_ = 1, drawable_height_ = 1;
  bool mouse_down_ = false;
  bool minimised_ = false;
  std::map<SDL_FingerID, int> fingers_;
  bool left_ = false, right_ = false, up_ = false, down_ = false;
};

}  // namespace platform
