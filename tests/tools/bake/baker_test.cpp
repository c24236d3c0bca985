#include "bake/baker.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include <glm/geometric.hpp>

#include "bake/model_reader.h"

namespace bake {
namespace {

// A blended body with a cut and a handle, and a crisp painted band across it.
constexpr const char* kToy = R"(
occlusion: 0.1
tolerance: 0.001
parts:
  - name: body
    colour: mint
    material: gloss
    cell: 0.02
    shapes:
      - box: {half: [0.3, 0.4, 0.2], round: 0.1}
      - ellipsoid: {radii: 0.25}
        at: [0, 0.45, 0]
        blend: 0.08
      - cylinder: {radius: 0.08, half_height: 0.3}
        turn: [90, 0, 0]
        at: [0, -0.1, 0]
        op: cut
        blend: 0.02
    paint:
      - colour: coral
        shapes:
          - stripes: {period: 0.2, width: 0.06}
  - name: handle
    colour: cream
    cell: 0.012
    shapes:
      - tube: {radius: 0.03, points: [[0.28, 0.1, 0], [0.42, 0.0, 0], [0.28, -0.1, 0]]}
)";

using Key = std::tuple<float, float, float>;
Key At(glm::vec3 p) { return {p.x, p.y, p.z}; }

class BakedToy : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    mesh_ = new engine::MeshData(BakeModel(ReadModelText(kToy, "toy.yaml"), 2));
  }
  static void TearDownTestSuite() { delete mesh_; }
  static engine::MeshData* mesh_;
};
engine::MeshData* BakedToy::mesh_ = nullptr;

TEST_F(BakedToy, EveryPartIsClosedOnceSeamsAreWelded) {
  ASSERT_EQ(mesh_->parts.size(), 2u);
  for (const engine::MeshPart& part : mesh_->parts) {
    ASSERT_GT(part.index_count, 0u);
    // Weld by position: paint seams are pairs of vertices at one point.
    std::map<Key, int> weld;
    std::map<std::pair<int, int>, int> edges;
    for (std::uint32_t i = part.first_index; i < part.first_index + part.index_count; i += 3) {
      int v[3];
      for (int k = 0; k < 3; ++k)
        v[k] = weld.try_emplace(At(mesh_->vertices[mesh_->indices[i + k]].position), int(weld.size()))
                   .first->second;
      for (int k = 0; k < 3; ++k) ++edges[{std::min(v[k], v[(k + 1) % 3]), std::max(v[k], v[(k + 1) % 3])}];
    }
    int open = 0;
    // Two surfaces pinched into one cell may share an edge four times; an odd count is a hole.
    for (const auto& [edge, uses] : edges) open += uses % 2;
    EXPECT_EQ(open, 0) << "boundary edges";
  }
}

TEST_F(BakedToy, TrianglesAndNormalsFaceOut) {
  int inward = 0;
  for (std::size_t i = 0; i < mesh_->indices.size(); i += 3) {
    const engine::MeshVertex& a = mesh_->vertices[mesh_->indices[i]];
    const engine::MeshVertex& b = mesh_->vertices[mesh_->indices[i + 1]];
    const engine::MeshVertex& c = mesh_->vertices[mesh_->indices[i + 2]];
    // Counter-clockwise from outside in a left-handed frame: outward is (c - a) x (b - a).
    const glm::vec3 face = glm::cross(c.position - a.position, b.position - a.position);
    if (glm::length(face) < 1e-9f) continue;  // slivers have no side to face
    inward += glm::dot(face, a.normal + b.normal + c.normal) <= 0;
  }
  // Sharp creases (a cut with a blend near the cell size) may fold a rare small triangle.
  EXPECT_LE(inward * 1000, int(mesh_->TriangleCount())) << inward << " of " << mesh_->TriangleCount();
  // The topmost vertex of the body sits on its head and points up.
  const engine::MeshVertex* top = &mesh_->vertices[0];
  for (const engine::MeshVertex& v : mesh_->vertices)
    if (v.position.y > top->position.y) top = &v;
  EXPECT_NEAR(top->position.y, 0.7f, 0.01f);
  EXPECT_GT(top->normal.y, 0.95f);
}

TEST_F(BakedToy, PaintIsCrispAndOcclusionDarkensOnlyWhereShut) {
  const glm::vec3 mint(0x8F / 255.0f, 0xD8 / 255.0f, 0xC8 / 255.0f);
  const glm::vec3 coral(0xE8 / 255.0f, 0x66 / 255.0f, 0x6A / 255.0f);
  int mixed = 0, painted = 0;
  float open_sky = 0, in_hole = 1;
  const engine::MeshPart& body = mesh_->parts[0];
  for (std::uint32_t i = body.first_index; i < body.first_index + body.index_count; ++i) {
    const engine::MeshVertex& v = mesh_->vertices[mesh_->indices[i]];
    const bool is_mint = glm::distance(v.colour, mint) < 1e-4f,
               is_coral = glm::distance(v.colour, coral) < 1e-4f;
    mixed += !is_mint && !is_coral;
    painted += is_coral;
    if (v.position.y > 0.65f) open_sky = std::max(open_sky, v.baked.x);
    if (std::abs(v.position.z) < 0.05f && std::hypot(v.position.x, v.position.y + 0.1f) < 0.09f)
      in_hole = std::min(in_hole, v.baked.x);
  }
  EXPECT_EQ(mixed, 0) << "a crisp paint leaves no in-between colours";
  EXPECT_GT(painted, 0);
  EXPECT_GT(open_sky, 0.95f) << "the open top sees the sky";
  EXPECT_LT(in_hole, 0.8f) << "deep inside the bored hole is dark";
}

