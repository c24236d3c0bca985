/*
 * Tests that an object can ride on a bone of another object's skinned mesh. The fixture registers
 * a small two-bone bar as a resource, skins a character with it, and points a follower on a
 * separate cup at the character's tip bone. Tests then change the follower's fields or the bone's
 * pose, step the engine, and compare the cup's world placement with a point worked out through the
 * character's or the bone's transform. Nothing moves until frames are stepped, so fields must be
 * set before the Frames call that is meant to use them.
 */
#include "engine/animation/bone_follower.h"

#include <gtest/gtest.h>

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/rotation.h"
#include "engine/render/mesh_file.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/stepped_engine.h"

namespace engine {
namespace {

// A bar along +x with a root bone at 0 and a child, "tip", at 1.
MeshData Bar() {
  MeshData mesh;
  mesh.skinned = true;
  for (float x : {0.f, 1.f, 2.f})
    for (float y : {-0.1f, 0.1f}) {
      MeshVertex v;
      v.position = {x, y, 0};
      // Only the vertices at x = 2 ride on the tip; those at x = 1 stay with the root, although
      // the tip bone sits there.
      v.bones = {std::uint8_t(x > 1 ? 1 : 0), 0, 0, 0};
      mesh.vertices.push_back(v);
    }
  mesh.indices = {0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5};
  mesh.bones = {{"root", -1, glm::mat4(1)}, {"tip", 0, glm::translate(glm::mat4(1), {1, 0, 0})}};
  return mesh;
}

// q and -q are the same rotation, hence the absolute value. The dot is the cosine of half the
// angle between them, so 0.9999 allows about 1.6 degrees.
bool SameTurn(glm::quat a, glm::quat b) { return std::abs(glm::dot(a, b)) > 0.9999f; }

class BoneFollowerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::vector<std::uint8_t> bytes = MeshFile::Encode(Bar());
    engine_.AddResource("models/bar.lmesh", std::string(bytes.begin(), bytes.end()));
    character = Object::Create("Character");
    // Placed and turned, so that the follower has to work in the world and not in the mesh.
    character->GetTransform().SetLocalPosition({3, 0, 5});
    character->GetTransform().SetLocalEuler({0, 90, 0});
    auto* skin = character->AddComponent<SkinnedMeshRenderer>();
    skin->Mesh = "models/bar.lmesh";
    // Needs the mesh path set above; it provides the root/tip objects that Tip() looks up.
    skin->FindOrMakeBones();
    cup = Object::Create("Cup");
    cup->GetTransform().SetLocalPosition({-4, 1, 0});
    follower = cup->AddComponent<BoneFollower>();
    follower->Skin = character;
    follower->Bone = "tip";
  }

  Object* Tip() const { return character->Find("root/tip"); }
  glm::vec3 InCharacter(glm::vec3 p) const { return character->GetTransform().TransformPoint(p); }

  testing::SteppedEngine engine_;
  // Borrowed pointers, not deleted here. Once a test destroys the character, Tip() and
  // InCharacter() must not be called.
  Object* character = nullptr;
  Object* cup = nullptr;
  BoneFollower* follower = nullptr;
};

TEST_F(BoneFollowerTest, SitsWhereTheMeshPointBoundToTheBoneWouldBe) {
  struct Case {
    const char* bone;
    glm::vec3 tip_euler, at, turn;
    glm::vec3 place;      // expected, in the character's own space
    glm::vec3 bone_turn;  // expected: the bone's own turn, then `turn` within it
  } cases[] = {
      {"tip", {0, 0, 0}, {1.5f, 0.2f, 0}, {0, 0, 0}, {1.5f, 0.2f, 0}, {0, 0, 0}},
      {"root", {0, 0, 90}, {1.5f, 0, 0}, {0, 0, 0}, {1.5f, 0, 0}, {0, 0, 0}},
      // The tip turned a quarter about z carries a point half a metre out along it up by as much.
      {"tip", {0, 0, 90}, {1.5f, 0, 0}, {0, 0, 0}, {1, 0.5f, 0}, {0, 0, 90}},
      {"tip", {0, 0, 90}, {1, 0, 0.3f}, {0, 30, 0}, {1, 0, 0.3f}, {0, 0, 90}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bone) + " at " + std::to_string(c.at.x));
    // One follower serves all the cases, so each sets the bone, offset, turn and tip pose again
    // and nothing carries over.
    follower->Bone = c.bone;
    follower->At = c.at;
    follower->Turn = c.turn;
    Tip()->GetTransform().SetLocalEuler(c.tip_euler);
    engine_.Frames(1);
    EXPECT_LT(glm::distance(cup->GetTransform().Position(), InCharacter(c.place)), 1e-4f);
    EXPECT_TRUE(SameTurn(cup->GetTransform().Rotation(), character->GetTransform().Rotation() *
                                                             EulerToQuat(c.bone_turn) * EulerToQuat(c.turn)));
  }
}

