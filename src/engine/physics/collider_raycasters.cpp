/*
 * Answers pointer picks with physics ray casts. Once registered, a cast function looks up the main
 * camera under the screen point, turns the point into a world ray, runs it against the 2D or 3D
 * colliders, and appends one target per hit. With no camera there, it adds nothing.
 */
#include "engine/physics/collider_raycasters.h"

#include "engine/application.h"
#include "engine/input/pointer_dispatch.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

// The main camera, when the screen point lies in its viewport.
const Camera* CameraAt(glm::vec2 screen_point) {
  const Camera* camera = Camera::Main();
  if (!camera) return nullptr;
  const Viewport v = camera->Geometry({Application::ScreenWidth(), Application::ScreenHeight()}).viewport;
  // Points on the viewport's border count as inside.
  const bool inside = screen_point.x >= v.x && screen_point.x <= v.x + v.width && screen_point.y >= v.y &&
                      screen_point.y <= v.y + v.height;
  return inside ? camera : nullptr;
}

// A layer must be both in the camera's culling mask and in the default ray layers, so an object on
// "Ignore Raycast" can be drawn without being picked.
std::uint32_t PickMask(const Camera& camera) { return camera.CullingMask.bits & Physics::kDefaultLayers; }

void Cast3D(glm::vec2 screen_point, std::vector<PointerTarget>& out) {
  const Camera* camera = CameraAt(screen_point);
  if (!camera) return;
  for (const ColliderHit& hit :
       Physics::RaycastAll(camera->ScreenPointToRay(screen_point), camera->Far, PickMask(*camera)))
    out.push_back({hit.object, kRaycaster3DPriority, hit.distance, hit});
}

void Cast2D(glm::vec2 screen_point, std::vector<PointerTarget>& out) {
  const Camera* camera = CameraAt(screen_point);
  if (!camera) return;
  const Ray ray = camera->ScreenPointToRay(screen_point);
  for (const Collider2DHit& hit : Physics2D::RaycastAll(ray, camera->Far, PickMask(*camera))) {
    // The triangle index stays -1 and the texture coordinate zero, as a flat collider has no mesh.
    RayHit flat;
    flat.point = hit.point;
    flat.normal = {0, 0, -1};  // the side that faces a camera looking along +z
    flat.distance = hit.distance;
    out.push_back({hit.object, kRaycaster2DPriority, hit.distance, flat});
  }
}

}  // namespace

void AddColliderRaycasters(PointerDispatch& dispatch) {
  dispatch.AddRaycaster(kRaycaster2DPriority, Cast2D);
  dispatch.AddRaycaster(kRaycaster3DPriority, Cast3D);
}

}  // namespace engine
