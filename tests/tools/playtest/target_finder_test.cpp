/*
 * Runs TargetFinder on made-up raycasts over a screen of 200 by 100. PointFor has to turn a name
 * into a point where a finger would really hit that object, Hittables has to list what is nearest
 * somewhere, and Find has to resolve names and paths among the live objects. The fixture builds
 * the object tree, while the tests lay out the rectangles on their own, so an object may well have
 * none.
 */
#include "target_finder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/frame_driver.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Screen rectangles standing in for colliders; a smaller order is nearer the eye.
struct Patch {
  Object* object;
  float x, y, width, height, order;
};

// Returns a raycast with its own copy of the rectangles, so the list passed in may go away. Hits
// are sorted nearest first, because hits[0] is read as what a finger would touch. Low edges count
// as inside and high edges do not, so rectangles side by side share no point.
TargetFinder::Raycast Patches(const std::vector<Patch>& patches) {
  return [patches](glm::vec2 p) {
    std::vector<PointerTarget> hits;
    for (const Patch& s : patches) {
      if (p.x >= s.x && p.x < s.x + s.width && p.y >= s.y && p.y < s.y + s.height) {
        hits.push_back({s.object, 0, s.order, {}});
      }
    }
    std::sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.order < b.order; });
    return hits;
  };
}

class TargetFinderTest : public ::testing::Test {
 protected:
  // Members are initialised in order of declaration, so the driver exists before the first object
  // is created.
  testing::FrameDriver driver;
  Object* room = Object::Create("Room");
  Object* fridge = Object::Create("Fridge");
  Object* door = Object::Create("Door");
  Object* magnet = Object::Create("Magnet");
  Object* loose_fridge = Object::Create("Fridge");  // a root of the same name, not in the room

  void SetUp() override {
    fridge->SetParent(room);
    door->SetParent(fridge);
    magnet->SetParent(room);
  }
  // The point found for a name must be one where the raycast names it or its child first.
  void ExpectTouches(const TargetFinder::Raycast& raycast, std::string_view name, Object* expected) {
    TargetFinder finder(raycast, 200, 100);
    glm::vec2 at;
    std::string error;
    // A failed ASSERT leaves just this helper, and the calling test goes on with its next line.
    ASSERT_TRUE(finder.PointFor(name, at, error)) << error;
    const std::vector<PointerTarget> hits = raycast(at);
    ASSERT_FALSE(hits.empty());
    EXPECT_TRUE(hits[0].object == expected || hits[0].object->IsChildOf(*expected)) << hits[0].object->Path();
  }
};

TEST_F(TargetFinderTest, TouchesAVisiblePointEvenWhenItsMiddleIsCovered) {
  // The magnet sits on the middle of the fridge and in front of it.
  const auto raycast = Patches({{fridge, 40, 20, 60, 60, 5}, {magnet, 50, 30, 40, 40, 1}});
  // The fridge's middle (70, 50) lies under the magnet, which covers x 50 to 90 and y 30 to 70. A
  // point on the rim, such as (45, 25), has to be found instead.
  ExpectTouches(raycast, "Room/Fridge", fridge);
  ExpectTouches(raycast, "Magnet", magnet);
}

TEST_F(TargetFinderTest, AChildThatIsHitTouchesItsParent) {
  // The fridge has no rectangle here, so the hit on its child is the one way to reach it.
  ExpectTouches(Patches({{door, 10, 10, 8, 8, 1}}), "Room/Fridge", fridge);
}

TEST_F(TargetFinderTest, PathsAndNamesFindTheRightObject) {
  EXPECT_EQ(TargetFinder::Find("Room/Fridge"), fridge);
  EXPECT_EQ(TargetFinder::Find("Room/Fridge/Door"), door);
  EXPECT_EQ(TargetFinder::Find("Door"), door);
  EXPECT_EQ(TargetFinder::Find("Fridge"), fridge);  // depth first, from the first root
  // A path may not skip a step: the door is in the room, but only by way of the fridge.
  EXPECT_EQ(TargetFinder::Find("Room/Door"), nullptr);
  EXPECT_EQ(TargetFinder::Find("Hare"), nullptr);
}

TEST_F(TargetFinderTest, FailsWithAReasonWhenNoFingerCouldReachIt) {
  struct Case {
    std::string name;
    TargetFinder::Raycast raycast;
    std::string reason;
  };
  // The magnet fills the screen in front, so the raycast does report the fridge but never as the
  // first hit.
  const auto covered = Patches({{fridge, 40, 20, 60, 60, 5}, {magnet, 0, 0, 200, 100, 1}});
  // The last row passes an empty std::function. The finder has to notice that before calling it,
  // since such a call throws.
  const std::vector<Case> cases = {
      {"Room/Fridge", covered, "no visible point of the screen hits 'Room/Fridge'"},
      {"Room/Fridge", Patches({{fridge, 300, 300, 50, 50, 1}}), "no visible point"},  // off screen
      {"Hare", covered, "no object 'Hare'"},
      {"Room/Fridge", {}, "nothing can be hit yet"},
  };
  for (const Case& c : cases) {
    TargetFinder finder(c.raycast, 200, 100);
    glm::vec2 at;
    std::string error;
    EXPECT_FALSE(finder.PointFor(c.name, at, error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  // Only the room is switched off, so the door two levels below must be refused because of its
  // ancestor.
  room->SetActive(false);
  glm::vec2 at;
  std::string error;
  EXPECT_FALSE(TargetFinder(Patches({{fridge, 0, 0, 50, 50, 1}}), 200, 100).PointFor("Door", at, error));
  EXPECT_NE(error.find("switched off"), std::string::npos) << error;
}

TEST_F(TargetFinderTest, HittablesAreWhatIsNearestSomewhereWithTheRectWhereItIs) {
  const auto raycast =
      Patches({{fridge, 40, 20, 60, 60, 5}, {magnet, 0, 0, 20, 100, 1}, {door, 0, 0, 200, 100, 9}});
  const std::vector<TargetFinder::Hittable> found = TargetFinder(raycast, 200, 100).Hittables();
  ASSERT_EQ(found.size(), 3u);
  // In the grid's order from the bottom left; the door shows only where nothing nearer is.
  EXPECT_EQ(found[0].object, magnet);
  // From the bottom left, the lowest row meets the magnet up to x = 20 and then the door. The
  // fridge starts at y = 20 and so comes last.
  EXPECT_EQ(found[1].object, door);
  EXPECT_EQ(found[2].object, fridge);
  EXPECT_FLOAT_EQ(found[0].width, 20);
  EXPECT_FLOAT_EQ(found[0].height, 100);
  EXPECT_FLOAT_EQ(found[2].x, 40);
  EXPECT_FLOAT_EQ(found[2].y, 20);
  EXPECT_FLOAT_EQ(found[2].width, 60);
  EXPECT_FLOAT_EQ(found[2].height, 60);
  // The door's own rectangle starts at 0, but the magnet hides its first 20 units, which leaves
  // 200 - 20 = 180. The fridge in front of its inner part does not shrink the rect.
  EXPECT_FLOAT_EQ(found[1].x, 20);
  EXPECT_FLOAT_EQ(found[1].width, 180);
}

}  // namespace
}  // namespace engine
