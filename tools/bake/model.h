#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "bake/field.h"
#include "engine/render/mesh_data.h"

namespace bake {

// How a part's surface responds to light; each kind sets the vertex material.
enum class MaterialKind { kMatte, kFelt, kGloss, kGlow, kEye, kInk };

// Gloss, felt, emission, alpha for a kind.
glm::vec4 MaterialValues(MaterialKind kind);
// Gloss, felt and eyes are lit per pixel, the rest per vertex.
engine::Shading DefaultShading(MaterialKind kind);

// A region of a part in another colour: crisp edges when `soft` is 0, else a blend that wide (metres).
struct Paint {
  glm::vec3 colour{1};
  Field region;
  float soft = 0;
};

// One mesh part: its own field, colour and material, meshed at its own cell size.
struct Part {
  std::string name;
  glm::vec3 colour{1};
  MaterialKind material = MaterialKind::kMatte;
  engine::Shading shading = engine::Shading::kMatte;
  float cell = 0.015f;  // metres between samples of the field
  bool casts_occlusion = true;
  Field field;
  std::vector<Paint> paints;
};

// A whole model as described by its source, ready for meshing.
struct Model {
  std::vector<Part> parts;
  float occlusion_radius = 0.1f;  // metres over which nearby surfaces darken a vertex; 0 bakes none
  float tolerance = 0.001f;       // metres the simplified surface may stray from the field
};

}  // namespace bake
