/*
 * Lets a seeded Toddler play on a few rectangles and judges it by counts over hundreds of actions.
 * Scan gives the toddler the current view of the patches, Play asks for one action after another
 * and walks through its frames of input events, and Tally gathers what happened. The tags set in
 * SetUp mark what leads out and what confirms quitting. Fixed seeds make the counts repeat from
 * run to run.
 */
#include "toddler.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

#include "engine/frame_driver.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

using Type = platform::InputEvent::Type;

constexpr int kWidth = 400, kHeight = 300;
constexpr double kFps = 60;

// A screen rectangle standing in for what a raycaster hits; later ones lie in front.
struct Patch {
  Object* object;
  float x, y, width, height;
  bool Contains(glm::vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

// What a run of actions did, counted.
struct Tally {
  std::map<Object*, int> downs;  // first fingers, by what was nearest; null for empty space
  // outside counts pointer events beyond the screen, and left_down counts fingers still down when
  // their action ends.
  int actions = 0, second_fingers = 0, backs = 0, pauses = 0, idles = 0, outside = 0, left_down = 0;
};

class ToddlerTest : public ::testing::Test {
 protected:
  testing::FrameDriver driver;
  Object* ball = Object::Create("Ball");
  Object* cup = Object::Create("Cup");
  Object* home = Object::Create("Home");
  Object* icon = Object::Create("Icon");
  Object* yes = Object::Create("Yes");
  std::vector<Patch> patches;

  void SetUp() override {
    home->SetTag(std::string(Toddler::kWayOutTag));
    // The icon gets no tag of its own, so it counts as a way out only through its parent.
    icon->SetParent(home);
    yes->SetTag(std::string(Toddler::kConfirmQuitTag));
    patches = {{ball, 40, 40, 80, 80},
               {cup, 240, 40, 80, 80},
               {home, 0, 240, 60, 60},
               {icon, 10, 250, 30, 30},
               {yes, 330, 230, 70, 70}};
  }

  // Goes from the last patch to the first, so the icon is found before the home rectangle around
  // it. Null means empty space, and Tally counts it under the null key.
  Object* Nearest(glm::vec2 p) const {
    for (auto it = patches.rbegin(); it != patches.rend(); ++it)
      if (it->Contains(p)) return it->object;
    return nullptr;
  }
  // Captures the fixture and not a copy of the patches, so a test can change them and the next
  // scan sees it. The returned function must not outlive the fixture.
  Toddler::Scan Scan() const {
    const TargetFinder::Raycast raycast = [this](glm::vec2 p) {
      Object* o = Nearest(p);
      return o ? std::vector<PointerTarget>{{o, 0, 0, {}}} : std::vector<PointerTarget>{};
    };
    return [raycast] { return TargetFinder(raycast, kWidth, kHeight, 8).Hittables(); };
  }

  // Plays the given number of actions with a new toddler and tallies them. The same seed, roam
  // flag and patches give the same tally.
  Tally Play(uint64_t seed, bool roam, int actions) const {
    Toddler toddler(seed, {kWidth, kHeight}, kFps);
    const Toddler::Scan scan = Scan();
    Tally t;
    for (int i = 0; i < actions; ++i) {
      const Toddler::Action a = toddler.Next(scan, roam);
      ++t.actions;
      // Starts empty for each action, so a finger held over into the next action counts as left
      // down.
      std::map<int, bool> down;
      bool any_event = false;
      for (const auto& frame : a.frames) {
        for (const platform::InputEvent& e : frame) {
          any_event = true;
          if (e.type == Type::KeyDown && e.key == platform::Key::Back) ++t.backs;
          // Only pointer events go on to the position checks; a key event has been counted by now
          // if it was Back.
          if (e.type != Type::PointerDown && e.type != Type::PointerMove && e.type != Type::PointerUp)
            continue;
          if (e.x < 0 || e.y < 0 || e.x >= kWidth || e.y >= kHeight) ++t.outside;
          // Only the first finger is booked to an object. A second one is counted wherever it
          // lands.
          if (e.type == Type::PointerDown && e.pointer == 0) ++t.downs[Nearest({e.x, e.y})];
          if (e.type == Type::PointerDown && e.pointer == 1) ++t.second_fingers;
          if (e.type == Type::PointerDown) down[e.pointer] = true;
          if (e.type == Type::PointerUp) down[e.pointer] = false;
        }
      }
      for (const auto& [pointer, held] : down) t.left_down += held;
      const double seconds = static_cast<double>(a.frames.size()) / kFps;
      // An action without events is told apart by its length: 300 to 900 frames at 60 a second are
      // an idle, 12 to 180 a pause. Lengths between 3 and 5 seconds count as neither.
      if (!any_event && seconds >= 5 && seconds <= 15) ++t.idles;
      if (!any_event && seconds >= 0.2 && seconds <= 3) ++t.pauses;
    }
    return t;
  }
};

TEST_F(ToddlerTest, TheWayOutOnlyWhenRoamingAndNeverWhatConfirmsQuitting) {
  for (const bool roam : {false, true}) {
    SCOPED_TRACE(roam ? "roaming" : "staying");
    Tally t = Play(3, roam, 1500);
    EXPECT_EQ(t.downs[yes], 0);
    if (roam) {
      // The icon lies in front of home, so a touch on the way out may be booked to either.
      EXPECT_GT(t.downs[home] + t.downs[icon], 0);
      EXPECT_GT(t.backs, 0);
    } else {
      EXPECT_EQ(t.downs[home] + t.downs[icon], 0);
      EXPECT_EQ(t.backs, 0);
    }
  }
}

TEST_F(ToddlerTest, PlaysEveryKindOfActionMostlyAtThingsAndLiftsEveryFinger) {
  Tally t = Play(11, false, 3000);
  const int at_things = t.downs[ball] + t.downs[cup];
  // Without roaming, first fingers may land just on the ball, the cup or empty space, so these
  // three make up the whole.
  const int aimed = at_things + t.downs[nullptr];
  ASSERT_GT(aimed, 1000);
  const double share = static_cast<double>(at_things) / aimed;
  EXPECT_GT(share, 0.75);
  EXPECT_LT(share, 0.9);
  // With 1200 aimed touches, each thing needs more than 300. An even split of the lowest share
  // allowed, 75 percent, would give each 450.
  EXPECT_GT(t.downs[ball], aimed / 4) << "both things are aimed at";
  EXPECT_GT(t.downs[cup], aimed / 4);
  EXPECT_GT(t.second_fingers, 30);
  EXPECT_GT(t.pauses, 300);
  EXPECT_GT(t.idles, 30);
  EXPECT_EQ(t.outside, 0);
  EXPECT_EQ(t.left_down, 0);
}

TEST_F(ToddlerTest, SeesOnlyWhatIsThereNow) {
  // Nothing touchable: still playing, in empty space.
  patches = {{yes, 330, 230, 70, 70}};
  // The quit button is still on the screen, so even touches in empty space have to keep off its
  // rectangle.
  Tally t = Play(5, false, 500);
  EXPECT_GT(t.downs[nullptr], 100);
  EXPECT_EQ(t.downs[yes], 0);
  // A quit dialogue over everything: no finger at all.
  patches = {{yes, 0, 0, kWidth, kHeight}};
  // Roaming is on, so the ban on the way out cannot be what holds the fingers back. The button
  // covers the whole screen and leaves no empty space either.
  t = Play(5, true, 500);
  // Checked before any lookup by key, since operator[] would add an entry of 0 and the map would
  // no longer be empty.
  EXPECT_TRUE(t.downs.empty()) << t.downs.size();
  EXPECT_EQ(t.outside, 0);
}

// Writes an action as text, with a bar for each frame and the type, pointer, position and key of
// each event. Empty frames leave their bar too, so a difference in timing alone still makes two
// strings differ.
std::string Written(const Toddler::Action& a) {
  std::string s = a.text + ":";
  for (const auto& frame : a.frames) {
    s += "|";
    for (const platform::InputEvent& e : frame)
      s += fmt::format("{}/{}/{}/{}/{} ", static_cast<int>(e.type), e.pointer, e.x, e.y,
                       static_cast<int>(e.key));
  }
  return s;
}

TEST_F(ToddlerTest, TheSameSeedPlaysTheSameActions) {
  const auto actions = [&](uint64_t seed) {
    // A new toddler for each call, so equal text can come only from the equal seed and not from
    // one toddler's state.
    Toddler toddler(seed, {kWidth, kHeight}, kFps);
    std::string all;
    for (int i = 0; i < 300; ++i) all += Written(toddler.Next(Scan(), true)) + "\n";
    return all;
  };
  EXPECT_EQ(actions(42), actions(42));
  EXPECT_NE(actions(42), actions(43));
}

TEST_F(ToddlerTest, MayTouchFollowsTheTagsOfTheObjectAndItsAncestors) {
  struct Case {
    Object* object;
    bool staying, roaming;
  };
  // The label has no tag, so it must be refused on account of its parent, in both modes.
  Object* inside_yes = Object::Create("Label");
  inside_yes->SetParent(yes);
  const Case cases[] = {
      {ball, true, true},  {home, false, true},        {icon, false, true},
      {yes, false, false}, {inside_yes, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Toddler::MayTouch(*c.object, false), c.staying) << c.object->Path();
    EXPECT_EQ(Toddler::MayTouch(*c.object, true), c.roaming) << c.object->Path();
  }
}

}  // namespace
}  // namespace engine
