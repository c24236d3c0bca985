#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace bake {

// A part's triangles while it is being baked: positions, normals and colours per vertex; triangles
// counter-clockwise seen from outside. Paint seams are pairs of vertices at one position.
struct SurfaceMesh {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec3> colours;
  std::vector<std::uint32_t> indices;

  std::size_t VertexCount() const { return positions.size(); }
  std::size_t TriangleCount() const { return indices.size() / 3; }
  std::uint32_t Add(glm::vec3 position, glm::vec3 normal, glm::vec3 colour) {
    positions.push_back(position);
    normals.push_back(normal);
    colours.push_back(colour);
    return std::uint32_t(positions.size() - 1);
  }
};

}  // namespace bake
