/*
 * Builds a lamp-lit room from arithmetic alone: meshes, two soft images and the frame that places
 * them. The mesh makers lay down vertices row by row, Grid joins the newest rows into triangles,
 * and Orient then turns each triangle to agree with its normals, so the calls must come in that
 * order. MakeTestScene uploads the meshes through the given renderer and counts their triangles.
 * Its sprites point at images owned by the returned scene, which must therefore outlive any use of
 * the frame.
 */
#include "test_scene.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace engine::testing {
namespace {

// Makes every triangle face the way its corners' normals point.
void Orient(MeshData& mesh, size_t first_index) {
  // Starts at first_index, which must be the first corner of a triangle. Only the index order
  // changes, never a vertex, so corners shared with other triangles are unaffected.
  for (size_t i = first_index; i + 2 < mesh.indices.size(); i += 3) {
    const MeshVertex& a = mesh.vertices[mesh.indices[i]];
    const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
    const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
    // In a left-handed world a counter-clockwise face's outward side is (c - a) x (b - a).
    const glm::vec3 outward = glm::cross(c.position - a.position, b.position - a.position);
    // A triangle without area, as at a sphere's poles, gives a zero product and is left as it is.
    if (glm::dot(outward, a.normal + b.normal + c.normal) < 0)
      std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
  }
}

// Expects the last (columns + 1) * (rows + 1) vertices to be the grid, row by row. With 10
// vertices, 2 columns and 1 row, base is 4, and the first cell yields the triangles 4, 5, 8 and 4,
// 8, 7. The winding is left for Orient to settle.
void Grid(MeshData& mesh, int columns, int rows) {
  const auto base = std::uint32_t(mesh.vertices.size() - size_t(columns + 1) * (rows + 1));
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      const std::uint32_t i = base + std::uint32_t(y * (columns + 1) + x);
      const std::uint32_t j = i + std::uint32_t(columns + 1);
      mesh.indices.insert(mesh.indices.end(), {i, i + 1, j + 1, i, j + 1, j});
    }
  }
}

// The shift binds tighter than the mask, so each channel is moved down and then cut to 8 bits:
// 0xE8666A gives 232, 102 and 106, or about 0.91, 0.40 and 0.42.
constexpr glm::vec3 Hex(std::uint32_t rgb) {
  return {float(rgb >> 16 & 255) / 255.0f, float(rgb >> 8 & 255) / 255.0f, float(rgb & 255) / 255.0f};
}

}  // namespace

