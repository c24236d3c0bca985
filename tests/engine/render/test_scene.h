#pragma once
#include <memory>
#include <vector>

#include "engine/render/frame.h"
#include "engine/render/image.h"
#include "engine/render/mesh_data.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"

namespace engine::testing {

// Shapes for render tests, wound counter-clockwise seen from outside.
MeshData MakeSphere(float radius, glm::vec3 colour, int segments, glm::vec4 material = {0, 0, 0, 1});
MeshData MakeRoundedBox(glm::vec3 half_size, float corner, glm::vec3 colour, int steps,
                        glm::vec4 material = {0, 0, 0, 1});
MeshData MakeFloor(glm::vec2 half_size, glm::vec3 colour, int cells);

// Soft round textures: a glow that fades out and a blob for contact shadows.
Image MakeGlowImage(int size);
Image MakeBlobImage(int size);

// A small dusk room: floor, wall, spheres, a rounded box, blob shadows, a lamp glow, a line and
// sparks. extra_triangles adds batched shelves of trinkets behind, for timing heavy frames.
struct TestScene {
  std::unique_ptr<Image> glow;
  std::unique_ptr<Image> blob;
  ParticleSystem sparks{ParticleSystem::Settings{}};
  Frame frame;
  std::size_t triangles = 0;
};
std::unique_ptr<TestScene> MakeTestScene(Renderer& renderer, std::size_t extra_triangles = 0);

}  // namespace engine::testing
