#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "bake/baker.h"
#include "bake/model_reader.h"
#include "bake/pose.h"
#include "engine/render/bone_palette.h"

namespace bake {
namespace {

constexpr int kTriangleBudget = 26000;

std::string Source(const std::string& name) { return std::string(LAMPLIGHT_MODEL_SOURCES) + "/cast/" + name; }

int BoneNamed(const engine::MeshData& mesh, const std::string& name) {
  for (size_t i = 0; i < mesh.bones.size(); ++i)
    if (mesh.bones[i].name == name) return int(i);
  return -1;
}

// The four-legged and squirrel cast bake within the budget, and each leg chain runs leg, knee,
// paw with each bone the child of the one before.
TEST(QuadrupedRig, CastBakesWithinBudgetAndLegsChainThroughTheKnees) {
  for (const char* name : {"dog.yaml", "goat.yaml", "squirrel_russet.yaml", "squirrel_silver.yaml"}) {
    const engine::MeshData mesh = BakeModel(ReadModelFile(Source(name)), 3);
    EXPECT_LE(mesh.TriangleCount(), size_t(kTriangleBudget)) << name;
    EXPECT_TRUE(mesh.skinned) << name;
  }
  const engine::MeshData dog = BakeModel(ReadModelFile(Source("dog.yaml")), 3);
  for (const char* end : {"frontL", "frontR", "backL", "backR"}) {
    const std::string side = std::string(end).substr(0, std::string(end).size() - 1);
    const std::string lr(1, end[std::string(end).size() - 1]);
    const int leg = BoneNamed(dog, side + "Leg" + lr), knee = BoneNamed(dog, side + "Knee" + lr),
              paw = BoneNamed(dog, side + "Paw" + lr);
    ASSERT_GE(leg, 0) << end;
    ASSERT_GE(knee, 0) << end;
    ASSERT_GE(paw, 0) << end;
    EXPECT_EQ(dog.bones[size_t(knee)].parent, leg) << end;
    EXPECT_EQ(dog.bones[size_t(paw)].parent, knee) << end;
  }
}

// Bending the dog's left front knee lifts that paw off the ground and leaves the other three paws,
// the body's back and the head where they were.
TEST(QuadrupedRig, DogKneeBendsOneLegOnly) {
  const engine::MeshData dog = BakeModel(ReadModelFile(Source("dog.yaml")), 3);
  const std::vector<glm::mat4> palette = ReadPoseText("frontKneeL: [-90, 0, 0]\n", "pose.yaml", dog.bones);
  constexpr float kPawHeight = 0.05f, kStill = 1e-4f;
  int lifted = 0, checked = 0;
  for (const engine::MeshVertex& v : dog.vertices) {
    const glm::vec3 posed = engine::BonePalette::Skin(v, palette);
    const bool front_left_paw = v.position.y < kPawHeight && v.position.x > 0.05f && v.position.z < -0.2f;
    if (front_left_paw) {
      lifted += posed.y > 0.1f;
      continue;
    }
    const bool elsewhere = v.position.y > 0.6f || v.position.z > 0 || v.position.x < -0.05f;
    if (elsewhere) {
      ++checked;
      EXPECT_LT(glm::distance(posed, v.position), kStill)
          << v.position.x << " " << v.position.y << " " << v.position.z;
    }
  }
  EXPECT_GT(lifted, 20);
  EXPECT_GT(checked, 1000);
}

}  // namespace
}  // namespace bake