MeshData MakeSphere(float radius, glm::vec3 colour, int segments, glm::vec4 material) {
  MeshData mesh;
  // At least two, so that there is a ring between the poles; a single step would leave nothing but
  // the poles themselves.
  const int rings = std::max(segments / 2, 2);
  for (int y = 0; y <= rings; ++y) {
    const float theta = glm::pi<float>() * float(y) / float(rings);
    // Runs one past the last segment: the closing vertex lies where the first does but has u = 1
    // instead of 0, so the texture does not run backwards across the seam.
    for (int x = 0; x <= segments; ++x) {
      const float phi = glm::two_pi<float>() * float(x) / float(segments);
      MeshVertex v;
      v.normal = {std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
      v.position = v.normal * radius;
      v.colour = colour;
      v.uv = {float(x) / float(segments), float(y) / float(rings)};
      v.material = material;
      mesh.vertices.push_back(v);
    }
  }
  Grid(mesh, segments, rings);
  Orient(mesh, 0);
  // One part covers all indices. A material of {0, 0, 1, 1}, as the lamp's ball has, stays matte,
  // since only x and y are looked at.
  const Shading shading = material.x > 0 || material.y > 0 ? Shading::kPerPixel : Shading::kMatte;
  mesh.parts.push_back({0, std::uint32_t(mesh.indices.size()), shading});
  return mesh;
}

MeshData MakeRoundedBox(glm::vec3 half, float corner, glm::vec3 colour, int steps, glm::vec4 material) {
  MeshData mesh;
  // The box shrunk by the rounding, for example 0.3 - 0.1 = 0.2 on each side. A corner larger than
  // the half size is cut off at zero, which keeps the clamp's bounds in order.
  const glm::vec3 inner = glm::max(half - corner, glm::vec3(0));
  for (int face = 0; face < 6; ++face) {
    // Faces come in pairs for each axis, positive side first: face 3 is axis 1 with sign -1.
    const int axis = face / 2;
    const float sign = face % 2 == 0 ? 1.0f : -1.0f;
    for (int y = 0; y <= steps; ++y) {
      for (int x = 0; x <= steps; ++x) {
        glm::vec3 cube(0);
        cube[axis] = sign;
        cube[(axis + 1) % 3] = 2.0f * float(x) / float(steps) - 1;
        cube[(axis + 2) % 3] = 2.0f * float(y) / float(steps) - 1;
        // Bunch the grid toward the edges, where the rounding needs it.
        for (int k = 1; k < 3; ++k) {
          // The sine keeps -1, 0 and 1 in place and moves the points between outward, so 0.5
          // becomes about 0.71.
          float& c = cube[(axis + k) % 3];
          c = std::sin(c * glm::half_pi<float>());
        }
        // Each point is pulled to the inner box and pushed out again by the corner radius. With
        // half 0.3 and corner 0.1, (0.3, 0.28, 0) has the core (0.2, 0.2, 0) and the normal (0.78,
        // 0.62, 0), and ends at about (0.278, 0.262, 0).
        const glm::vec3 on_box = cube * half;
        const glm::vec3 core = glm::clamp(on_box, -inner, inner);
        const glm::vec3 out = on_box - core;
        MeshVertex v;
        v.normal = glm::length(out) > 1e-6f ? glm::normalize(out) : glm::vec3(0);
        // With a corner of 0 the point and its core coincide and there is no direction to
        // normalise, so the face's own axis becomes the normal.
        v.normal[axis] += glm::length(out) > 1e-6f ? 0 : sign;
        v.position = core + v.normal * corner;
        v.colour = colour;
        v.material = material;
        mesh.vertices.push_back(v);
      }
    }
    // Has to run inside the loop, while this face's vertices are still the last ones in the mesh.
    Grid(mesh, steps, steps);
  }
  Orient(mesh, 0);
  return mesh;
}

MeshData MakeFloor(glm::vec2 half, glm::vec3 colour, int cells) {
  MeshData mesh;
  for (int y = 0; y <= cells; ++y) {
    for (int x = 0; x <= cells; ++x) {
      MeshVertex v;
      const glm::vec2 t(float(x) / float(cells), float(y) / float(cells));
      v.position = {(t.x * 2 - 1) * half.x, 0, (t.y * 2 - 1) * half.y};
      v.normal = {0, 1, 0};
      // Planks: a gentle stripe of colour along x.
      const float plank = 0.92f + 0.08f * std::sin(float(y) * 2.1f);
      // The factor runs from 0.84 to 1, so a stripe is never brighter than the colour asked for.
      v.colour = colour * plank;
      v.uv = t;
      mesh.vertices.push_back(v);
    }
  }
  Grid(mesh, cells, cells);
  Orient(mesh, 0);
  return mesh;
}

Image MakeGlowImage(int size) {
  Image image(size, size);
  // The curve's value at the rim, about 0.007. Subtracting it and rescaling makes alpha exactly 1
  // at r = 0 and 0 at r = 1, so the glow ends without a visible edge.
  const float floor = std::exp(-5.0f);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float r = glm::length(glm::vec2(x + 0.5f, y + 0.5f) / float(size) * 2.0f - 1.0f);
      const float a = r >= 1 ? 0 : (std::exp(-5.0f * std::pow(r, 1.3f)) - floor) / (1 - floor);
      image.Set(x, y, {255, 255, 255, std::uint8_t(std::lround(a * 255))});
    }
  }
  return image;
}

