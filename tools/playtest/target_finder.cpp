#include "target_finder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include <fmt/format.h>

#include "engine/render/live_components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// The live scenes where a name is looked for: the active one first.
std::vector<Scene*> SearchedScenes() {
  World& world = World::Get();
  std::vector<Scene*> scenes;
  if (world.ActiveScene()) scenes.push_back(world.ActiveScene());
  for (size_t i = 0; i < world.SceneCount(); ++i) {
    Scene* scene = world.SceneAt(i);
    if (scene != world.ActiveScene() && scene != world.TemplateScene() && scene->IsLive())
      scenes.push_back(scene);
  }
  return scenes;
}

}  // namespace

TargetFinder::TargetFinder(Raycast raycast, int width, int height, float grid_step)
    : raycast_(std::move(raycast)), width_(width), height_(height), grid_step_(grid_step) {}

namespace {

// The first object of this name under `root`, depth first; with `active_only`, the first that is
// switched on.
Object* FindDeep(const Object& root, std::string_view name, bool active_only) {
  for (size_t i = 0; i < root.ChildCount(); ++i) {
    Object* child = root.Child(i);
    if (child->Name() == name && (!active_only || child->ActiveInHierarchy())) return child;
    if (Object* found = FindDeep(*child, name, active_only)) return found;
  }
  return nullptr;
}

}  // namespace

// A scene may hold several things of one name, as episodes that take turns do: the one that is
// switched on wins, and a switched-off one is found only when no other is there.
Object* TargetFinder::Find(std::string_view name) {
  const size_t slash = name.find('/');
  const std::string_view root_name = name.substr(0, slash);
  for (const bool active_only : {true, false}) {
    for (Scene* scene : SearchedScenes()) {
      for (size_t i = 0; i < scene->RootCount(); ++i) {
        Object* root = scene->Root(i);
        Object* found = nullptr;
        if (slash != std::string_view::npos) {
          if (root->Name() == root_name) found = root->Find(name.substr(slash + 1));
        } else if (root->Name() == name) {
          found = root;
        } else {
          found = FindDeep(*root, name, active_only);
        }
        if (found && (!active_only || found->ActiveInHierarchy())) return found;
      }
    }
  }
  return nullptr;
}

int TargetFinder::Columns() const { return std::max(1, static_cast<int>(std::floor(width_ / grid_step_))); }
int TargetFinder::Rows() const { return std::max(1, static_cast<int>(std::floor(height_ / grid_step_))); }

glm::vec2 TargetFinder::GridPoint(int index) const {
  return {(static_cast<float>(index % Columns()) + 0.5f) * grid_step_,
          (static_cast<float>(index / Columns()) + 0.5f) * grid_step_};
}

std::vector<Object*> TargetFinder::NearestOnGrid() const {
  // Nothing moves between the points, so the colliders and cameras are gathered once.
  const HoldLiveComponents hold;
  std::vector<Object*> nearest(static_cast<size_t>(Columns() * Rows()), nullptr);
  for (size_t i = 0; i < nearest.size(); ++i) {
    const std::vector<PointerTarget> hits = raycast_(GridPoint(static_cast<int>(i)));
    if (!hits.empty()) nearest[i] = hits.front().object;
  }
  return nearest;
}

bool TargetFinder::PointFor(std::string_view name, glm::vec2& out, std::string& error) const {
  Object* object = Find(name);
  if (!object) {
    error = fmt::format("no object '{}' in the live scenes", name);
    return false;
  }
  if (!object->ActiveInHierarchy()) {
    error = fmt::format("'{}' is switched off", name);
    return false;
  }
  if (!raycast_) {
    error = fmt::format("'{}' cannot be touched: nothing can be hit yet", name);
    return false;
  }
  std::vector<glm::vec2> points;
  const std::vector<Object*> nearest = NearestOnGrid();
  for (size_t i = 0; i < nearest.size(); ++i) {
    Object* hit = nearest[i];
    if (hit && (hit == object || hit->IsChildOf(*object))) points.push_back(GridPoint(static_cast<int>(i)));
  }
  if (points.empty()) {
    error = fmt::format("no visible point of the screen hits '{}'", name);
    return false;
  }
  glm::vec2 middle{0};
  for (glm::vec2 p : points) middle += p;
  middle /= static_cast<float>(points.size());
  // The middle itself may miss a ring or a crescent; the nearest point that hits cannot.
  out = *std::min_element(points.begin(), points.end(), [&](glm::vec2 a, glm::vec2 b) {
    const glm::vec2 da = a - middle, db = b - middle;
    return da.x * da.x + da.y * da.y < db.x * db.x + db.y * db.y;
  });
  return true;
}

std::vector<TargetFinder::Hittable> TargetFinder::Hittables() const {
  std::vector<Hittable> found;
  if (!raycast_) return found;
  std::map<Object*, size_t> index;
  const std::vector<Object*> nearest = NearestOnGrid();
  const float half = grid_step_ / 2;
  for (size_t i = 0; i < nearest.size(); ++i) {
    if (!nearest[i]) continue;
    const glm::vec2 p = GridPoint(static_cast<int>(i));
    auto [at, added] = index.try_emplace(nearest[i], found.size());
    if (added) {
      found.push_back({nearest[i], p.x - half, p.y - half, grid_step_, grid_step_, {p}});
      continue;
    }
    Hittable& h = found[at->second];
    h.points.push_back(p);
    const float right = std::max(h.x + h.width, p.x + half), top = std::max(h.y + h.height, p.y + half);
    h.x = std::min(h.x, p.x - half);
    h.y = std::min(h.y, p.y - half);
    h.width = right - h.x;
    h.height = top - h.y;
  }
  return found;
}

}  // namespace engine
