/*
 * Casts rays against a triangle mesh through a tree of bounding boxes. The constructor filters the
 * triangles, builds the tree and reorders the triangles so that each leaf covers one continuous
 * range. Casts walk the tree with a visitor, which tests the triangles and tells the walk how far
 * it still needs to look. The casts in mesh space do this directly; the one with a matrix moves
 * the ray into mesh space and converts its hit back.
 */
#include "engine/physics/triangle_mesh.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/core/log.h"

namespace engine {
namespace {

// A range of this size or smaller becomes a leaf, whose triangles are tested one by one.
constexpr std::uint32_t kLeafTriangles = 4;
// Determinants below this are rays running along the triangle's plane.
constexpr float kParallel = 1e-9f;

// A zero direction component stands in as a huge one, so that the slab products never become
// 0 * infinity: a ray along a slab's boundary then counts as inside that slab.
constexpr float kHugeInverse = 1e30f;

// The ray with its divisions done once, since the box test runs for many nodes.
struct InverseRay {
  explicit InverseRay(const Ray& ray) : origin(ray.origin) {
    for (int i = 0; i < 3; ++i) {
      float d = ray.direction[i];
      inverse_direction[i] = d != 0 ? 1 / d : std::copysign(kHugeInverse, d);
    }
  }
  glm::vec3 origin;
  glm::vec3 inverse_direction;
};

// Slab test; returns the entry distance or a negative value for a miss.
float EnterBox(const InverseRay& ray, const glm::vec3& min, const glm::vec3& max, float limit) {
  // Starting at 0 makes a ray that begins inside the box enter at 0, and a box wholly behind the
  // ray miss.
  float t_min = 0;
  float t_max = limit;
  for (int i = 0; i < 3; ++i) {
    float t0 = (min[i] - ray.origin[i]) * ray.inverse_direction[i];
    float t1 = (max[i] - ray.origin[i]) * ray.inverse_direction[i];
    t_min = std::max(t_min, std::min(t0, t1));
    t_max = std::min(t_max, std::max(t0, t1));
  }
  return t_min <= t_max ? t_min : -1.0f;
}

}  // namespace

TriangleMesh::TriangleMesh(std::vector<glm::vec3> positions, std::vector<std::uint32_t> indices,
                           std::vector<glm::vec2> texture_coords)
    : positions_(std::move(positions)), texture_coords_(std::move(texture_coords)) {
  // Coordinates are matched to positions by index, so a list of another length is dropped whole.
  // HitTriangle takes an empty list to mean there are none.
  if (!texture_coords_.empty() && texture_coords_.size() != positions_.size()) {
    Log::Warning(fmt::format("Triangle mesh: {} texture coordinates for {} positions are ignored",
                             texture_coords_.size(), positions_.size()));
    texture_coords_.clear();
  }
  int dropped = 0;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    // The index comes from the input order, so dropping a triangle does not renumber later ones:
    // if triangle 1 is left out, the next is still 2.
    Triangle triangle{{indices[i], indices[i + 1], indices[i + 2]}, static_cast<int>(i / 3)};
    bool in_range = std::all_of(std::begin(triangle.corner), std::end(triangle.corner),
                                [this](std::uint32_t corner) { return corner < positions_.size(); });
    if (in_range) {
      triangles_.push_back(triangle);
    } else {
      ++dropped;
    }
  }
  if (dropped > 0) {
    Log::Warning(fmt::format("Triangle mesh: {} triangles with indices out of range are left out", dropped));
  }
  // With no nodes, Traverse returns at once and casts find nothing.
  if (triangles_.empty()) return;

  std::vector<glm::vec3> centroids;
  centroids.reserve(triangles_.size());
  for (const Triangle& t : triangles_) {
    centroids.push_back((positions_[t.corner[0]] + positions_[t.corner[1]] + positions_[t.corner[2]]) / 3.0f);
  }
  // The build shuffles these numbers rather than the triangles, so the centroids still match by
  // index.
  std::vector<std::uint32_t> order(triangles_.size());
  for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  nodes_.reserve(2 * triangles_.size() / kLeafTriangles + 1);
  Build(0, static_cast<std::uint32_t>(order.size()), order, centroids);
  // Leaves refer to ranges of the build order.
  std::vector<Triangle> ordered;
  ordered.reserve(order.size());
  // This must wait until the build is done, as Build looks up triangles_ through the old
  // numbering.
  for (std::uint32_t i : order) ordered.push_back(triangles_[i]);
  triangles_ = std::move(ordered);
}

