#include "bake/clip_strip.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

#include "bake/model_reader.h"
#include "engine/animation/rig.h"
#include "engine/render/bone_palette.h"

namespace bake {
namespace {

// A body with an arm bone along +x, and a vertex at the arm's end.
std::vector<engine::MeshBone> ArmBones() {
  return {{"chest", -1, glm::mat4(1)}, {"arm", 0, glm::translate(glm::mat4(1), {0.3f, 0, 0})}};
}
glm::vec3 Hand(const std::vector<glm::mat4>& palette) {
  engine::MeshVertex v;
  v.position = {0.8f, 0, 0};
  v.bones = {1, 0, 0, 0};
  return engine::BonePalette::Skin(v, palette);
}

TEST(ClipStrip, FramesSampleTheClipEvenlyOnTheBonesByPath) {
  std::vector<engine::SceneError> errors;
  auto clip = engine::AnimationClip::Parse(
      "lift.yaml", "length: 1\ncurves:\n  - {path: chest/arm, property: euler.z, keys: [[0, 0], [1, 90]]}\n",
      errors);
  ASSERT_TRUE(clip);
  // A one-shot strip shows both ends; a looping one stops a frame short of coming round.
  const auto once = SampleClip(*clip, ArmBones(), 3);
  ASSERT_EQ(once.size(), 3u);
  EXPECT_LT(glm::distance(Hand(once[0]), glm::vec3(0.8f, 0, 0)), 1e-4f);
  EXPECT_LT(glm::distance(Hand(once[2]), glm::vec3(0.3f, 0.5f, 0)), 1e-4f);
  clip->loop = true;
  const auto looped = SampleClip(*clip, ArmBones(), 2);
  EXPECT_LT(glm::distance(Hand(looped[1]), Hand(once[1])), 1e-4f);
}

TEST(ClipStrip, ComposedClipsTakeTheModelsBonesAndTheirRigsPoses) {
  const char* source = std::getenv("LAMPLIGHT_SOURCE");
  ASSERT_NE(source, nullptr);
  const std::string assets = std::string(source) + "/assets/";
  std::vector<engine::SceneError> errors;
  const YAML::Node rigs = YAML::LoadFile(assets + std::string(engine::Rig::kResource))["rigs"];
  auto rig = engine::Rig::Read("rigs.yaml", "biped", rigs["biped"], errors);
  ASSERT_TRUE(rig);
  // The biped as a baked model would carry it: rest transforms in model space.
  std::vector<engine::MeshBone> bones;
  std::vector<glm::vec3> at;
  for (const engine::Rig::Bone& b : rig->Bones()) {
    at.push_back((b.parent < 0 ? glm::vec3(0) : at[std::size_t(b.parent)]) + b.rest_local);
    bones.push_back({b.name, b.parent, glm::translate(glm::mat4(1), at.back())});
  }
  auto nod = ReadPreviewClip(assets + "animation/bear/nod.yaml", bones);
  ASSERT_TRUE(nod);
  const std::size_t head = std::size_t(rig->Find("head"));
  const auto frames = SampleClip(*nod, bones, 17);                                     // every 0.1 s
  EXPECT_GT(glm::length(glm::vec3(frames[5][head][2]) - glm::vec3(0, 0, 1)), 0.1f);    // nodded
  EXPECT_LT(glm::length(glm::vec3(frames[16][head][2]) - glm::vec3(0, 0, 1)), 0.05f);  // home again

  // A model without a bone its rig's poses name is told so, at the pose's line.
  bones.resize(std::size_t(rig->Find("armL")));
  try {
    ReadPreviewClip(assets + "animation/bear/nod.yaml", bones);
    ADD_FAILURE() << "a pose's missing bone was not found";
  } catch (const ModelError& e) {
    EXPECT_NE(std::string(e.what()).find("poses.yaml:"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("no bone 'armR'"), std::string::npos) << e.what();
  }
  EXPECT_THROW(ReadPreviewClip(assets + "animation/missing.yaml", bones), ModelError);
}

}  // namespace
}  // namespace bake
