#pragma once
#include <memory>
#include <optional>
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
  // Metres the simplified part may stray at most, whatever the model allows: a face's painted
  // details keep their outlines in a coarse version too. 0 leaves it to the model.
  float tolerance = 0;
  bool casts_occlusion = true;
  // Off for a part that turns out from under another (a lid), where rest-pose darkness would show.
  bool takes_occlusion = true;
  Field field;
  std::vector<Paint> paints;
  // An earlier part whose colour and soft paint this one wears, and whose surface its normals turn to
  // where they lie within `follow_depth` metres under it, so that a swell pushed out from under
  // that skin leaves it with no visible rim.
  std::shared_ptr<const Field> follow;
  float follow_depth = 0;
  // Indices into the model's bones that share this part; empty means the rig's root.
  std::vector<int> bones;
};

// A bone of the model's rig in the rest pose, in model space.
struct Bone {
  std::string name;
  int parent = -1;  // an earlier bone, or -1 for the root
  glm::vec3 head{0};
  // Where the bone's segment ends (a limb or the spine); none for a point bone such as an eyelid,
  // whose parts follow it rigidly.
  std::optional<glm::vec3> tail;
  // Metres over which weights cross from one segment to the next and, about the root joint of a
  // part's first bone, into its parent.
  float blend = 0.05f;
};

// A whole model as described by its source, ready for meshing.
struct Model {
  std::vector<Part> parts;
  std::vector<Bone> bones;        // parents first; empty for a model that does not move
  float occlusion_radius = 0.1f;  // metres over which nearby surfaces darken a vertex; 0 bakes none
  float tolerance = 0.001f;       // metres the simplified surface may stray from the field
};

}  // namespace bake
