/*
 * Feeds hand-made SDL events to the translator and checks the input events that come out. Small
 * builders fill just the fields a test needs, and each test appends translated events to a vector
 * whose size also proves what was dropped. The translator keeps state between calls, such as
 * sizes, pressed pointers, tilt and minimised state, so the order of events within a test matters.
 */
#include "platform/sdl/sdl_event_translator.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using Type = InputEvent::Type;

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  // SDL_Event is a union, so the member written has to be the one that belongs to the type.
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x, e.motion.y = y, e.motion.which = which;
  } else {
    e.button.x = x, e.button.y = y, e.button.which = which, e.button.button = SDL_BUTTON_LEFT;
  }
  return e;
}

// Finger positions are fractions of the window from 0 to 1, not points. The default touch id
// merely has to differ from SDL_MOUSE_TOUCHID.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = finger, e.tfinger.touchId = touch, e.tfinger.x = x, e.tfinger.y = y;
  return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  return e;
}

SDL_Event Window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

TEST(SdlEventTranslator, MouseIsPointerZeroInDrawablePixelsFromBottomLeft) {
  SdlEventTranslator translator(false);
  translator.SetSizes(640, 480, 1280, 960);  // HiDPI: two pixels a point
  std::vector<InputEvent> out;
  translator.Translate(Mouse(SDL_MOUSEMOTION, 5, 5), out);  // hovering is no pointer
  translator.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 0, 0), out);
  translator.Translate(Mouse(SDL_MOUSEMOTION, 100, 479), out);
  translator.Translate(Mouse(SDL_MOUSEBUTTONUP, 320, 240), out);
  // The button is up again, so this move is dropped like the first, leaving three events from
  // five.
  translator.Translate(Mouse(SDL_MOUSEMOTION, 10, 10), out);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].type, Type::PointerDown);
  EXPECT_EQ(out[0].pointer, 0);
  EXPECT_FLOAT_EQ(out[0].x, 0);
  // y is flipped and counted from the last pixel row: 959 - 0 × 2 = 959 here, and 959 - 479 × 2 =
  // 1 for the move.
  EXPECT_FLOAT_EQ(out[0].y, 959);
  EXPECT_EQ(out[1].type, Type::PointerMove);
  EXPECT_FLOAT_EQ(out[1].x, 200);
  EXPECT_FLOAT_EQ(out[1].y, 1);
  EXPECT_EQ(out[2].type, Type::PointerUp);
  EXPECT_FLOAT_EQ(out[2].y, 479);
}

TEST(SdlEventTranslator, FingersArePointersAndMadeUpEventsAreDropped) {
  SdlEventTranslator translator(false);
  translator.SetSizes(100, 100, 200, 100);
  std::vector<InputEvent> out;
  translator.Translate(Finger(SDL_FINGERDOWN, 11, 0.5f, 0.25f), out);
  // SDL marks mouse events made from touches, and touches made from the mouse, with special ids.
  // Letting them through would report one press twice.
  translator.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 50, 25, SDL_TOUCH_MOUSEID), out);
  translator.Translate(Finger(SDL_FINGERDOWN, 22, 0.1f, 0.1f), out);
  translator.Translate(Finger(SDL_FINGERDOWN, 33, 0.0f, 0.0f, SDL_MOUSE_TOUCHID), out);
  translator.Translate(Finger(SDL_FINGERUP, 11, 0.5f, 0.25f), out);
  translator.Translate(Finger(SDL_FINGERDOWN, 44, 1.0f, 1.0f), out);    // takes the freed pointer 0
  translator.Translate(Finger(SDL_FINGERMOTION, 99, 1.0f, 1.0f), out);  // never went down
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].pointer, 0);
  EXPECT_FLOAT_EQ(out[0].x, 100);
  // Fingers flip against the full height: (1 - 0.25) × 100 = 75, and the finger at y = 1.0 lands
  // on 0.
  EXPECT_FLOAT_EQ(out[0].y, 75);
  EXPECT_EQ(out[1].pointer, 1);
  EXPECT_EQ(out[2].type, Type::PointerUp);
  EXPECT_EQ(out[2].pointer, 0);
  EXPECT_EQ(out[3].pointer, 0);
  EXPECT_FLOAT_EQ(out[3].y, 0);
}

TEST(SdlEventTranslator, KeysMapToTheGamesKeys) {
  const std::pair<SDL_Keycode, Key> cases[] = {
      {SDLK_ESCAPE, Key::Back},         {SDLK_AC_BACK, Key::Back},
      {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter},
      {SDLK_BACKSPACE, Key::Backspace}, {SDLK_F12, Key::F12},
      {SDLK_LEFT, Key::Left},           {SDLK_UP, Key::Up},
      {SDLK_LSHIFT, Key::LeftShift},    {SDLK_a, Key::Other},
  };
  SdlEventTranslator translator(false);
  for (auto [code, key] : cases) {
    std::vector<InputEvent> out;
    translator.Translate(KeyEvent(SDL_KEYDOWN, code), out);
    // An unmapped key such as SDLK_a still yields an event, as Key::Other, and is not dropped.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].key, key) << SDL_GetKeyName(code);
  }
}

TEST(SdlEventTranslator, ArrowsTiltOnlyAPhone) {
  for (bool phone : {false, true}) {
    SdlEventTranslator translator(phone);
    std::vector<InputEvent> out;
    translator.Translate(KeyEvent(SDL_KEYDOWN, SDLK_RIGHT), out);
    float x, y, z;
    translator.Acceleration(x, y, z);
    EXPECT_FLOAT_EQ(x, phone ? 0.5f : 0.0f);
    EXPECT_FLOAT_EQ(y, 0);
    // Tilting turns the vector without stretching it: with x at 0.5, z must be about 0.866 in
    // size.
    EXPECT_NEAR(x * x + y * y + z * z, 1.0f, 1e-5f) << "gravity keeps its length";
    translator.Translate(KeyEvent(SDL_KEYUP, SDLK_RIGHT), out);
    translator.Acceleration(x, y, z);
    EXPECT_FLOAT_EQ(x, 0);
    // Releasing the arrow returns the device to flat, with gravity straight along negative z.
    EXPECT_FLOAT_EQ(z, -1);
  }
}

TEST(SdlEventTranslator, MinimiseAndRestoreAreSaidOnce) {
  SdlEventTranslator translator(false);
  translator.SetSizes(800, 600, 800, 600);
  std::vector<InputEvent> out;
  for (Uint8 what : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN,
                     SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_SIZE_CHANGED}) {
    translator.Translate(Window(what), out);
  }
  // Six events give three: the first restore finds nothing minimised, hidden repeats minimised,
  // and shown repeats restored.
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].type, Type::Minimised);
  EXPECT_EQ(out[1].type, Type::Restored);
  EXPECT_EQ(out[2].type, Type::Resized);
  // The event built here carries no size, so 800 comes from SetSizes.
  EXPECT_FLOAT_EQ(out[2].x, 800);
  EXPECT_FALSE(translator.Minimised());
}

}  // namespace
}  // namespace platform
