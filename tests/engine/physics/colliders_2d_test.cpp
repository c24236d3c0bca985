/*
 * Places a box, a circle or a triangle collider through its object's position, turn and scale,
 * then asks Physics2D which collider lies at a point. The parameterised cases build one object
 * each and compare the answer with that very collider. The later test stacks circles at several
 * depths and looks at the order of the answers, the layer mask and a ray crossing the planes.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/frame_driver.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

enum class Shape2D { Box, Circle, Triangle };

struct PointCase {
  const char* name;
  Shape2D shape;
  glm::vec3 position;
  float turn_degrees;  // about z
  glm::vec2 scale;
  glm::vec2 point;
  bool inside;
};

class Collider2DPoints : public ::testing::TestWithParam<PointCase> {
 protected:
  // As a fixture member it exists before the test body creates its first object and lasts until
  // the body is done.
  testing::FrameDriver driver;
};

// Every shape has its offset at (1, 0) in its own units, and is placed by its object.
TEST_P(Collider2DPoints, PointIsOnTheShapeWhereItsObjectPutsIt) {
  const PointCase& c = GetParam();
  Object* object = Object::Create("Shape");
  object->GetTransform().SetPosition(c.position);
  object->GetTransform().SetEuler({0, 0, c.turn_degrees});
  object->GetTransform().SetLocalScale({c.scale, 1});
  Collider2D* collider = nullptr;
  switch (c.shape) {
    case Shape2D::Box: {
      auto* box = object->AddComponent<BoxCollider2D>();
      box->Size = {2, 1};
      collider = box;
      break;
    }
    case Shape2D::Circle:
      collider = object->AddComponent<CircleCollider2D>();
      break;
    case Shape2D::Triangle:
      collider = object->AddComponent<PolygonCollider2D>();
      // The base pointer has no Points, so the cast goes back to the type just added.
      static_cast<PolygonCollider2D*>(collider)->Points = {{0, 0}, {1, 0}, {0, 1}};
      break;
  }
  // Set through the base after the switch, so all three shapes share it. For BoxMovedAndScaled the
  // centre becomes 5 + 2 * 1 = 7 on x, and the box covers x 5 to 9 and y 4 to 6, which holds (8.9,
  // 5.9).
  collider->Offset = {1, 0};
  // Comparing pointers makes any answer other than this collider count as outside. In
  // CircleStaysRound the larger scale sets the radius, 0.5 * 3 = 1.5 round (1, 0), so x = 2.4 is
  // still inside.
  EXPECT_EQ(Physics2D::OverlapPoint(c.point) == collider, c.inside);
}

// Box: 2 by 1 round (1, 0). Circle: radius 0.5 round (1, 0). Triangle: (1, 0), (2, 0), (1, 1).
INSTANTIATE_TEST_SUITE_P(
    Cases, Collider2DPoints,
    ::testing::Values(
        PointCase{"BoxAtItsOffset", Shape2D::Box, {0, 0, 0}, 0, {1, 1}, {1.9f, 0.4f}, true},
        PointCase{"BoxBesideIt", Shape2D::Box, {0, 0, 0}, 0, {1, 1}, {1, 0.6f}, false},
        PointCase{"BoxMovedAndScaled", Shape2D::Box, {5, 5, 3}, 0, {2, 2}, {8.9f, 5.9f}, true},
        PointCase{"BoxTurnedAQuarter", Shape2D::Box, {0, 0, 0}, 90, {1, 1}, {0.4f, 1.9f}, true},
        PointCase{"BoxTurnedLeavesOldPlace", Shape2D::Box, {0, 0, 0}, 90, {1, 1}, {1.9f, 0}, false},
        PointCase{"CircleInside", Shape2D::Circle, {0, 0, 0}, 0, {1, 1}, {1.45f, 0}, true},
        PointCase{"CircleOutside", Shape2D::Circle, {0, 0, 0}, 0, {1, 1}, {1.4f, 0.4f}, false},
        PointCase{"CircleStaysRound", Shape2D::Circle, {0, 0, 0}, 0, {1, 3}, {2.4f, 0}, true},
        PointCase{"TriangleInside", Shape2D::Triangle, {0, 0, 0}, 0, {1, 1}, {1.2f, 0.2f}, true},
        PointCase{"TriangleBeyondSlope", Shape2D::Triangle, {0, 0, 0}, 0, {1, 1}, {1.6f, 0.6f}, false},
        PointCase{"TriangleTurnedHalf", Shape2D::Triangle, {0, 0, 0}, 180, {1, 1}, {-1.2f, -0.2f}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Physics2DQueries, TopmostFirstByDepthWithinTheMask) {
  testing::FrameDriver driver;
  auto card = [](const char* name, float z, int layer) {
    Object* o = Object::Create(name);
    o->GetTransform().SetPosition({0, 0, z});
    o->SetLayer(layer);
    o->AddComponent<CircleCollider2D>();
    return o;
  };
  // Created in an order that differs from the expected one, so the answers must be sorted by z,
  // smallest first.
  card("Middle", 0, 0);
  card("Back", 1, 0);
  card("Front", -1, Layers::NameToLayer("Water"));
  Object* off = card("Off", -2, 0);
  // At z = -2 this card would come first if a disabled collider still counted.
  off->GetComponent<CircleCollider2D>()->SetEnabled(false);
  auto names = [](const std::vector<Collider2D*>& found) {
    std::vector<std::string> out;
    for (Collider2D* c : found) out.push_back(c->GetObject().Name());
    return out;
  };
  EXPECT_EQ(names(Physics2D::OverlapPointAll({0.1f, 0})),
            (std::vector<std::string>{"Front", "Middle", "Back"}));
  // The inverted mask takes out only the Water layer, so Front drops away and Middle is topmost.
  EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0}, ~Physics::Mask({"Water"}))->GetObject().Name(), "Middle");
  EXPECT_TRUE(Physics2D::OverlapPointAll({2, 0}).empty());

  // A slanted ray crosses each plane at its own point; only the middle card's crossing is on it.
  const std::vector<Collider2DHit> hits = Physics2D::RaycastAll(Ray({-3, 0, -3}, {1, 0, 1}));
  // The ray meets z = -1 at x = -1, z = 0 at x = 0 and z = 1 at x = 1; with a radius of 0.5 only
  // Middle is struck.
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].object->Name(), "Middle");
  // The length is measured in world units: 3 along x and 3 along z give 4.24, not the 3 multiples
  // of the direction as written.
  EXPECT_NEAR(hits[0].distance, 3 * std::sqrt(2.0f), 1e-4f);
}

}  // namespace
}  // namespace engine
