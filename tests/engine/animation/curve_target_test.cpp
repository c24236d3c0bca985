/*
 * Builds a small tree of bones and looks up slash-separated paths in it with CurveTarget, which
 * still finds an object when the tree has an extra bone between two names of the path.
 */
#include "engine/animation/curve_target.h"

#include <gtest/gtest.h>

#include "animator_fixture.h"

namespace engine::testing {
namespace {

using CurveTargetTest = AnimatorFixture;

// A leg with a knee that the shared rig does not have: hips/legL/kneeL/footL.
TEST_F(CurveTargetTest, FindsARigsBoneThroughABoneTheCharacterAdds) {
  Object* root = Object::Create("Wolf");
  Object* hips = Object::Create("hips");
  hips->SetParent(root, false);
  Object* leg = Object::Create("legL");
  leg->SetParent(hips, false);
  Object* knee = Object::Create("kneeL");
  knee->SetParent(leg, false);
  Object* foot = Object::Create("footL");
  foot->SetParent(knee, false);
  EXPECT_EQ(CurveTarget(*root, ""), root);
  EXPECT_EQ(CurveTarget(*root, "hips/legL"), leg) << "an exact path";
  EXPECT_EQ(CurveTarget(*root, "hips/legL/footL"), foot) << "through the knee";
  EXPECT_EQ(CurveTarget(*root, "hips/legR/footR"), nullptr);
  // Both names are in the tree, but footL lies below legL, so a search that ignored their order
  // would fail here.
  EXPECT_EQ(CurveTarget(*root, "hips/footL/legL"), nullptr) << "names keep their order";
}

}  // namespace
}  // namespace engine::testing
