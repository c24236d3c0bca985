/*
 * Follows a small rig from its text to posed vertices: the arm model in kArm is read, weighed
 * point by point, baked, sent through the mesh file and then bent by a pose. Bone indices follow
 * the order of the rig list, so the tests address chest, arm, fore, hand and lid as 0 to 4. The
 * error cases push broken rigs and a broken pose through the same readers and look for file, line
 * and bone name in the exception's text.
 */
#include "bake/skin_weights.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "bake/baker.h"
#include "bake/model_reader.h"
#include "bake/pose.h"
#include "engine/render/bone_palette.h"
#include "engine/render/mesh_file.h"

namespace bake {
namespace {

// An arm along +x out of a body: shoulder at 0.3, elbow at 0.6, wrist at 0.9; and a lid, a point
// bone on the body.
constexpr const char* kArm = R"(
rig:
  - {name: chest, at: [0, 0, 0], tail: [0, 0.5, 0]}
  - {name: arm, parent: chest, at: [0.3, 0, 0], tail: fore, blend: 0.06}
  - {name: fore, parent: arm, at: [0.6, 0, 0], tail: hand, blend: 0.06}
  - {name: hand, parent: fore, at: [0.9, 0, 0]}
  - {name: lid, parent: chest, at: [0, 0.3, -0.2]}
parts:
  - name: body
    colour: mustard
    cell: 0.03
    bone: chest
    shapes: [{ellipsoid: {radii: [0.35, 0.45, 0.25]}}]
  - name: arm
    colour: mustard
    cell: 0.02
    bone: [arm, fore, hand]
    shapes: [{tube: {radius: 0.08, points: [[0.2, 0, 0], [0.6, 0, 0], [0.95, 0, 0]]}}]
  - name: lid
    colour: coral
    cell: 0.01
    bone: lid
    shapes: [{ellipsoid: {radii: 0.04}, at: [0, 0.3, -0.2]}]
)";

// Sums over the four influence slots of a point, so a bone in none of them gives 0 and a bone held
// in two slots still counts in full.
float WeightOf(const SkinWeights& s, int bone) {
  float w = 0;
  for (int k = 0; k < 4; ++k)
    if (s.bones[size_t(k)] == bone) w += s.weights[k];
  return w;
}

TEST(SkinWeights, SumToOneAndCrossEachJointSmoothly) {
  const Model model = ReadModelText(kArm, "arm.yaml");
  // Stops the test here if the count is off, because the weights below are looked up by fixed bone
  // index.
  ASSERT_EQ(model.bones.size(), 5u);
  const Part& arm = model.parts[1];
  constexpr int kSamples = 200;
  constexpr float kFrom = 0.15f, kTo = 1.0f;
  // Along the top of the arm's skin, from inside the body past the wrist.
  float last_fore = 0, last_chest = 1;
  // The values before the first sample, no fore and all chest, are what x = 0.15 inside the body
  // has to match.
  for (int i = 0; i <= kSamples; ++i) {
    const float x = kFrom + (kTo - kFrom) * float(i) / kSamples;
    const SkinWeights s = WeighPoint(model, arm, {x, 0.08f, 0});
    EXPECT_NEAR(s.weights.x + s.weights.y + s.weights.z + s.weights.w, 1, 1e-5f) << x;
    const float fore = WeightOf(s, 2), chest = WeightOf(s, 0);
    // The rising check ends halfway between the elbow at 0.6 and the wrist at 0.9, since further
    // on the hand takes over and fore has to fall again. The step limits below hold for the whole
    // range.
    if (x < 0.75f) {
      // Rising through the elbow and falling through the shoulder, with no step anywhere.
      EXPECT_GE(fore, last_fore - 1e-5f) << x;
      EXPECT_LE(chest, last_chest + 1e-5f) << x;
    }
    // Samples lie 0.85 / 200 = 0.00425 apart. A bone that switched from 0 to 1 at once would break
    // the limit of 0.08, while a ramp spread over 0.06 changes by about 0.07 a sample and passes.
    EXPECT_LT(std::abs(fore - last_fore), 0.08f) << x;
    EXPECT_LT(std::abs(chest - last_chest), 0.08f) << x;
    last_fore = fore;
    last_chest = chest;
  }
  // Mid-joint the two sides share; away from joints one bone holds the skin.
  EXPECT_NEAR(WeightOf(WeighPoint(model, arm, {0.3f, 0.08f, 0}), 0), 0.5f, 0.01f) << "shoulder";
  EXPECT_NEAR(WeightOf(WeighPoint(model, arm, {0.6f, 0.08f, 0}), 1), 0.5f, 0.05f) << "elbow";
  // x = 0.45 is 0.15 from both shoulder and elbow, well beyond the blend of 0.06, so no second
  // bone may have a share.
  EXPECT_NEAR(WeightOf(WeighPoint(model, arm, {0.45f, 0.08f, 0}), 1), 1, 1e-5f) << "upper arm";
  EXPECT_NEAR(WeightOf(WeighPoint(model, arm, {0.2f, 0.08f, 0}), 0), 1, 1e-5f) << "inside the body";
  // A point bone holds its part rigidly, however far a vertex is from it.
  EXPECT_EQ(WeightOf(WeighPoint(model, model.parts[2], {0.04f, 0.3f, -0.2f}), 4), 1);
}

// The pose is applied to the decoded mesh and not to the baked one, so lost weights or bones would
// show in the skinned positions too.
TEST(Rig, BakedBonesRoundTripThroughTheMeshFileAndPoseTheSkin) {
  const engine::MeshData baked = BakeModel(ReadModelText(kArm, "arm.yaml"), 2);
  ASSERT_TRUE(baked.skinned);
  engine::MeshData loaded;
  std::string error;
  ASSERT_TRUE(engine::MeshFile::Decode(engine::MeshFile::Encode(baked), loaded, error)) << error;
  ASSERT_EQ(loaded.bones.size(), 5u);
  const char* names[] = {"chest", "arm", "fore", "hand", "lid"};
  // Parents are indices into the same list, with -1 for the root. The lid comes last but hangs
  // from the chest, so its parent is 0.
  const int parents[] = {-1, 0, 1, 2, 0};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(loaded.bones[i].name, names[i]);
    EXPECT_EQ(loaded.bones[i].parent, parents[i]);
    // Compared without a tolerance: the file has to give back equal floats.
    EXPECT_EQ(loaded.bones[i].rest, baked.bones[i].rest);
  }
  // Column 3 holds the translation in model space. An offset from the parent would read 0.3 here,
  // as the arm starts at 0.3 and the forearm at 0.6.
  EXPECT_EQ(glm::vec3(loaded.bones[2].rest[3]), glm::vec3(0.6f, 0, 0));

