/*
 * Translate takes one SDL event and appends at most one InputEvent, returning early for those to
 * be dropped. State kept between calls helps decide what passes: the mouse button, the finger map
 * and the minimised flag. Arrow keys also record whether they are held, which Acceleration reads.
 * SetSizes must run before positions are translated and again when the window changes size, since
 * pointer scaling and Resized both use the stored sizes.
 */
#include "platform/sdl/sdl_event_translator.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Escape and Android's back key share Key::Back, and both Enter keys share Key::Enter. Unlisted
// keys, the right Shift among them, become Key::Other and are still reported.
Key KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_F12:
      return Key::F12;
    case SDLK_LSHIFT:
      return Key::LeftShift;
    default:
      return Key::Other;
  }
}

}  // namespace

void SdlEventTranslator::SetSizes(int window_width, int window_height, int drawable_width,
                                  int drawable_height) {
  // Sizes are held at 1 or more, so MousePoint never divides by zero.
  window_width_ = std::max(window_width, 1);
  window_height_ = std::max(window_height, 1);
  drawable_width_ = std::max(drawable_width, 1);
  drawable_height_ = std::max(drawable_height, 1);
}

// With a 1280x720 window over 2560x1440 pixels, the mouse at (100, 50) becomes x = 200 and y =
// 1439 - 100 = 1339.
void SdlEventTranslator::MousePoint(int x, int y, InputEvent& e) const {
  const float scale_x = static_cast<float>(drawable_width_) / window_width_;
  const float scale_y = static_cast<float>(drawable_height_) / window_height_;
  e.x = static_cast<float>(x) * scale_x;
  // Row 0 of the drawable is at the bottom.
  e.y = static_cast<float>(drawable_height_ - 1) - static_cast<float>(y) * scale_y;
}

// Gives a finger the lowest number not in use, which it keeps until it lifts: with fingers on 0
// and 1, lifting the first and touching again gives 0, while the other stays 1. Unless create is
// set, an unknown finger gives -1 and takes no number.
int SdlEventTranslator::FingerPointer(SDL_FingerID finger, bool create) {
  if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
  if (!create) return -1;
  int lowest_free = 0;
  auto taken = [&](int pointer) {
    return std::any_of(fingers_.begin(), fingers_.end(),
                       [pointer](const auto& f) { return f.second == pointer; });
  };
  while (taken(lowest_free)) ++lowest_free;
  fingers_[finger] = lowest_free;
  return lowest_free;
}

void SdlEventTranslator::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
  using Type = InputEvent::Type;
  InputEvent e;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      mouse_down_ = event.type == SDL_MOUSEBUTTONDOWN;
      e.type = mouse_down_ ? Type::PointerDown : Type::PointerUp;
      MousePoint(event.button.x, event.button.y, e);
      break;
    case SDL_MOUSEMOTION:
      // Movement with the button up is mere hovering and is dropped.
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouse_down_) return;
      e.type = Type::PointerMove;
      MousePoint(event.motion.x, event.motion.y, e);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      const bool down = event.type == SDL_FINGERDOWN;
      e.pointer = FingerPointer(event.tfinger.fingerId, down);
      // A move or lift whose press was not seen is dropped.
      if (e.pointer < 0) return;
      e.type = down ? Type::PointerDown : event.type == SDL_FINGERUP ? Type::PointerUp : Type::PointerMove;
      // Fingers come normalised to the window, 0 to 1 from the top left.
      e.x = event.tfinger.x * static_cast<float>(drawable_width_);
      e.y = (1.0f - event.tfinger.y) * static_cast<float>(drawable_height_);
      // Erased only after its number was read, so the lift still carries the finger's pointer.
      if (event.type == SDL_FINGERUP) fingers_.erase(event.tfinger.fingerId);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      e.type = event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp;
      e.key = KeyOf(event.key.keysym.sym);
      const bool held = event.type == SDL_KEYDOWN;
      if (e.key == Key::Left) left_ = held;
      if (e.key == Key::Right) right_ = held;
      if (e.key == Key::Up) up_ = held;
      if (e.key == Key::Down) down_ = held;
      break;
    }
    case SDL_TEXTINPUT:
      e.type = Type::Text;
      e.text = event.text.text;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // x and y carry the drawable size here, not a position.
          e.type = Type::Resized;
          e.x = static_cast<float>(drawable_width_);
          e.y = static_cast<float>(drawable_height_);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          // Several SDL events can tell of one change, such as minimised and hidden, or the app's
          // background event below. The shared flag lets just the first through.
          if (minimised_) return;
          minimised_ = true;
          e.type = Type::Minimised;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          if (!minimised_) return;
          minimised_ = false;
          e.type = Type::Restored;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          e.type = Type::FocusGained;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          e.type = Type::FocusLost;
          break;
        default:
          return;
      }
      break;
    case SDL_APP_DIDENTERBACKGROUND:
      if (minimised_) return;
      minimised_ = true;
      e.type = Type::Minimised;
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      if (!minimised_) return;
      minimised_ = false;
      e.type = Type::Restored;
      break;
    case SDL_QUIT:
      e.type = Type::Quit;
      break;
    default:
      return;
  }
  out.push_back(std::move(e));
}

// Opposite arrows cancel. z is chosen so that the vector keeps a length of 1 g: right alone gives
// (0.5, 0, -0.87), right and up (0.5, 0.5, -0.71), and no tilt (0, 0, -1).
void SdlEventTranslator::Acceleration(float& x, float& y, float& z) const {
  constexpr float kTilt = 0.5f;  // g along an axis while its arrow is held
  x = y = 0;
  if (arrows_tilt_) {
    x = (right_ ? kTilt : 0) - (left_ ? kTilt : 0);
    y = (up_ ? kTilt : 0) - (down_ ? kTilt : 0);
  }
  z = -std::sqrt(std::max(0.0f, 1 - x * x - y * y));
}

}  // namespace platform
