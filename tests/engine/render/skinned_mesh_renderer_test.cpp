#include "engine/render/skinned_mesh_renderer.h"

#include <gtest/gtest.h>

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

#include "engine/render/bone_palette.h"
#include "engine/render/mesh_file.h"
#include "engine/render/mesh_library.h"
#include "engine/scene/object.h"
#include "engine/stepped_engine.h"

namespace engine {
namespace {

// A bar along +x from 0 to 2 with a root bone at 0 and a child ("tip") at 1: vertices at x <= 1
// follow the root, the rest the tip.
MeshData Bar() {
  MeshData mesh;
  mesh.skinned = true;
  for (int i = 0; i <= 4; ++i) {
    for (float y : {-0.1f, 0.1f}) {
      MeshVertex v;
      v.position = {0.5f * float(i), y, 0};
      v.bones = {std::uint8_t(i > 2 ? 1 : 0), 0, 0, 0};
      mesh.vertices.push_back(v);
    }
  }
  for (std::uint32_t i = 0; i + 3 < mesh.vertices.size(); i += 2)
    mesh.indices.insert(mesh.indices.end(), {i, i + 2, i + 1, i + 1, i + 2, i + 3});
  mesh.bones = {{"root", -1, glm::mat4(1)}, {"tip", 0, glm::translate(glm::mat4(1), {1, 0, 0})}};
  return mesh;
}

class SkinnedMeshRendererTest : public ::testing::Test {
 protected:
  SkinnedMeshRenderer& Make(const char* name) {
    const std::vector<std::uint8_t> bytes = MeshFile::Encode(Bar());
    const std::string path = std::string("models/") + name + ".lmesh";
    engine_.AddResource(path, std::string(bytes.begin(), bytes.end()));
    Object* object = Object::Create(name);
    // Placed and turned, so that the palette has to be taken relative to the object.
    object->GetTransform().SetLocalPosition({3, 0, 5});
    object->GetTransform().SetLocalEuler({0, 90, 0});
    auto* renderer = object->AddComponent<SkinnedMeshRenderer>();
    renderer->Mesh = path;
    renderer->FindOrMakeBones();
    return *renderer;
  }
  testing::SteppedEngine engine_;
};

TEST_F(SkinnedMeshRendererTest, MakesNestedBoneObjectsAtRestAndKeepsExistingOnes) {
  SkinnedMeshRenderer& renderer = Make("made");
  Object* tip = renderer.GetObject().Find("root/tip");
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->GetTransform().LocalPosition(), glm::vec3(1, 0, 0));
  ASSERT_EQ(renderer.Bones().size(), 2u);
  EXPECT_EQ(renderer.Bones()[1].Get(), tip);

  // Asked again, or after the object was given its bones by a scene, nothing is doubled.
  EXPECT_TRUE(renderer.FindOrMakeBones());
  EXPECT_EQ(renderer.GetObject().ChildCount(), 1u);
  EXPECT_EQ(renderer.GetObject().Child(0)->ChildCount(), 1u);

  // At rest the palette leaves every vertex where it was baked.
  const std::shared_ptr<const MeshData> data = renderer.Data();
  for (const MeshVertex& v : data->vertices)
    EXPECT_LT(glm::distance(BonePalette::Skin(v, renderer.Palette()), v.position), 1e-5f);
}

TEST_F(SkinnedMeshRendererTest, TurningABoneObjectMovesItsVerticesOnly) {
  SkinnedMeshRenderer& renderer = Make("turned");
  renderer.GetObject().Find("root/tip")->GetTransform().SetLocalEuler({0, 0, 90});
  SceneFrame frame;
  renderer.Collect(frame);
  ASSERT_EQ(frame.frame.meshes.size(), 1u);
  const std::span<const glm::mat4> palette = frame.frame.meshes[0].bones;
  ASSERT_EQ(palette.size(), 2u);
  const std::shared_ptr<const MeshData> data = renderer.Data();
  // The end of the bar, one past the joint, swings up about z onto the bar's y axis.
  const MeshVertex& end = data->vertices.back();
  EXPECT_LT(glm::distance(BonePalette::Skin(end, palette), glm::vec3(0.9f, 1, 0)), 1e-4f);
  const MeshVertex& start = data->vertices.front();
  EXPECT_LT(glm::distance(BonePalette::Skin(start, palette), start.position), 1e-5f);

  // Turning the whole object is the draw's transform, not the palette's.
  renderer.GetObject().GetTransform().SetLocalEuler({0, 0, 0});
  EXPECT_LT(glm::distance(BonePalette::Skin(end, renderer.Palette()), glm::vec3(0.9f, 1, 0)), 1e-4f);
}

}  // namespace
}  // namespace engine
