#include "engine/render/mesh_file.h"

#include <gtest/gtest.h>

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

#include "test_scene.h"

namespace engine::testing {
namespace {

MeshData SkinnedSample() {
  MeshData mesh = MakeSphere(1, {0.5f, 0.25f, 0.75f}, 8, {0.1f, 0.2f, 0.3f, 0.4f});
  mesh.skinned = true;
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    mesh.vertices[i].bones = {std::uint8_t(i % 64), 3, 0, 63};
    mesh.vertices[i].weights = {0.5f, 0.25f, 0.25f, 0};
    mesh.vertices[i].baked = {0.9f, float(i % 3) / 3, 0.1f};
  }
  for (int b = 0; b < MeshData::kMaxBones; ++b)
    mesh.bones.push_back(
        {"bone" + std::to_string(b), b - 1, glm::translate(glm::mat4(1), {0, 0.1f * float(b), 0})});
  mesh.parts = {{0, 24, Shading::kMatte}, {24, std::uint32_t(mesh.indices.size() - 24), Shading::kPerPixel}};
  return mesh;
}

void ExpectSame(const MeshData& a, const MeshData& b) {
  ASSERT_EQ(a.vertices.size(), b.vertices.size());
  EXPECT_EQ(a.indices, b.indices);
  EXPECT_EQ(a.skinned, b.skinned);
  ASSERT_EQ(a.bones.size(), b.bones.size());
  for (size_t i = 0; i < a.bones.size(); ++i) {
    EXPECT_EQ(a.bones[i].name, b.bones[i].name);
    EXPECT_EQ(a.bones[i].parent, b.bones[i].parent);
    EXPECT_EQ(a.bones[i].rest, b.bones[i].rest);
  }
  ASSERT_EQ(a.parts.size(), b.parts.size());
  for (size_t i = 0; i < a.parts.size(); ++i) {
    EXPECT_EQ(a.parts[i].first_index, b.parts[i].first_index);
    EXPECT_EQ(a.parts[i].index_count, b.parts[i].index_count);
    EXPECT_EQ(a.parts[i].shading, b.parts[i].shading);
  }
  for (size_t i = 0; i < a.vertices.size(); ++i) {
    const MeshVertex& x = a.vertices[i];
    const MeshVertex& y = b.vertices[i];
    EXPECT_TRUE(x.position == y.position && x.normal == y.normal && x.colour == y.colour &&
                x.baked == y.baked && x.uv == y.uv && x.material == y.material && x.bones == y.bones &&
                x.weights == y.weights)
        << "vertex " << i;
  }
}

TEST(MeshFile, RoundTripsThroughAFile) {
  for (const MeshData& mesh : {MakeRoundedBox({1, 2, 3}, 0.2f, {1, 0, 0}, 3), SkinnedSample()}) {
    const std::string path = ::testing::TempDir() + "round_trip.llmesh";
    ASSERT_TRUE(MeshFile::Save(mesh, path));
    MeshData loaded;
    ASSERT_TRUE(MeshFile::Load(path, loaded));
    ExpectSame(mesh, loaded);
  }
}

TEST(MeshFile, RefusesDamagedBytes) {
  const std::vector<std::uint8_t> good = MeshFile::Encode(SkinnedSample());
  MeshData bad_index = MakeSphere(1, {1, 1, 1}, 6);
  bad_index.indices[4] = 100000;
  MeshData bad_part = MakeSphere(1, {1, 1, 1}, 6);
  bad_part.parts[0].index_count += 3;
  MeshData bad_bone = SkinnedSample();
  bad_bone.vertices[2].bones[1] = 64;
  MeshData unnamed_bone = SkinnedSample();
  unnamed_bone.bones.resize(3);
  MeshData later_parent = SkinnedSample();
  later_parent.bones[0].parent = 1;
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Case> cases = {
      {"empty", {}},
      {"cut short", {good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2)}},
      {"one byte flipped", good},
      {"wrong magic", good},
      {"future version", good},
      {"index past vertices", MeshFile::Encode(bad_index)},
      {"part past indices", MeshFile::Encode(bad_part)},
      {"bone past limit", MeshFile::Encode(bad_bone)},
      {"bone past the bone list", MeshFile::Encode(unnamed_bone)},
      {"parent after its child", MeshFile::Encode(later_parent)},
  };
  cases[2].bytes[good.size() / 3] ^= 0x10;
  cases[3].bytes[0] = 'X';
  cases[4].bytes[6] = 3;
  for (const Case& c : cases) {
    MeshData mesh = MakeSphere(1, {1, 1, 1}, 4);
    const size_t before = mesh.vertices.size();
    std::string error;
    EXPECT_FALSE(MeshFile::Decode(c.bytes, mesh, error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
    EXPECT_EQ(mesh.vertices.size(), before) << c.name << ": a refused file leaves the mesh alone";
  }
  MeshData missing;
  EXPECT_FALSE(MeshFile::Load(::testing::TempDir() + "no_such.llmesh", missing));
}

TEST(MeshData, AppendMovesNormalsAndKeepsMirroredFacesOutward) {
  const MeshData box = MakeRoundedBox({1, 1, 1}, 0.3f, {1, 1, 1}, 2);
  for (float mirror : {1.0f, -1.0f}) {
    MeshData batch;
    batch.Append(box, glm::translate(glm::mat4(1), {5, 0, 0}) * glm::scale(glm::mat4(1), {mirror, 1, 1}));
    for (size_t i = 0; i < batch.indices.size(); i += 3) {
      const MeshVertex& a = batch.vertices[batch.indices[i]];
      const MeshVertex& b = batch.vertices[batch.indices[i + 1]];
      const MeshVertex& c = batch.vertices[batch.indices[i + 2]];
      const glm::vec3 outward = glm::cross(c.position - a.position, b.position - a.position);
      ASSERT_GT(glm::dot(outward, a.normal + b.normal + c.normal), 0)
          << "mirror " << mirror << " face " << i / 3;
      ASSERT_GT(glm::dot(a.normal, a.position - glm::vec3(5, 0, 0)), 0);
    }
  }
}

}  // namespace
}  // namespace engine::testing
