/*
 * Builds the sphere, box, plane and cylinder as indexed triangles, centred on the origin and one
 * unit across. Each shape adds its vertices first, then joins them by index; the winding is
 * settled from the vertex normals in one place, so the shapes may list corners in either
 * direction. Vertices are repeated where normals or UVs must differ, as at seams and sharp edges.
 */
#include "engine/render/primitive_meshes.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

// The sphere takes half as many rings from pole to pole, so this should stay even.
constexpr int kSegments = 32;  // around a sphere or a cylinder
constexpr float kRadius = 0.5f;
constexpr int kFaceCells = 16;  // across each flat face

std::uint32_t AddVertex(MeshData& mesh, glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
  MeshVertex v;
  v.position = position;
  v.normal = normal;
  v.uv = uv;
  mesh.vertices.push_back(v);
  return std::uint32_t(mesh.vertices.size() - 1);
}

// A triangle wound counter-clockwise seen from the side its normal points to. In a left-handed
// world that side is (c - a) x (b - a).
void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const glm::vec3 pa = mesh.vertices[a].position;
  const glm::vec3 outward = glm::cross(mesh.vertices[c].position - pa, mesh.vertices[b].position - pa);
  // The summed normals stand for the side meant to be seen; if the corners face the other way,
  // swapping two of them turns the triangle round. Normals must therefore be right before
  // triangles are added.
  const glm::vec3 normal = mesh.vertices[a].normal + mesh.vertices[b].normal + mesh.vertices[c].normal;
  if (glm::dot(outward, normal) < 0) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Corners go round the edge in order, either way; the quad is split along a to c.
void AddQuad(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  AddTriangle(mesh, a, b, c);
  AddTriangle(mesh, a, c, d);
}

MeshData Sphere() {
  MeshData mesh;
  const int rings = kSegments / 2;
  for (int y = 0; y <= rings; ++y) {
    const float theta = glm::pi<float>() * float(y) / float(rings);
    // The last column repeats the first position with u = 1 instead of 0; sharing it would squeeze
    // the whole texture backwards into the last segment. That makes 33 vertices a row.
    for (int x = 0; x <= kSegments; ++x) {
      const float phi = glm::two_pi<float>() * float(x) / float(kSegments);
      const glm::vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
      AddVertex(mesh, n * kRadius, n, {float(x) / kSegments, float(y) / float(rings)});
    }
  }
  for (int y = 0; y < rings; ++y)
    for (int x = 0; x < kSegments; ++x) {
      // i is a corner in this row and j the one straight below: for y = 1 and x = 2, i is 35 and j
      // is 68.
      const auto i = std::uint32_t(y * (kSegments + 1) + x);
      const auto j = i + kSegments + 1;
      // Rows at the poles collapse to a point; their degenerate halves are skipped.
      if (y > 0) AddTriangle(mesh, i, i + 1, j + 1);
      if (y < rings - 1) AddTriangle(mesh, i, j + 1, j);
    }
  return mesh;
}

// A square grid of cells: matte light is worked out at the corners, so a large flat face needs
// inner corners to show the pool of light across it.
void AddFace(MeshData& mesh, glm::vec3 centre, glm::vec3 normal, glm::vec3 u, glm::vec3 v) {
  // Faces share one mesh, so indices start from the vertices already there.
  const auto first = std::uint32_t(mesh.vertices.size());
  for (int y = 0; y <= kFaceCells; ++y)
    for (int x = 0; x <= kFaceCells; ++x) {
      const glm::vec2 t{float(x) / kFaceCells, float(y) / kFaceCells};
      // u and v are half-edges: t from 0 to 1 becomes -1 to 1 across the face. The texture's v is
      // flipped so that its top lies at the +v edge.
      AddVertex(mesh, centre + u * (t.x * 2 - 1) + v * (t.y * 2 - 1), normal, {t.x, 1 - t.y});
    }
  for (int y = 0; y < kFaceCells; ++y)
    for (int x = 0; x < kFaceCells; ++x) {
      const auto i = first + std::uint32_t(y * (kFaceCells + 1) + x);
      const auto j = i + kFaceCells + 1;
      AddQuad(mesh, i, i + 1, j + 1, j);
    }
}

MeshData Box() {
  MeshData mesh;
  const glm::vec3 x{kRadius, 0, 0}, y{0, kRadius, 0}, z{0, 0, kRadius};
  for (float s : {1.0f, -1.0f}) {
    // Opposite faces use the same u and v, so their corners run in opposite senses; AddTriangle
    // corrects the winding. Each face has its own vertices, which keeps the edges sharp.
    AddFace(mesh, glm::vec3(s, 0, 0) * kRadius, {s, 0, 0}, z, y);
    AddFace(mesh, glm::vec3(0, s, 0) * kRadius, {0, s, 0}, x, z);
    AddFace(mesh, glm::vec3(0, 0, s) * kRadius, {0, 0, s}, x, y);
  }
  return mesh;
}

MeshData Plane() {
  MeshData mesh;
  // One face pointing up, with no underside.
  AddFace(mesh, glm::vec3(0), {0, 1, 0}, {kRadius, 0, 0}, {0, 0, kRadius});
  return mesh;
}

MeshData Cylinder() {
  MeshData mesh;
  for (int x = 0; x <= kSegments; ++x) {
    const float phi = glm::two_pi<float>() * float(x) / float(kSegments);
    const glm::vec3 n{std::cos(phi), 0, std::sin(phi)};
    const float u = float(x) / kSegments;
    // Vertices come in pairs, bottom then top, so segment x starts at index 2x and the next pair
    // at 2x + 2.
    AddVertex(mesh, n * kRadius + glm::vec3(0, -kRadius, 0), n, {u, 1});
    AddVertex(mesh, n * kRadius + glm::vec3(0, kRadius, 0), n, {u, 0});
  }
  for (int x = 0; x < kSegments; ++x) {
    const auto i = std::uint32_t(x * 2);
    AddQuad(mesh, i, i + 2, i + 3, i + 1);
  }
  for (float s : {1.0f, -1.0f}) {
    const glm::vec3 n{0, s, 0};
    // The caps need vertices of their own, since their normals point along the axis and not
    // outwards like the side's.
    const std::uint32_t centre = AddVertex(mesh, n * kRadius, n, {0.5f, 0.5f});
    const auto first = std::uint32_t(mesh.vertices.size());
    for (int x = 0; x <= kSegments; ++x) {
      const float phi = glm::two_pi<float>() * float(x) / float(kSegments);
      const glm::vec2 c{std::cos(phi), std::sin(phi)};
      // The unit circle is mapped into the texture square, so -1..1 becomes 0..1 around the
      // centre's 0.5.
      AddVertex(mesh, glm::vec3(c.x * kRadius, s * kRadius, c.y * kRadius), n, c * 0.5f + 0.5f);
    }
    for (int x = 0; x < kSegments; ++x) AddTriangle(mesh, centre, first + x, first + x + 1);
  }
  return mesh;
}

}  // namespace

// Names match exactly, including case, and each call builds a new mesh; sharing is left to the
// caller.
std::optional<MeshData> MakePrimitive(std::string_view name) {
  if (name == "sphere") return Sphere();
  if (name == "box") return Box();
  if (name == "plane") return Plane();
  if (name == "cylinder") return Cylinder();
  return std::nullopt;
}

}  // namespace engine
