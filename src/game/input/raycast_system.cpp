/*
 * Casts a ray from the camera through the primary pointer and turns physics hits into CastHit
 * values. The current caster and the cast event sit in one process-wide state, which the static
 * functions reach without a scene reference. The plain casts just return what they hit, while
 * CastRayForward also compares the object found with the one tracked from its previous run and
 * raises enter, stay or exit.
 */
#include "game/input/raycast_system.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "game/input/interactive_object.h"

namespace engine {

namespace {

constexpr const char* kDisabledWarning = "Cast manager not Enabled";

struct CasterState {
  Ref<RaycastSystem> instance;
  Event<RaycastSystem::CastStatus, const CastHit&, InteractiveObject*> on_cast;
};

CasterState& State() {
  static CasterState state;
  // A static initializer runs once, so the reset is registered a single time however often State()
  // is called.
  static const bool registered = (AddProcessReset([] { state = CasterState{}; }), true);
  (void)registered;
  return state;
}

CastHit ToCastHit(const ColliderHit& hit) {
  CastHit out;
  out.hit = hit;
  out.collider = Ref<Collider>(hit.collider);
  out.object = Ref<Object>(hit.object);
  return out;
}

}  // namespace

Ref<RaycastSystem> RaycastSystem::Instance() { return State().instance; }

Event<RaycastSystem::CastStatus, const CastHit&, InteractiveObject*>& RaycastSystem::onCast() {
  return State().on_cast;
}

CastHit RaycastSystem::CastUnderPointer(uint32_t layer_mask) {
  Ref<RaycastSystem> caster = Instance();
  return caster ? caster->GetCastedRayForward(layer_mask) : CastHit{};
}

void RaycastSystem::OnCreate() { State().instance = Ref<RaycastSystem>(this); }

void RaycastSystem::OnDestroy() {
  // Another caster may have registered itself since; its entry must survive the end of this one.
  if (State().instance.Get() == this) State().instance = {};
}

bool RaycastSystem::MakeRay() {
  const Input::Pointer* pointer = Input::Get().Primary();
  Camera* camera = CastCamera ? CastCamera.Get() : Camera::Main();
  if (!pointer || !camera) return false;
  ray_ = camera->ScreenPointToRay(pointer->position);
  return true;
}

CastHit RaycastSystem::GetCastedRayForward(uint32_t layer_mask) {
  if (!IsEnabled) {
    Log::Warning(kDisabledWarning);
    return {};
  }
  // Cleared before the ray is made, so a missing pointer or a miss returns an empty hit, not the
  // previous one.
  last_hit_ = {};
  if (!MakeRay()) return last_hit_;
  if (auto hit = Physics::Raycast(ray_, CastDistance, layer_mask)) last_hit_ = ToCastHit(*hit);
  return last_hit_;
}

std::vector<CastHit> RaycastSystem::GetCastedRayForwardAll(uint32_t layer_mask) {
  std::vector<CastHit> out;
  if (!IsEnabled) {
    Log::Warning(kDisabledWarning);
    return out;
  }
  if (!MakeRay()) return out;
  for (const ColliderHit& hit : Physics::RaycastAll(ray_, CastDistance, layer_mask))
    out.push_back(ToCastHit(hit));
  return out;
}

void RaycastSystem::CastRayForward(uint32_t layer_mask) {
  // Returning here leaves tracked_ as it was: disabling raises no Exit, and the same object found
  // after enabling again gets Stay.
  if (!IsEnabled) {
    Log::Warning(kDisabledWarning);
    return;
  }
  last_hit_ = {};
  if (MakeRay()) {
    if (auto hit = Physics::Raycast(ray_, CastDistance, layer_mask)) last_hit_ = ToCastHit(*hit);
  }
  InteractiveObject* found = last_hit_.object ? last_hit_.object->GetComponent<InteractiveObject>() : nullptr;
  InteractiveObject* tracked = tracked_ ? tracked_.Get() : nullptr;
  if (found && found == tracked) {
    Notify(CastStatus::Stay, found);
    return;
  }
  // Straight from one object to another: the old one leaves before the new one enters.
  if (tracked) Notify(CastStatus::Exit, tracked);
  // Moving from A to B raises Exit for A, then Enter for B; moving from A to nothing raises Exit
  // alone. The hit sent with Exit is already the new one.
  tracked_ = Ref<InteractiveObject>(found);
  if (found) Notify(CastStatus::Enter, found);
}

void RaycastSystem::Notify(CastStatus status, InteractiveObject* object) {
  if (object) onCast()(status, last_hit_, object);
}

}  // namespace engine
