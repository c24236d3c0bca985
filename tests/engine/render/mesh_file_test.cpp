/*
 * Sends meshes through the binary mesh format and back, both in memory and through a file, and
 * checks what survives, how large the bytes are and which bytes are refused. Most cases start from
 * one skinned sample that fills the vertex, bone and part fields; the refusal cases spoil either
 * that mesh before encoding or its bytes afterwards. The last test leaves files aside and checks
 * that appending under a transform keeps faces and normals pointing outward.
 */
#include "engine/render/mesh_file.h"

#include <gtest/gtest.h>

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

#include <cmath>

#include "test_scene.h"

namespace engine::testing {
namespace {

MeshData SkinnedSample() {
  MeshData mesh = MakeSphere(1, {0.5f, 0.25f, 0.75f}, 8, {0.1f, 0.2f, 0.3f, 0.4f});
  mesh.skinned = true;
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    // Bone indices stay within 0 to 63, and the weights add up to 1 with the last one unused.
    mesh.vertices[i].bones = {std::uint8_t(i % 64), 3, 0, 63};
    mesh.vertices[i].weights = {0.5f, 0.25f, 0.25f, 0};
    mesh.vertices[i].baked = {0.9f, float(i % 3) / 3, 0.1f};
  }
  // Each parent is the bone before it, so bone 0 gets -1 as the root and parents precede their
  // children, which the decoder insists on.
  for (int b = 0; b < MeshData::kMaxBones; ++b)
    mesh.bones.push_back(
        {"bone" + std::to_string(b), b - 1, glm::translate(glm::mat4(1), {0, 0.1f * float(b), 0})});
  // The split at index 24 falls on a whole triangle (8 of them), and the second part takes all the
  // rest.
  mesh.parts = {{0, 24, Shading::kMatte}, {24, std::uint32_t(mesh.indices.size() - 24), Shading::kPerPixel}};
  return mesh;
}

// The file keeps positions to a 16-bit step across the mesh's box, normals to 15 bits, weights to
// 16 and colours, light and material to the 8 bits the GPU draws with; the rest exactly.
void ExpectSame(const MeshData& a, const MeshData& b) {
  // Counts are asserted because the loops below index both meshes by a's sizes. A failed assert
  // leaves only this helper; the calling test carries on with its next mesh.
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
  // One 65535th of this length is the most a position may drift along an axis.
  const float extent = 2 * a.Bounds().w;
  const auto near = [](auto x, auto y, float step) {
    for (int k = 0; k < decltype(x)::length(); ++k)
      if (std::fabs(x[k] - y[k]) > step) return false;
    return true;
  };
  for (size_t i = 0; i < a.vertices.size(); ++i) {
    const MeshVertex& x = a.vertices[i];
    const MeshVertex& y = b.vertices[i];
    ASSERT_TRUE(near(x.position, y.position, extent / 65535)) << "position of vertex " << i;
    ASSERT_TRUE(near(x.normal, y.normal, 1.0f / 32767)) << "normal of vertex " << i;
    ASSERT_TRUE(near(x.colour, y.colour, 1.0f / 255) && near(x.baked, y.baked, 1.0f / 255) &&
                near(x.material, y.material, 1.0f / 255))
        << "colour, light or material of vertex " << i;
    ASSERT_EQ(x.uv, y.uv) << "vertex " << i;
    if (a.skinned) {
      ASSERT_EQ(x.bones, y.bones) << "vertex " << i;
      ASSERT_TRUE(near(x.weights, y.weights, 1.0f / 65535)) << "weights of vertex " << i;
    }
  }
}

TEST(MeshFile, RoundTripsThroughAFile) {
  MeshData large = MakeSphere(3, {0.2f, 0.4f, 0.6f}, 400);  // past 65536 vertices: 32-bit indices
  ASSERT_GT(large.vertices.size(), 65536u);
  for (const MeshData& mesh : {MakeRoundedBox({1, 2, 3}, 0.2f, {1, 0, 0}, 3), SkinnedSample(), large}) {
    // Each mesh reuses the same path, so a save must fully replace the longer or shorter file
    // before it.
    const std::string path = ::testing::TempDir() + "round_trip.llmesh";
    ASSERT_TRUE(MeshFile::Save(mesh, path));
    MeshData loaded;
    ASSERT_TRUE(MeshFile::Load(path, loaded));
    ExpectSame(mesh, loaded);
  }
}

TEST(MeshFile, IsCompact) {
  // 22 bytes a plain vertex, 2 an index: a quarter of the values as they stand in memory.
  const MeshData box = MakeRoundedBox({1, 2, 3}, 0.2f, {1, 0, 0}, 3);
  // The bound leaves 64 bytes for everything besides vertices, indices and 12 bytes a part. Two
  // bytes an index is only possible while the vertex count fits 16 bits.
  EXPECT_LT(MeshFile::Encode(box).size(),
            64 + box.vertices.size() * 22 + box.indices.size() * 2 + box.parts.size() * 12);
}

TEST(MeshFile, RefusesDamagedBytes) {
  const std::vector<std::uint8_t> good = MeshFile::Encode(SkinnedSample());
  // Encode writes these broken meshes out without complaint, so it is Decode that has to catch
  // them.
  MeshData bad_index = MakeSphere(1, {1, 1, 1}, 6);
  bad_index.indices[4] = 100000;
  MeshData bad_part = MakeSphere(1, {1, 1, 1}, 6);
  // Three more indices make the part run one triangle past the end of the list.
  bad_part.parts[0].index_count += 3;
  MeshData bad_bone = SkinnedSample();
  bad_bone.vertices[2].bones[1] = 64;
  MeshData unnamed_bone = SkinnedSample();
  // The vertices still name bones 3 and 63, while the list now ends at bone 2.
  unnamed_bone.bones.resize(3);
  MeshData later_parent = SkinnedSample();
  later_parent.bones[0].parent = 1;
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  // The patches below pick cases by position, so a new case belongs at the end, or those numbers
  // must move with it.
  std::vector<Case> cases = {
      {"empty", {}},
      {"cut short", {good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2)}},
      {"one byte flipped", good},
      {"wrong magic", good},
      {"future version", good},
      {"earlier version", good},
      {"unknown flags", good},
      {"index past vertices", MeshFile::Encode(bad_index)},
      {"part past indices", MeshFile::Encode(bad_part)},
      {"bone past limit", MeshFile::Encode(bad_bone)},
      {"bone past the bone list", MeshFile::Encode(unnamed_bone)},
      {"parent after its child", MeshFile::Encode(later_parent)},
  };
  cases[2].bytes[good.size() / 3] ^= 0x10;
  cases[3].bytes[0] = 'X';
  // Byte 6 carries the version: 4 is refused as too new and 2 as too old.
  cases[4].bytes[6] = 4;
  cases[5].bytes[6] = 2;
  cases[6].bytes[8] |= 0x80;
  for (const Case& c : cases) {
    // The target starts out filled, so a decoder that clears or part-fills it before it has
    // checked the bytes shows up in the vertex count.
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
      // With a at the origin, b at (0, 1, 0) and c at (1, 0, 0) this gives (0, 0, 1). Mirrored in
      // x, c is at (-1, 0, 0) and the result turns to (0, 0, -1) while the normal stays, so Append
      // has to reverse the winding of mirrored triangles.
      const glm::vec3 outward = glm::cross(c.position - a.position, b.position - a.position);
      ASSERT_GT(glm::dot(outward, a.normal + b.normal + c.normal), 0)
          << "mirror " << mirror << " face " << i / 3;
      // Normals must take the turn and mirror but not the move: (-1, 0, 0) shifted by 5 would
      // become (4, 0, 0) and point into the box.
      ASSERT_GT(glm::dot(a.normal, a.position - glm::vec3(5, 0, 0)), 0);
    }
  }
}

}  // namespace
}  // namespace engine::testing
