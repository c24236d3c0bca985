/*
 * Compares signed distances, negative inside and positive outside, with values worked out by hand.
 * One table of unplaced shapes feeds both the distance test and the bounds test, so a new row is
 * checked by both. The other tests cover placement with scale, the spline through control points,
 * and fields that add, cut or intersect shapes in the order in which they are combined.
 */
#include "bake/shape.h"

#include <gtest/gtest.h>

#include <glm/ext/matrix_transform.hpp>

#include "bake/field.h"

namespace bake {
namespace {

// The point is in the shape's own space, as no row places its shape. The bounds test reads just
// the name and the shape.
struct DistanceCase {
  const char* name;
  Shape shape;
  glm::vec3 point;
  float expected;
};

Shape Make(Shape::Kind kind) {
  Shape s;
  s.kind = kind;
  return s;
}

std::vector<DistanceCase> Cases() {
  Shape ellipsoid = Make(Shape::Kind::kEllipsoid);
  // Three different radii, so that a mixed-up axis shows. The centre is 0.1 deep, the smallest
  // radius.
  ellipsoid.radii = {0.3f, 0.2f, 0.1f};
  Shape box = Make(Shape::Kind::kRoundedBox);
  box.half_size = {0.5f, 0.3f, 0.2f};
  // The rounding lies within the half size: the face stays at 0.5, so x = 0.7 is 0.2 away. At the
  // sharp corner the rounding's centre is 0.1 back on each axis, which gives 0.1 * sqrt(3) - 0.1,
  // about 0.073.
  box.rounding = 0.1f;
  Shape cylinder = Make(Shape::Kind::kCylinder);
  // The wall tapers, so the row just above the bottom has to measure from radius 0.2 (0.3 - 0.2 =
  // 0.1) and not from the mean of 0.15.
  cylinder.radius_bottom = 0.2f;
  cylinder.radius_top = 0.1f;
  cylinder.half_height = 0.5f;
  Shape torus = Make(Shape::Kind::kTorus);
  torus.ring_radius = 0.4f;
  torus.thickness = 0.05f;
  Shape tube = Make(Shape::Kind::kTube);
  // The fourth component is the radius at that point. It also rounds the ends: 1.3 - 1 - 0.1 =
  // 0.2.
  tube.points = {{0, 0, 0, 0.1f}, {1, 0, 0, 0.1f}};
  Shape star = Make(Shape::Kind::kExtrusion);
  // A unit square with its thickness along z. The centre is 0.5 from the sides but 0.1 from the
  // faces, so -0.1 is expected there.
  star.outline = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  star.half_height = 0.1f;
  return {
      {"ellipsoid on each axis end", ellipsoid, {0.3f, 0, 0}, 0},
      {"ellipsoid outside along x", ellipsoid, {0.5f, 0, 0}, 0.2f},
      {"ellipsoid inside at its centre", ellipsoid, {0, 0, 0}, -0.1f},
      {"box face", box, {0.7f, 0, 0}, 0.2f},
      {"box inside", box, {0, 0, 0}, -0.2f},
      {"box rounded corner", box, {0.5f, 0.3f, 0.2f}, 0.1f * std::sqrt(3.0f) - 0.1f},
      {"cylinder wall at bottom", cylinder, {0.3f, -0.5f + 1e-4f, 0}, 0.1f},
      {"cylinder above top cap", cylinder, {0, 0.7f, 0}, 0.2f},
      {"torus tube centre", torus, {0.4f, 0, 0}, -0.05f},
      {"torus hole centre", torus, {0, 0, 0}, 0.35f},
      {"tube side", tube, {0.5f, 0.3f, 0}, 0.2f},
      {"tube rounded end", tube, {1.3f, 0, 0}, 0.2f},
      {"extrusion face", star, {0, 0, 0.3f}, 0.2f},
      {"extrusion side", star, {0.8f, 0, 0}, 0.3f},
      {"extrusion inside", star, {0, 0, 0}, -0.1f},
  };
}

TEST(ShapeDistance, MatchesKnownPoints) {
  for (const DistanceCase& c : Cases()) EXPECT_NEAR(c.shape.Distance(c.point), c.expected, 1e-3f) << c.name;
}

// The field samples only within the shapes' bounds, so whatever lies outside them is cut off.
TEST(ShapeBounds, HoldTheWholeSurface) {
  std::vector<DistanceCase> cases = Cases();
  Shape rounded = Make(Shape::Kind::kExtrusion);
  rounded.outline = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
  rounded.half_height = 0.1f;
  rounded.rounding = 0.04f;
  // The table has no extrusion with rounding, so one is added here. Its point and distance are not
  // read in this test.
  cases.push_back({"rounded extrusion", rounded, {}, 0});
  for (const DistanceCase& c : cases) {
    glm::vec3 low, high;
    c.shape.LocalBounds(low, high);
    const glm::vec3 middle = (low + high) * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
      // Each probe leaves the middle of the bounds through one face, by 1e-3. A negative distance
      // there would mean that the shape goes on past its bounds.
      glm::vec3 beyond_high = middle, beyond_low = middle;
      beyond_high[axis] = high[axis] + 1e-3f;
      beyond_low[axis] = low[axis] - 1e-3f;
      EXPECT_GE(c.shape.Distance(beyond_high), 0) << c.name << " past the high side of axis " << axis;
      EXPECT_GE(c.shape.Distance(beyond_low), 0) << c.name << " past the low side of axis " << axis;
    }
  }
}

TEST(ShapeDistance, FollowsPlacementAndShrinksWithScale) {
  Shape s = Make(Shape::Kind::kEllipsoid);
  s.radii = glm::vec3(0.1f);
  // The scale acts first, then the move: a sphere of radius 0.2 around (1, 2, 3). Distances must
  // come out in the scaled units, so the centre gives -0.2 and not -0.1, and half a unit along x
  // gives 0.5 - 0.2 = 0.3.
  s.Place(glm::scale(glm::translate(glm::mat4(1), {1, 2, 3}), glm::vec3(2)));
  EXPECT_NEAR(s.Distance({1, 2, 3}), -0.2f, 1e-4f);
  EXPECT_NEAR(s.Distance({1.5f, 2, 3}), 0.3f, 1e-4f);
}

TEST(CatmullRom, PassesThroughEveryControlPoint) {
  const std::vector<glm::vec4> control{{0, 0, 0, 0.1f}, {1, 1, 0, 0.2f}, {2, 0, 0, 0.1f}, {3, 1, 1, 0.3f}};
  const std::vector<glm::vec4> curve = CatmullRom(control, 4);
  // Three spans of 4 steps and the last point make 3 * 4 + 1 = 13, which puts control point i at
  // index 4 * i.
  ASSERT_EQ(curve.size(), 13u);
  for (std::size_t i = 0; i < control.size(); ++i) EXPECT_EQ(curve[i * 4], control[i]);
}

TEST(FieldBlend, SmoothAddSwellsTheJointAndCutCarvesIt) {
  Shape a = Make(Shape::Kind::kEllipsoid);
  a.radii = glm::vec3(0.5f);
  a.Place(glm::translate(glm::mat4(1), {-0.5f, 0, 0}));
  Shape b = a;
  // b is copied with a's placement already in it, so the spheres touch at the origin only if Place
  // replaces the old placement and does not add to it.
  b.Place(glm::translate(glm::mat4(1), {0.5f, 0, 0}));
  // Two spheres touching at the origin: a hard union leaves 0 there, a blend fills it in.
  Field hard, soft;
  hard.Combine(a, Field::Op::kAdd, 0);
  hard.Combine(b, Field::Op::kAdd, 0);
  soft.Combine(a, Field::Op::kAdd, 0);
  soft.Combine(b, Field::Op::kAdd, 0.1f);
  EXPECT_NEAR(hard.Distance({0, 0, 0}), 0, 1e-5f);
  // Both distances are 0 here, where the blend reaches deepest: a quarter of its width, 0.1 / 4 =
  // 0.025.
  EXPECT_NEAR(soft.Distance({0, 0, 0}), -0.025f, 1e-5f);
  // Far from the joint the blend changes nothing.
  EXPECT_NEAR(soft.Distance({-1.2f, 0, 0}), 0.2f, 1e-4f);

  Shape cutter = Make(Shape::Kind::kEllipsoid);
  cutter.radii = glm::vec3(0.3f);
  Field cut;
  cut.Combine(a, Field::Op::kAdd, 0);
  // A cut works on what the field already holds, so the body goes in first.
  cut.Combine(cutter, Field::Op::kCut, 0.1f);
  // The point is 0.2 inside the cutter and 0.1 inside the body. The cut turns the cutter's -0.2
  // into 0.2, and the larger value wins. The two differ by 0.3, too far apart for the blend of 0.1
  // to act.
  EXPECT_NEAR(cut.Distance({-0.1f, 0, 0}), 0.2f, 1e-4f) << "the bite is gone";
  EXPECT_NEAR(cut.Distance({-0.7f, 0, 0}), -0.3f, 1e-4f) << "far from the bite the body stays";
  // On the rim, where both surfaces meet, the blend rounds the edge off by a quarter of its width.
  EXPECT_NEAR(cut.Distance({-0.09f, std::sqrt(0.09f - 0.0081f), 0}), 0.025f, 1e-3f);

  Field both;
  both.Combine(a, Field::Op::kAdd, 0);
  both.Combine(b, Field::Op::kIntersect, 0);
  // At the centre of a, the surface of b is 1 - 0.5 = 0.5 away, and an intersection takes the
  // larger distance.
  EXPECT_GT(both.Distance({-0.5f, 0, 0}), 0) << "only the lens shared by both stays";
}

}  // namespace
}  // namespace bake