TEST_F(BoneFollowerTest, WithoutFollowTurnOnlyThePlaceFollows) {
  cup->GetTransform().SetLocalEuler({0, 40, 0});
  follower->FollowTurn = false;
  follower->At = {1.5f, 0, 0};
  Tip()->GetTransform().SetLocalEuler({0, 0, 90});
  engine_.Frames(1);
  EXPECT_LT(glm::distance(cup->GetTransform().Position(), InCharacter({1, 0.5f, 0})), 1e-4f);
  // The cup has no parent, so its own 40 degrees are also its world turn, distinct from the
  // character's 90.
  EXPECT_TRUE(SameTurn(cup->GetTransform().Rotation(), EulerToQuat({0, 40, 0})));
}

TEST_F(BoneFollowerTest, FollowsTheAnimatorsPoseOfTheSameFrame) {
  std::vector<SceneError> errors;
  auto controller = AnimatorController::Parse("bend.yaml", R"(clips:
  bend:
    length: 1
    curves: [{path: root/tip, property: euler.z, keys: [[0, 0], [1, 90]]}]
default: Bend
states:
  - {name: Bend, clip: bend}
)",
                                              errors);
  ASSERT_TRUE(controller) << errors[0].Text();
  // One unit beyond the tip's rest place at x = 1, which is {1, 0, 0} in the tip's own space
  // below.
  follower->At = {2, 0, 0};
  character->AddComponent<Animator>()->SetController(controller);
  for (int frame = 0; frame < 40; ++frame) {
    engine_.Frames(1);
    // Drawn from this frame's bone, never the last one's.
    const glm::vec3 tip_end = Tip()->GetTransform().TransformPoint({1, 0, 0});
    ASSERT_LT(glm::distance(cup->GetTransform().Position(), tip_end), 1e-4f) << "frame " << frame;
  }
  // Without this, the loop would also pass if the animator never moved the bone.
  EXPECT_GT(Tip()->GetTransform().LocalEuler().z, 20);
}

TEST_F(BoneFollowerTest, WeightBlendsFromItsOwnPlaceAndZeroLeavesItAlone) {
  follower->At = {2, 0, 0};
  const glm::vec3 own = cup->GetTransform().Position();
  const glm::vec3 on_bone = InCharacter({2, 0, 0});

  follower->Weight = 0;
  engine_.Frames(3);
  EXPECT_EQ(cup->GetTransform().Position(), own);

  follower->Weight = 0.25f;
  engine_.Frames(1);
  // For example, the cup's own height is 1 and the bone point's is 0, so a quarter weight gives
  // 0.75.
  EXPECT_LT(glm::distance(cup->GetTransform().Position(), glm::mix(own, on_bone, 0.25f)), 1e-4f);

  follower->Weight = 1;
  engine_.Frames(1);
  EXPECT_LT(glm::distance(cup->GetTransform().Position(), on_bone), 1e-4f);
}

TEST_F(BoneFollowerTest, AnUnknownBoneOrAMissingCharacterLeavesTheObjectWhereItIs) {
  const glm::vec3 own = cup->GetTransform().Position();
  follower->Bone = "paw";
  engine_.Frames(3);
  EXPECT_EQ(cup->GetTransform().Position(), own);
  EXPECT_EQ(engine_.Warnings(), 1);  // said once, not every frame

  World::Get().Destroy(*character);
  engine_.Frames(1);  // gone at the end of the frame
  // Named only after the character is gone; during the frame before, it still existed and a valid
  // bone could have moved the cup.
  follower->Bone = "tip";
  engine_.Frames(2);
  EXPECT_EQ(cup->GetTransform().Position(), own);
}

}  // namespace
}  // namespace engine
