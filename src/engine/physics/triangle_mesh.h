#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/ray_hit.h"

namespace engine {

// A triangle mesh collider with a bounding volume hierarchy, so that a ray against thousands of
// triangles tests only a few. Triangles are one-sided: the front face is the one whose normal is
// cross(b - a, c - a), which in this left-handed world means corners wound clockwise when seen
// from the front. Rays that meet a triangle from behind or edge-on pass through it.
class TriangleMesh {
 public:
  // Three indices per triangle; triangles with an index out of range are left out (and logged).
  // Texture coordinates, when given, are one per position.
  TriangleMesh(std::vector<glm::vec3> positions, std::vector<std::uint32_t> indices,
               std::vector<glm::vec2> texture_coords = {});

  int TriangleCount() const { return static_cast<int>(triangles_.size()); }

  // The nearest front-face hit within max_distance, in the mesh's own space.
  std::optional<RayHit> Raycast(const Ray& ray, float max_distance = kUnlimitedDistance) const;
  // Every front-face hit within max_distance, nearest first.
  std::vector<RayHit> RaycastAll(const Ray& ray, float max_distance = kUnlimitedDistance) const;
  // The nearest hit of a world ray on the mesh placed by local_to_world (any affine transform);
  // the hit is in world space, with world distance.
  std::optional<RayHit> Raycast(const Ray& world_ray, const glm::mat4& local_to_world,
                                float max_distance = kUnlimitedDistance) const;

 private:
  struct Triangle {
    std::uint32_t corner[3];
    int index;  // in the mesh as given
  };
  // A leaf holds `count` triangles from `first`; an inner node (count 0) has its first child next
  // to it and its second child at `first`.
  struct Node {
    glm::vec3 min;
    glm::vec3 max;
    std::uint32_t first;
    std::uint32_t count;
  };

  // Builds the node over order[begin, end) (indices into triangles_) and returns its index.
  std::uint32_t Build(std::uint32_t begin, std::uint32_t end, std::vector<std::uint32_t>& order,
                      const std::vector<glm::vec3>& centroids);
  // Hands visitor.Visit every triangle in a node that the ray enters before visitor.Limit().
  template <typename Visitor>
  void Traverse(const Ray& ray, Visitor& visitor) const;
  std::optional<RayHit> HitTriangle(const Ray& ray, const Triangle& triangle, float max_distance) const;

  std::vector<glm::vec3> positions_;
  std::vector<glm::vec2> texture_coords_;
  std::vector<Triangle> triangles_;
  std::vector<Node> nodes_;
};

}  // namespace engine