Image MakeBlobImage(int size) {
  Image image(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float r = glm::length(glm::vec2(x + 0.5f, y + 0.5f) / float(size) * 2.0f - 1.0f);
      // Flatter in the middle than the glow: at r = 0.5 alpha is about 0.70, against 0.13 there.
      // The test for r >= 1 is essential, because squaring makes the value positive again outside
      // the circle, about 1.8 in the corners, which does not fit a byte.
      const float a = r >= 1 ? 0 : std::pow(1 - std::pow(r, 2.6f), 2.0f);
      image.Set(x, y, {255, 255, 255, std::uint8_t(std::lround(a * 255))});
    }
  }
  return image;
}

std::unique_ptr<TestScene> MakeTestScene(Renderer& renderer, std::size_t extra_triangles) {
  auto scene = std::make_unique<TestScene>();
  scene->glow = std::make_unique<Image>(MakeGlowImage(64));
  scene->blob = std::make_unique<Image>(MakeBlobImage(64));
  Frame& frame = scene->frame;

  View camera;
  camera.position = {0, 2.3f, -7.2f};
  camera.LookAt({0, 0.85f, 0});
  camera.clear_colour = glm::vec4(Hex(0x171A55) * 0.6f, 1);
  frame.views.push_back(camera);
  frame.look.pool_centre = {-0.2f, 0.9f, -0.6f};
  frame.look.lamp_position = {1.7f, 1.45f, 0.6f};

  // Every mesh of the room goes through here, so scene->triangles covers all of them; sprites and
  // lines are not counted.
  const auto add = [&](const MeshData& mesh, const glm::mat4& transform, Material material = {}) {
    scene->triangles += mesh.TriangleCount();
    frame.meshes.push_back({renderer.Upload(mesh), transform, std::move(material), 0, {}});
  };

  // The fixed set, batched into one mesh: floor, back wall, a table under the lamp.
  MeshData set = MakeFloor({4, 3}, Hex(0xC8966C), 24);
  // Made lying down and then turned a quarter about x, so its upper side faces the camera at
  // negative z. Its depth of 1.6 each way becomes height, and raising it by 1.6 makes it stand on
  // the floor.
  MeshData wall = MakeFloor({4, 1.6f}, Hex(0x7A68B8) * 0.8f, 12);
  for (MeshVertex& v : wall.vertices) v.baked = {1, 0.4f, 0.6f};
  set.Append(wall, glm::translate(glm::mat4(1), {0, 1.6f, 2.5f}) *
                       glm::rotate(glm::mat4(1), -glm::half_pi<float>(), {1, 0, 0}));
  set.Append(MakeRoundedBox({0.45f, 0.35f, 0.45f}, 0.08f, Hex(0x2FA0A4), 8),
             glm::translate(glm::mat4(1), {1.7f, 0.35f, 0.9f}));
  add(set, glm::mat4(1));

  // Movable things, each with its two violet blobs.
  struct Thing {
    MeshData mesh;
    glm::vec3 at;
    float radius;
  };
  std::vector<Thing> things;
  things.push_back({MakeSphere(0.55f, Hex(0xE8666A), 48, {0.2f, 0.9f, 0, 1}), {-0.1f, 0.55f, -0.3f}, 0.55f});
  things.push_back({MakeSphere(0.3f, Hex(0x8FD8C8), 32, {0.8f, 0.2f, 0, 1}), {-1.4f, 0.3f, -0.9f}, 0.3f});
  things.push_back({MakeRoundedBox({0.3f, 0.3f, 0.3f}, 0.1f, Hex(0xEEB232), 8), {1.0f, 0.3f, -1.1f}, 0.35f});
  // The lamp's ball sits at lamp_position, and its radius of 0 means that it gets no blobs.
  things.push_back({MakeSphere(0.16f, Hex(0xFFF0D8), 24, {0, 0, 1, 1}), {1.7f, 1.45f, 0.6f}, 0.0f});
  for (const Thing& t : things) {
    add(t.mesh, glm::translate(glm::mat4(1), t.at));
    if (t.radius <= 0) continue;
    for (auto [scale, alpha] : {std::pair{2.2f, 0.42f}, std::pair{1.45f, 0.7f}}) {
      Sprite blob;
      // Raised slightly so that the blob does not lie in the same plane as the floor and flicker
      // against it.
      blob.position = {t.at.x, 0.01f, t.at.z};
      blob.facing = Sprite::Facing::kOriented;
      blob.axis_u = {t.radius * scale, 0, 0};
      blob.axis_v = {0, 0, t.radius * scale * 0.85f};
      blob.colour = {alpha, alpha * 1.05f, alpha * 0.8f, 1};
      blob.texture = scene->blob.get();
      blob.blend = Blend::kDarken;
      frame.sprites.push_back(blob);
    }
  }

  // Shelves of small trinkets along the wall: the weight of a furnished room.
  if (extra_triangles > 0) {
    const MeshData trinket = MakeSphere(0.09f, Hex(0x86407C), 20, {0.3f, 0, 0, 1});
    MeshData shelves;
    // Stops at the first count that reaches the request. A trinket has 20 * 10 * 2 = 400
    // triangles, so asking for 1000 gives three of them and 1200 triangles.
    for (size_t i = 0; shelves.TriangleCount() < extra_triangles; ++i) {
      // Forty to a row, twelve rows to a layer, each layer 0.2 nearer the camera. Number 525 is
      // column 5, row 1, layer 1, at about (-2.7, 0.72, 2.1).
      const float x = -3.6f + float(i % 40) * 0.18f;
      const float y = 0.5f + float(i / 40 % 12) * 0.22f;
      const float z = 2.3f - float(i / 480) * 0.2f;
      shelves.Append(trinket, glm::translate(glm::mat4(1), {x, y, z}));
    }
    add(shelves, glm::mat4(1));
  }

  // The lamp's two glows, screen-blended.
  for (auto [size, colour] : {std::pair{2.9f, glm::vec4(1.0f, 0.61f, 0.22f, 0.62f)},
                              std::pair{0.84f, glm::vec4(1.0f, 0.91f, 0.82f, 0.95f)}}) {
    Sprite glow;
    glow.position = frame.look.lamp_position;
    glow.size = glm::vec2(size);
    glow.colour = colour;
    glow.texture = scene->glow.get();
    glow.blend = Blend::kScreen;
    // Without the depth test, the lamp's ball and the table cannot cut into the glow.
    glow.depth_test = false;
    frame.sprites.push_back(glow);
  }

  frame.lines.push_back({{-1.4f, 0.62f, -0.9f}, {-0.62f, 1.1f, -0.4f}, 0.025f, {1.0f, 0.94f, 0.85f, 0.9f}});

  ParticleSystem::Settings sparks;
  sparks.rate = 40;
  sparks.speed = 0.35f;
  sparks.gravity = {0, 0.05f, 0};
  sparks.emit_radius = 0.4f;
  sparks.size_start = 0.09f;
  sparks.size_end = 0.03f;
  sparks.lifetime = 2.5f;
  scene->sparks = ParticleSystem(sparks, 7);
  scene->sparks.SetOrigin({-0.1f, 1.4f, -0.3f});
  // Two seconds in fixed steps, less than the lifetime of 2.5, so the early sparks are still
  // alive. The fixed seed and steps make the room the same on each call.
  for (int i = 0; i < 60; ++i) scene->sparks.Step(1.0f / 30);
  scene->sparks.AppendSprites(frame.sprites, scene->glow.get(), Blend::kScreen);
  return scene;
}

}  // namespace engine::testing
