#pragma once
#include <cstddef>
#include <vector>

#include "bake/model.h"
#include "engine/render/mesh_data.h"

namespace bake {

// What a bake made of one model, part by part.
struct BakeReport {
  std::size_t raw_triangles = 0;  // straight from the surface, before simplifying
  std::size_t triangles = 0;
};

// Turns a model into the run-time mesh: each part meshed from its field, painted, simplified and
// given baked occlusion from the whole model; one mesh part per model part.
engine::MeshData BakeModel(const Model& model, int threads, BakeReport* report = nullptr);

}  // namespace bake
