/*
 * Casts 3D rays at box, sphere and mesh colliders and checks what Physics reports about them. The
 * parameterised cases place one shape under a moved parent and compare distance, normal, point
 * and, for the plane, texture coordinate. The PhysicsQueries tests line up unit boxes along the z
 * axis and look at which of them answer, and in what order, as layers, distance limits, enabled
 * and active states change. The last test covers HoldLiveComponents, which freezes the set of
 * colliders being asked for as long as a hold lasts.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/vector_near.h"
#include "engine/frame_driver.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/live_components.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-4f;

enum class Shape { Box, LongBox, Sphere, Plane };

// One row places a shape relative to its parent and gives a ray in world space. The parent adds 1
// to z, so a position of z = 5 means a world z of 6. The defaulted fields let a miss leave out the
// normal and texture coordinate.
struct ShapeCase {
  const char* name;
  Shape shape;
  glm::vec3 position;
  glm::vec3 euler;
  glm::vec3 scale;
  glm::vec3 origin;
  glm::vec3 direction;
  std::optional<float> distance;  // none for a miss
  glm::vec3 normal{0};
  glm::vec2 texture_coord{0};  // checked for the plane
};

class ColliderShapes : public ::testing::TestWithParam<ShapeCase> {
 protected:
  testing::FrameDriver driver;
};

// Each shape is met where its object's world transform puts it.
TEST_P(ColliderShapes, RayMeetsTheShapeWhereItsObjectIs) {
  const ShapeCase& c = GetParam();
  Object* parent = Object::Create("Parent");
  parent->GetTransform().SetPosition({0, 0, 1});  // the shape's object is placed under a moved parent
  Object* object = Object::Create("Shape");
  // Parented before the local values are set, so that they are read relative to the parent.
  object->SetParent(parent);
  object->GetTransform().SetLocalPosition(c.position);
  object->GetTransform().SetEuler(c.euler);
  object->GetTransform().SetLocalScale(c.scale);
  switch (c.shape) {
    case Shape::Box:
      object->AddComponent<BoxCollider>();
      break;
    case Shape::LongBox:
      // Long on x, so the quarter turn about y lays it along z: centre at 11, half length 2, met
      // at distance 9.
      object->AddComponent<BoxCollider>()->Size = {4, 1, 1};
      break;
    case Shape::Sphere:
      // The centre moves with the object to z = 6 + 1 = 7. The largest scale, 2, doubles the
      // radius from 0.5 to 1, so the ray meets it at 6; using the z scale would give 6.5.
      object->AddComponent<SphereCollider>()->Center = {0, 0, 1};
      break;
    case Shape::Plane:
      // The collider is given no mesh here; the only shape named is the renderer's primitive on
      // the same object.
      object->AddComponent<MeshRenderer>()->Primitive = "plane";
      object->AddComponent<MeshCollider>();
      break;
  }
  std::optional<ColliderHit> hit = Physics::Raycast(Ray(c.origin, c.direction));
  // Hit and miss must agree before anything is dereferenced; an expected miss then ends the test
  // at the next line.
  ASSERT_EQ(hit.has_value(), c.distance.has_value());
  if (!hit) return;
  EXPECT_EQ(hit->object, object);
  EXPECT_NEAR(hit->distance, *c.distance, kTolerance);
  EXPECT_TRUE(VectorNear(hit->normal, c.normal, kTolerance));
  // The expected point comes from the expected distance, not the reported one, so a wrong point
  // cannot hide behind a matching wrong distance.
  EXPECT_TRUE(VectorNear(hit->point, Ray(c.origin, c.direction).PointAt(*c.distance), kTolerance));
  if (c.shape == Shape::Plane) {
    EXPECT_TRUE(VectorNear(hit->texture_coord, c.texture_coord, kTolerance));
  }
}

// The plane ends up at world y = 0 and z = 0. ScaledPlaneFromAbove hits (1, -1) at scale 4, the
// same local spot (0.25, -0.25) as PlaneFromAbove, hence the same texture coordinate. From below
// the ray meets the back of the plane, which does not count. BoxMissedBeside covers x from 2.5 to
// 3.5, clear of the ray at x = 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColliderShapes,
    ::testing::Values(
        ShapeCase{
            "ScaledBox", Shape::Box, {0, 0, 5}, {0, 0, 0}, {2, 2, 2}, {0, 0, 0}, {0, 0, 1}, 5, {0, 0, -1}},
        ShapeCase{"TurnedLongBox",
                  Shape::LongBox,
                  {0, 0, 10},
                  {0, 90, 0},
                  {1, 1, 1},
                  {0, 0, 0},
                  {0, 0, 1},
                  9,
                  {0, 0, -1}},
        ShapeCase{"BoxMissedBeside", Shape::Box, {3, 0, 5}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {0, 0, 1}, {}},
        ShapeCase{"ScaledSphereWithCentre",
                  Shape::Sphere,
                  {0, 0, 5},
                  {0, 0, 0},
                  {2, 1, 1},
                  {0, 0, 0},
                  {0, 0, 1},
                  6,
                  {0, 0, -1}},
        ShapeCase{"PlaneFromAbove",
                  Shape::Plane,
                  {0, 0, -1},
                  {0, 0, 0},
                  {1, 1, 1},
                  {0.25f, 3, -0.25f},
                  {0, -1, 0},
                  3,
                  {0, 1, 0},
                  {0.75f, 0.75f}},
        ShapeCase{"ScaledPlaneFromAbove",
                  Shape::Plane,
                  {0, 0, -1},
                  {0, 0, 0},
                  {4, 1, 4},
                  {1, 2, -1},
                  {0, -1, 0},
                  2,
                  {0, 1, 0},
                  {0.75f, 0.75f}},
        ShapeCase{"PlaneFromBelowPassesThrough",
                  Shape::Plane,
                  {0, 0, -1},
                  {0, 0, 0},
                  {1, 1, 1},
                  {0.25f, -3, -0.25f},
                  {0, 1, 0},
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

class PhysicsQueries : public ::testing::Test {
 protected:
  // A unit box centred on the z axis, so a ray from the origin along +z meets it at z - 0.5.
  Object* Box(const char* name, float z, int layer = 0) {
    Object* o = Object::Create(name);
    o->GetTransform().SetPosition({0, 0, z});
    o->SetLayer(layer);
    o->AddComponent<BoxCollider>();
    return o;
  }
  // Keeps the order of the hits, which lets the tests check sorting and membership in one
  // comparison.
  static std::vector<std::string> Names(const std::vector<ColliderHit>& hits) {
    std::vector<std::string> names;
    for (const ColliderHit& h : hits) names.push_back(h.object->Name());
    return names;
  }
  testing::FrameDriver driver;
};

TEST_F(PhysicsQueries, LayerMasksByBitsAndByNames) {
  constexpr int kProps = 8;
  Layers::Define(kProps, "Props");
  // Made far to near, so that the order of the answers comes from the distances.
  Box("Props", 6, kProps);
  Box("Water", 4, Layers::NameToLayer("Water"));
  Box("Near", 2);
  Box("Ignored", 1, Layers::NameToLayer("Ignore Raycast"));
  const Ray ray({0, 0, 0}, {0, 0, 1});

  // The default mask leaves out the Ignore Raycast layer, though that box is the nearest.
  EXPECT_EQ(Names(Physics::RaycastAll(ray)), (std::vector<std::string>{"Near", "Water", "Props"}));
  // The near faces lie at 1.5, 3.5 and 5.5, so a limit of 4 drops Props.
  EXPECT_EQ(Names(Physics::RaycastAll(ray, 4)), (std::vector<std::string>{"Near", "Water"}));
  // With every bit set, even the Ignore Raycast layer answers.
  EXPECT_EQ(Names(Physics::RaycastAll(ray, kUnlimitedDistance, ~0u)),
            (std::vector<std::string>{"Ignored", "Near", "Water", "Props"}));
  // Near is closer but sits on layer 0, outside the mask, so the nearest box that is allowed wins.
  EXPECT_EQ(Physics::Raycast(ray, kUnlimitedDistance, Physics::Mask({"Water", "Props"}))->object->Name(),
            "Water");
  EXPECT_EQ(Physics::Raycast(ray, kUnlimitedDistance, 1u << kProps)->object->Name(), "Props");
  // No box is on UI, and a name that was never defined must not let one through either.
  EXPECT_FALSE(Physics::Raycast(ray, kUnlimitedDistance, Physics::Mask({"UI", "NoSuchLayer"})));
}

TEST_F(PhysicsQueries, OnlyEnabledCollidersOnActiveObjectsCountAndTheyFollowTheirObject) {
  Object* front = Box("Front", 2);
  Box("Back", 4);
  const Ray ray({0, 0, 0}, {0, 0, 1});
  ASSERT_EQ(Physics::Raycast(ray)->object, front);

  // Two separate switches are tried in turn, first the collider and then its object; each has to
  // be turned back on before the next step means anything.
  front->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(Physics::Raycast(ray)->object->Name(), "Back");
  front->GetComponent<BoxCollider>()->SetEnabled(true);
  front->SetActive(false);
  EXPECT_EQ(Physics::Raycast(ray)->object->Name(), "Back");
  front->SetActive(true);
  front->GetTransform().SetPosition({0, 0, 8});  // now behind Back
  EXPECT_EQ(Names(Physics::RaycastAll(ray)), (std::vector<std::string>{"Back", "Front"}));
  // The distance follows the move: 8 - 0.5 = 7.5.
  EXPECT_NEAR(Physics::RaycastAll(ray)[1].distance, 7.5f, kTolerance);
}

// While the live components are held (a tool asking about many points of one moment), the
// colliders gathered at the first question are the ones asked; after it, the scene as it is.
TEST_F(PhysicsQueries, AHoldGathersTheCollidersOnceUntilItEnds) {
  Object* front = Box("Front", 2);
  Box("Back", 4);
  const Ray ray({0, 0, 0}, {0, 0, 1});
  {
    const HoldLiveComponents hold;
    // This first query inside the hold gathers the colliders, so it has to come before Nearest is
    // made.
    EXPECT_EQ(Physics::Raycast(ray)->object, front);
    // Closer than both others, yet absent from the answers until the hold ends.
    Box("Nearest", 1);
    EXPECT_EQ(Names(Physics::RaycastAll(ray)), (std::vector<std::string>{"Front", "Back"}));
    {
      const HoldLiveComponents inner;  // within another: still the same moment
      EXPECT_EQ(Physics::Raycast(ray)->object, front);
    }
    // Asked again after the inner hold is gone: its end must not release the outer one, or Nearest
    // would be found here.
    EXPECT_EQ(Physics::Raycast(ray)->object, front);
  }
  EXPECT_EQ(Physics::Raycast(ray)->object->Name(), "Nearest");
  // Changed between the holds. A list left over from the first one would still name Front and lack
  // Nearest.
  front->SetActive(false);
  const HoldLiveComponents next;  // a new hold gathers afresh
  EXPECT_EQ(Names(Physics::RaycastAll(ray)), (std::vector<std::string>{"Nearest", "Back"}));
}

}  // namespace
}  // namespace engine