// Builds the subtree for order[begin, end) and returns its node index. A parent is stored before
// its children and the first child directly after it, so only the second child's index needs
// storing.
std::uint32_t TriangleMesh::Build(std::uint32_t begin, std::uint32_t end, std::vector<std::uint32_t>& order,
                                  const std::vector<glm::vec3>& centroids) {
  // The node is addressed by index because the recursive calls grow nodes_, which can move its
  // storage and would leave a reference dangling.
  std::uint32_t index = static_cast<std::uint32_t>(nodes_.size());
  nodes_.push_back({});
  // The bounds start inside out, so the first corner sets both ends.
  glm::vec3 min(kUnlimitedDistance);
  glm::vec3 max(-kUnlimitedDistance);
  glm::vec3 centroid_min(kUnlimitedDistance);
  glm::vec3 centroid_max(-kUnlimitedDistance);
  for (std::uint32_t i = begin; i < end; ++i) {
    for (std::uint32_t corner : triangles_[order[i]].corner) {
      min = glm::min(min, positions_[corner]);
      max = glm::max(max, positions_[corner]);
    }
    centroid_min = glm::min(centroid_min, centroids[order[i]]);
    centroid_max = glm::max(centroid_max, centroids[order[i]]);
  }
  nodes_[index].min = min;
  nodes_[index].max = max;

  glm::vec3 spread = centroid_max - centroid_min;
  // On equal spreads x wins over y, and y over z.
  int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
  // When all centres coincide no split can part them, so the range becomes one leaf even if it is
  // larger than the usual size.
  if (end - begin <= kLeafTriangles || spread[axis] <= 0) {
    nodes_[index].first = begin;
    nodes_[index].count = end - begin;
    return index;
  }

  // Median split along the widest spread of centres.
  std::uint32_t middle = begin + (end - begin) / 2;
  // Only the two halves matter, not the order within them, so a full sort is not needed. Ten
  // triangles split into five and five; a range that gets here has at least five, so neither half
  // is empty.
  std::nth_element(order.begin() + begin, order.begin() + middle, order.begin() + end,
                   [&](std::uint32_t a, std::uint32_t b) { return centroids[a][axis] < centroids[b][axis]; });
  // This call must come directly after the parent is stored and before the other half, because
  // Traverse finds the first child at the parent's index plus one.
  Build(begin, middle, order, centroids);
  std::uint32_t second = Build(middle, end, order, centroids);
  // In an inner node first is a node index, in a leaf it is a position in triangles_; a count of 0
  // tells them apart.
  nodes_[index].first = second;
  nodes_[index].count = 0;
  return index;
}

// Walks the tree depth first with its own stack. The visitor supplies Limit, the farthest distance
// still of interest, and Visit, called for each triangle in a leaf that is reached.
template <typename Visitor>
void TriangleMesh::Traverse(const Ray& ray, Visitor& visitor) const {
  if (nodes_.empty()) return;
  InverseRay inverse(ray);
  struct Entry {
    std::uint32_t node;
    float distance;  // where the ray enters the node's box
  };
  // The tree is balanced, so its depth stays near log2 of the triangle count.
  constexpr int kMaxDepth = 64;
  Entry stack[kMaxDepth];
  int size = 0;
  float root = EnterBox(inverse, nodes_[0].min, nodes_[0].max, visitor.Limit());
  if (root >= 0) stack[size++] = {0, root};
  while (size > 0) {
    Entry entry = stack[--size];
    float limit = visitor.Limit();
    // The limit may have shrunk since this entry was pushed. A box entered exactly at the limit is
    // still opened, since it may hold an equally near triangle with a lower index.
    if (entry.distance > limit) continue;
    const Node& node = nodes_[entry.node];
    if (node.count > 0) {
      for (std::uint32_t i = node.first; i < node.first + node.count; ++i) visitor.Visit(triangles_[i]);
      continue;
    }
    Entry first{entry.node + 1, 0};
    Entry second{node.first, 0};
    first.distance = EnterBox(inverse, nodes_[first.node].min, nodes_[first.node].max, limit);
    second.distance = EnterBox(inverse, nodes_[second.node].min, nodes_[second.node].max, limit);
    // The nearer child goes on top so that its hits shrink the limit before the other is opened.
    if (first.distance >= 0 && second.distance >= 0 && second.distance < first.distance)
      std::swap(first, second);
    if (size + 2 > kMaxDepth) continue;
    if (second.distance >= 0) stack[size++] = second;
    if (first.distance >= 0) stack[size++] = first;
  }
}

