/*
 * Turns a model into one mesh in three stages: the parts are meshed, painted and simplified in
 * parallel, then joined on one thread in model order, then given occlusion in parallel. The
 * occlusion stage needs the joined vertices with their final normals and relies on them lying in
 * part order. Each parallel call writes only the elements belonging to its own index, so no lock
 * is needed.
 */
#include "bake/baker.h"

#include <algorithm>

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

#include "bake/occlusion.h"
#include "bake/paint_cut.h"
#include "bake/parallel_for.h"
#include "bake/simplify.h"
#include "bake/skin_weights.h"
#include "bake/surface_nets.h"

namespace bake {
namespace {

// Glowing surfaces light themselves and take no occlusion.
constexpr float kNoOcclusionAboveEmission = 0.9f;
// Occlusion samples start this far off the surface, in cells, so a vertex does not shade itself.
constexpr float kLiftCells = 0.5f;

// Turns a part's normals toward the surface it follows where they lie just under it: fully at that
// surface, not at all `follow_depth` below it.
void FollowNormals(const Part& part, SurfaceMesh& mesh) {
  constexpr float kGradientStep = 0.001f;  // metres; finer than any cell
  for (std::size_t v = 0; v < mesh.VertexCount(); ++v) {
    const glm::vec3 p = mesh.positions[v];
    // Distance is negative below the surface. With a follow_depth of 0.02, a point 0.005 under it
    // gets 1 - 0.25 = 0.75, and points on or outside it get 1. The depth must be above zero.
    const float share = std::clamp(1 + part.follow->Distance(p) / part.follow_depth, 0.0f, 1.0f);
    if (share <= 0) continue;
    const glm::vec3 along = part.follow->Gradient(p, kGradientStep);
    // Where the field is flat there is no direction to follow, and normalising a zero vector would
    // give NaN, so the mesh's own normal stays.
    if (glm::dot(along, along) < 1e-12f) continue;
    mesh.normals[v] = glm::normalize(glm::mix(mesh.normals[v], glm::normalize(along), share));
  }
}

}  // namespace

engine::MeshData BakeModel(const Model& model, int threads, BakeReport* report) {
  std::vector<SurfaceMesh> meshes(model.parts.size());
  std::vector<std::size_t> raw(model.parts.size());
  ParallelFor(int(model.parts.size()), threads, [&](int i) {
    const Part& part = model.parts[std::size_t(i)];
    SurfaceMesh mesh = SurfaceNets(part.field, part.cell, part.colour);
    for (const Paint& paint : part.paints) ApplyPaint(paint, mesh);
    raw[std::size_t(i)] = mesh.TriangleCount();
    // A part can only tighten the model's tolerance: against 0.005, a part's 0.002 is used, its
    // 0.01 is not, and zero means the model's. The raw count has to be read before this call.
    Simplify(mesh, part.tolerance > 0 ? std::min(part.tolerance, model.tolerance) : model.tolerance);
    if (part.follow) FollowNormals(part, mesh);
    meshes[std::size_t(i)] = std::move(mesh);
  });

  engine::MeshData out;
  for (std::size_t i = 0; i < meshes.size(); ++i) {
    const Part& part = model.parts[i];
    const SurfaceMesh& mesh = meshes[i];
    // Indices count from zero within each part. After a first part of 100 vertices, index 3 of the
    // second becomes 103.
    const auto base = std::uint32_t(out.vertices.size());
    const glm::vec4 material = MaterialValues(part.material);
    for (std::size_t v = 0; v < mesh.VertexCount(); ++v) {
      engine::MeshVertex vertex;
      vertex.position = mesh.positions[v];
      vertex.normal = mesh.normals[v];
      vertex.colour = mesh.colours[v];
      vertex.material = material;
      if (!model.bones.empty()) {
        const SkinWeights skin = WeighPoint(model, part, vertex.position);
        vertex.bones = skin.bones;
        vertex.weights = skin.weights;
      }
      out.vertices.push_back(vertex);
    }
    // Must precede the appending of indices, as the current size is this part's first index.
    out.parts.push_back(
        {std::uint32_t(out.indices.size()), std::uint32_t(mesh.indices.size()), part.shading});
    for (const std::uint32_t index : mesh.indices) out.indices.push_back(base + index);
    if (report) report->raw_triangles += raw[i];
  }

  // Occlusion for every vertex, in chunks across the threads.
  if (model.occlusion_radius > 0) {
    std::vector<float> lift(out.vertices.size());
    // Filled on one thread, because vector<bool> packs its elements and parallel writes to
    // neighbours would race.
    std::vector<bool> skip(out.vertices.size());
    for (std::size_t p = 0, v = 0; p < model.parts.size(); ++p)
      for (std::size_t k = 0; k < meshes[p].VertexCount(); ++k, ++v) {
        lift[v] = model.parts[p].cell * kLiftCells;
        skip[v] = !model.parts[p].takes_occlusion ||
                  MaterialValues(model.parts[p].material).z > kNoOcclusionAboveEmission;
      }
    constexpr int kChunk = 512;
    // Rounds up: 1000 vertices make 2 chunks, and the second ends at 1000, not 1024.
    const int chunks = int((out.vertices.size() + kChunk - 1) / kChunk);
    ParallelFor(chunks, threads, [&](int c) {
      const std::size_t end = std::min(out.vertices.size(), std::size_t(c + 1) * kChunk);
      for (std::size_t v = std::size_t(c) * kChunk; v < end; ++v) {
        if (skip[v]) continue;
        engine::MeshVertex& vertex = out.vertices[v];
        vertex.baked.x = Occlusion(model, vertex.position + vertex.normal * lift[v], vertex.normal,
                                   model.occlusion_radius);
      }
    });
  }
  out.skinned = !model.bones.empty();
  for (const Bone& bone : model.bones)
    out.bones.push_back({bone.name, bone.parent, glm::translate(glm::mat4(1), bone.head)});
  if (report) report->triangles = out.TriangleCount();
  return out;
}

}  // namespace bake