  // Bending the elbow a right angle up lifts the hand's skin and leaves the body's alone.
  const std::vector<glm::mat4> palette = ReadPoseText("fore: [0, 0, 90]\n", "pose.yaml", loaded.bones);
  bool hand_seen = false;
  for (const engine::MeshVertex& v : loaded.vertices) {
    const glm::vec3 posed = engine::BonePalette::Skin(v, palette);
    if (v.position.x > 0.85f) {
      hand_seen = true;
      // A quarter turn about z at (0.6, 0) takes (x, y) to (0.6 - y, x - 0.6). From x = 0.85 the
      // height becomes 0.25, and the underside at y = -0.08 lands at x = 0.68, so both limits
      // leave a small margin.
      EXPECT_GT(posed.y, 0.2f);
      EXPECT_LT(posed.x, 0.72f);
    }
    if (v.position.x < 0.2f) {
      EXPECT_LT(glm::distance(posed, v.position), 1e-5f);
    }
  }
  // Without the flag, a mesh with no vertex past x = 0.85 would pass with the hand never looked
  // at.
  EXPECT_TRUE(hand_seen);
}

TEST(Rig, UnknownBonesAndBrokenRigsNameFileAndLine) {
  const struct {
    const char* name;
    const char* text;
    const char* message;
  } cases[] = {
      {"part names no bone",
       "rig:\n  - {name: hips, at: [0, 0, 0]}\nparts:\n  - colour: teal\n    bone: hip\n"
       "    shapes: [{ellipsoid: {radii: 1}}]\n",
       "bad.yaml:5: unknown bone 'hip'"},
      {"bone in a list",
       "rig:\n  - {name: a, at: [0, 0, 0]}\nparts:\n  - colour: teal\n    bone: [a,\n      b]\n"
       "    shapes: [{ellipsoid: {radii: 1}}]\n",
       "bad.yaml:6: unknown bone 'b'"},
      {"no rig at all", "parts:\n  - colour: teal\n    bone: head\n    shapes: [{ellipsoid: {radii: 1}}]\n",
       "bad.yaml:3: unknown bone 'head'"},
      {"unknown parent",
       "rig:\n  - {name: a, at: [0, 0, 0]}\n  - {name: b, parent: c, at: [0, 0, 0]}\nparts: []\n",
       "bad.yaml:3: unknown bone 'c'"},
      {"unknown tail", "rig:\n  - {name: a, at: [0, 0, 0], tail: b}\nparts: []\n",
       "bad.yaml:2: unknown bone 'b'"},
      {"moved bone unknown",
       "rig:\n  bones: [{name: a, at: [0, 0, 0]}]\n  move:\n    z: [0, 1, 0]\nparts: []\n",
       "bad.yaml:4: unknown bone 'z'"},
      {"two roots", "rig:\n  - {name: a, at: [0, 0, 0]}\n  - {name: b, at: [0, 0, 0]}\nparts: []\n",
       "bad.yaml:3: only the first bone"},
      {"unknown rig", "rig: {use: octopus}\nparts: []\n", "bad.yaml:1: unknown rig 'octopus'"},
  };
  for (const auto& c : cases) {
    try {
      ReadModelText(c.text, "bad.yaml");
      ADD_FAILURE() << c.name << ": no error";
    } catch (const ModelError& e) {
      // Searched as a part of the whole message, so the wording after it may change, while file,
      // line and name must stay together.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
    }
  }
  const engine::MeshData baked = BakeModel(ReadModelText(kArm, "arm.yaml"), 1);
  try {
    ReadPoseText("chest: [0, 0, 0]\nelbow: [0, 0, 90]\n", "pose.yaml", baked.bones);
    ADD_FAILURE() << "pose: no error";
  } catch (const ModelError& e) {
    EXPECT_NE(std::string(e.what()).find("pose.yaml:2: unknown bone 'elbow'"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace bake