// Solves origin + distance * direction = a + u * edge1 + v * edge2, rejecting as soon as one
// unknown is out of range. Hits at exactly max_distance are accepted, which the tie rule in
// Raycast relies on.
std::optional<RayHit> TriangleMesh::HitTriangle(const Ray& ray, const Triangle& triangle,
                                                float max_distance) const {
  const glm::vec3& a = positions_[triangle.corner[0]];
  const glm::vec3& b = positions_[triangle.corner[1]];
  const glm::vec3& c = positions_[triangle.corner[2]];
  glm::vec3 edge1 = b - a;
  glm::vec3 edge2 = c - a;
  glm::vec3 p = glm::cross(ray.direction, edge2);
  float determinant = glm::dot(edge1, p);  // positive when the ray meets the front face
  // Back faces give a negative determinant, so this one test drops them along with rays in the
  // triangle's plane.
  if (determinant < kParallel) return std::nullopt;
  glm::vec3 s = ray.origin - a;
  float u = glm::dot(s, p) / determinant;
  if (u < 0 || u > 1) return std::nullopt;
  glm::vec3 q = glm::cross(s, edge1);
  float v = glm::dot(ray.direction, q) / determinant;
  // With corners (0, 0, 0), (1, 0, 0) and (0, 1, 0), a ray from (0.25, 0.25, 2) along -z gives
  // determinant 1, u and v 0.25, and distance 2.
  if (v < 0 || u + v > 1) return std::nullopt;
  float distance = glm::dot(edge2, q) / determinant;
  if (distance < 0 || distance > max_distance) return std::nullopt;

  RayHit hit;
  hit.distance = distance;
  hit.point = ray.PointAt(distance);
  hit.normal = glm::normalize(glm::cross(edge1, edge2));
  hit.triangle = triangle.index;
  hit.barycentric = {u, v};
  if (!texture_coords_.empty()) {
    // The weights add up to 1: u and v of 0.25 leave 0.5 for the first corner.
    hit.texture_coord = texture_coords_[triangle.corner[0]] * (1 - u - v) +
                        texture_coords_[triangle.corner[1]] * u + texture_coords_[triangle.corner[2]] * v;
  }
  return hit;
}

std::optional<RayHit> TriangleMesh::Raycast(const Ray& ray, float max_distance) const {
  struct Nearest {
    const TriangleMesh& mesh;
    const Ray& ray;
    float max;
    std::optional<RayHit> best;
    // Each hit pulls the limit in, so Traverse can skip boxes that start farther away.
    float Limit() const { return best ? best->distance : max; }
    void Visit(const Triangle& t) {
      // No hit returned here is farther than the best so far, so the index comparison below
      // decides only between equal distances.
      auto hit = mesh.HitTriangle(ray, t, Limit());
      // Equal distances (a shared edge) keep the lower triangle index, whatever the tree order.
      if (hit && (!best || hit->distance < best->distance || hit->triangle < best->triangle)) best = hit;
    }
  };
  Nearest nearest{*this, ray, max_distance, std::nullopt};
  Traverse(ray, nearest);
  return nearest.best;
}

std::vector<RayHit> TriangleMesh::RaycastAll(const Ray& ray, float max_distance) const {
  struct All {
    const TriangleMesh& mesh;
    const Ray& ray;
    float max;
    std::vector<RayHit> hits;
    // The limit stays fixed, because a near hit must not hide those behind it.
    float Limit() const { return max; }
    void Visit(const Triangle& t) {
      if (auto hit = mesh.HitTriangle(ray, t, max)) hits.push_back(*hit);
    }
  };
  All all{*this, ray, max_distance, {}};
  Traverse(ray, all);
  // Ties are ordered by triangle index, so the result does not depend on the order in which the
  // tree was walked.
  std::sort(all.hits.begin(), all.hits.end(), [](const RayHit& a, const RayHit& b) {
    return a.distance < b.distance || (a.distance == b.distance && a.triangle < b.triangle);
  });
  // The list is a member of a local, which a plain return would copy.
  return std::move(all.hits);
}

std::optional<RayHit> TriangleMesh::Raycast(const Ray& world_ray, const glm::mat4& local_to_world,
                                            float max_distance) const {
  glm::mat4 world_to_local = glm::inverse(local_to_world);
  glm::vec3 local_origin = glm::vec3(world_to_local * glm::vec4(world_ray.origin, 1));
  // The zero fourth component keeps the object's position out of the direction.
  glm::vec3 local_step = glm::vec3(world_to_local * glm::vec4(world_ray.direction, 0));
  // One world unit along the ray is `stretch` units in the mesh's space.
  float stretch = glm::length(local_step);
  // A matrix that cannot be inverted, such as one with a zero scale, can end up here and counts as
  // a miss.
  if (stretch == 0 || !std::isfinite(stretch)) return std::nullopt;
  // At object scale 2 the stretch is 0.5: a world limit of 10 becomes 5 in mesh space, and a hit
  // at 3 there is 6 in the world.
  auto hit = Raycast(Ray(local_origin, local_step), max_distance * stretch);
  if (!hit) return std::nullopt;
  hit->distance /= stretch;
  hit->point = world_ray.PointAt(hit->distance);
  // The inverse transpose keeps the normal perpendicular to the surface under uneven scale, where
  // the plain matrix would tilt it.
  glm::mat3 normal_matrix = glm::transpose(glm::mat3(world_to_local));
  hit->normal = glm::normalize(normal_matrix * hit->normal);
  return hit;
}

}  // namespace engine