// A lid buried in a head is shut in at rest; one that takes no occlusion stays at full light, so it
// shows no dark patch once turned out, and the head keeps its own occlusion.
TEST(BakeOcclusion, APartThatTakesNoneStaysLitWhereBuried) {
  constexpr const char* kHead = R"(
occlusion: 0.1
tolerance: 0.001
parts:
  - name: head
    colour: cream
    cell: 0.02
    shapes: [{ellipsoid: {radii: 0.3}}]
  - name: buried lid
    colour: coral
    cell: 0.01
    occluded: OCCLUDED
    shapes: [{ellipsoid: {radii: 0.08}, at: [0, 0, -0.26]}]
)";
  for (const bool occluded : {true, false}) {
    std::string text = kHead;
    text.replace(text.find("OCCLUDED"), 8, occluded ? "true" : "false");
    const engine::MeshData mesh = BakeModel(ReadModelText(text, "head.yaml"), 2);
    const engine::MeshPart& lid = mesh.parts[1];
    float darkest = 1;
    for (std::uint32_t i = lid.first_index; i < lid.first_index + lid.index_count; ++i) {
      const engine::MeshVertex& v = mesh.vertices[mesh.indices[i]];
      if (glm::length(v.position) < 0.27f) darkest = std::min(darkest, v.baked.x);
    }
    if (occluded)
      EXPECT_LT(darkest, 0.5f) << "inside the head the lid is shut in";
    else
      EXPECT_EQ(darkest, 1.0f) << "a lid that takes no occlusion keeps full light";
  }
}

// A coarse version of a face keeps its painted eye: the part's own tolerance caps the model's, so
// the eye's mesh stays within it of the ball where the model alone would flatten it.
TEST(BakeTolerance, APartsOwnToleranceHoldsInACoarseModel) {
  constexpr const char* kFace = R"(
occlusion: 0
tolerance: 0.02
parts:
  - name: eye
    colour: ink
    cell: 0.005
    TOLERANCE
    shapes: [{ellipsoid: {radii: 0.1}}]
)";
  constexpr float kOwn = 0.0005f;
  float strays[2] = {0, 0};
  for (const bool own : {false, true}) {
    std::string text = kFace;
    text.replace(text.find("TOLERANCE"), 9, own ? "tolerance: 0.0005" : "");
    const engine::MeshData mesh = BakeModel(ReadModelText(text, "face.yaml"), 2);
    // Triangle centres measure how far the flat faces cut inside the ball.
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
      const glm::vec3 centre =
          (mesh.vertices[mesh.indices[t]].position + mesh.vertices[mesh.indices[t + 1]].position +
           mesh.vertices[mesh.indices[t + 2]].position) /
          3.0f;
      strays[own] = std::max(strays[own], 0.1f - glm::length(centre));
    }
  }
  EXPECT_GT(strays[false], 4 * kOwn) << "the model's own tolerance flattens the ball";
  EXPECT_LT(strays[true], 4 * kOwn) << "the part's keeps it round";
}

// A cheek swelling out of a head wears the head's colour and soft paint, and where it meets the head's
// skin its normals are the head's, so its edge shows no rim; deeper in it keeps its own.
TEST(BakeFollow, ACheekTakesTheHeadsSkinWhereItMeetsIt) {
  const engine::MeshData mesh = BakeModel(ReadModelText(R"(
occlusion: 0
tolerance: 0.0005
parts:
  - name: head
    colour: cream
    cell: 0.01
    shapes: [{ellipsoid: {radii: 0.3}}]
    paint:
      - colour: coral
        soft: 0.01
        shapes: [{ellipsoid: {radii: 0.5}, at: [0.5, 0, 0]}]
  - name: cheek
    cell: 0.005
    follow: {part: head, depth: 0.02}
    shapes: [{ellipsoid: {radii: 0.08}, at: [0.3, 0, 0]}]
)",
                                                        "cheek.yaml"),
                                          2);
  const engine::MeshPart& cheek = mesh.parts[1];
  int at_skin = 0, deep = 0;
  for (std::uint32_t i = cheek.first_index; i < cheek.first_index + cheek.index_count; ++i) {
    const engine::MeshVertex& v = mesh.vertices[mesh.indices[i]];
    const glm::vec3 head_normal = glm::normalize(v.position);
    const float depth = 0.3f - glm::length(v.position);  // under the head's skin
    EXPECT_LT(v.colour.g, 0.6f) << "the head's coral paint, not cream";
    if (std::abs(depth) < 0.002f) {
      ++at_skin;
      EXPECT_GT(glm::dot(v.normal, head_normal), 0.95f) << "at the skin, the head's normal";
    } else if (depth > 0.03f && v.position.x < 0.3f) {
      ++deep;
      EXPECT_LT(glm::dot(v.normal, head_normal), 0.5f) << "deep inside, its own";
    }
  }
  EXPECT_GT(at_skin, 0);
  EXPECT_GT(deep, 0);
}

}  // namespace
}  // namespace bake
