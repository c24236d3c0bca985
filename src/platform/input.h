#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Numbers of keys already stored stay as they are: a new key goes at the end.
enum class Key : uint16_t {
  None,
  Back,
  Enter,
  Backspace,
  Tab,
  Space,
  Left,
  Right,
  Up,
  Down,
  F12,
  Other,
  LeftShift
};

// One happening of the device, in the order it happened. Points are pixels from the bottom
// left of the drawable area.
struct InputEvent {
  enum class Type : uint8_t {
    PointerDown,
    PointerMove,
    PointerUp,
    KeyDown,
    KeyUp,
    Text,       // typed text, UTF-8
    Resized,    // the drawable area changed size
    Minimised,  // the application is paused
    Restored,   // the application is resumed
    FocusLost,
    FocusGained,
    Quit,
  };
  Type type = Type::PointerMove;
  int pointer = 0;  // 0 is the mouse or the first finger
  float x = 0, y = 0;
  Key key = Key::None;
  std::string text;
};

// The device's input: events since the last poll, and the tilt sensor.
class Input {
 public:
  virtual ~Input() = default;
  // Appends every event since the last call.
  virtual void Poll(std::vector<InputEvent>& out) = 0;
  // Gravity in device axes, in units of g; (0, 0, -1) when the device lies flat or has no sensor.
  virtual void Acceleration(float& x, float& y, float& z) const = 0;
  virtual void StartTextInput() {}
  virtual void StopTextInput() {}
};

}  // namespace platform
