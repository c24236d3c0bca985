/*
 * Carries an object after the pointer and judges where it is dropped. OnBeginDrag sets in_drag_,
 * and while it is set each update moves the object and casts under the pointer. OnEndDrag uses the
 * last cast to report success or failure and may start ReturnToStart, which shrinks the object,
 * moves it home and grows it back. returning_ lets a new drag interrupt that return.
 */
#include "game/input/dragable_object_component.h"

#include <glm/geometric.hpp>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "game/core/game_sounds.h"
#include "game/input/raycast_system.h"

namespace engine {

namespace {

constexpr float kScaleRate = 7;         // of the remaining scale per second
constexpr float kShrunkScaleZ = 0.01f;  // absolute z scale at which the shrink ends
constexpr float kGrownScaleZ = 0.99f;   // absolute z scale at which the growth ends
// Compared with a squared length, so it stands for a distance of 0.00001.
constexpr float kSameVectorSquared = 1e-10f;

bool Near(glm::vec3 a, glm::vec3 b) {
  const glm::vec3 d = a - b;
  return glm::dot(d, d) < kSameVectorSquared;
}

// Never overshoots: with a max_step of 3, going from x 0 to 10 gives 3, and from 8 gives 10. The
// zero test keeps the division valid even for a negative max_step.
glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float max_step) {
  const glm::vec3 d = to - from;
  const float length = glm::length(d);
  if (length <= max_step || length == 0) return to;
  return from + d / length * max_step;
}

bool ReleasedThisFrame() {
  const Input::Pointer* pointer = Input::Get().Primary();
  return pointer && pointer->released;
}

}  // namespace

Object& DragableObjectComponent::Dragged() const { return DraggedObject ? *DraggedObject : GetObject(); }

void DragableObjectComponent::OnStart() {
  if (!DraggedObject) DraggedObject = Ref<Object>(&GetObject());
  const Transform& t = Dragged().GetTransform();
  StartPos = t.Position();
  StartRot = t.Rotation();
  StartScale = t.LocalScale();
}

void DragableObjectComponent::OnBeginDrag(PointerEventData& e) {
  // A drop is judged by this drag's hovering alone.
  IsOverSucsessObject = false;
  // Raised before the IsCanDrag test, so listeners hear of a drag that is then refused.
  OnBeginDragEvent(e);
  if (!IsCanDrag) return;
  if (returning_) {
    // Taken up again on its way home: it follows from where it is, at its full size.
    StopAllTasks();
    returning_ = false;
    Dragged().GetTransform().SetLocalScale(StartScale);
  }
  in_drag_ = true;
  GameSounds::Play(BeginDragClip, GameSounds::kFxGroup);
}

void DragableObjectComponent::OnDrag(PointerEventData& e) {
  if (IsCanDrag) OnDragEvent(e);
}

void DragableObjectComponent::OnUpdate() {
  if (in_drag_) Follow();
}

void DragableObjectComponent::Follow() {
  Transform& t = Dragged().GetTransform();
  const Input::Pointer* pointer = Input::Get().Primary();
  if (Camera* camera = Camera::Main(); camera && pointer) {
    // DragOffset is added in screen space, before the conversion to a world point.
    const glm::vec3 screen = glm::vec3(pointer->position, camera->GetTransform().Position().z) + DragOffset;
    const glm::vec3 target = camera->ScreenToWorldPoint(screen);
    // The speed is capped: a DragSpeed of 10 over a 0.02 s frame moves the object at most 0.2, so
    // it can trail a fast pointer.
    t.SetPosition(MoveTowards(t.Position(), target, DragSpeed * Time::Delta()));
  }
  raycast_hit_ = RaycastSystem::CastUnderPointer(Layers::Mask("Default"));
  if (SuccsessDragAndDropItems.empty() || !raycast_hit_.Hit()) {
    IsOverSucsessObject = false;
    return;
  }
  // A hit on an unlisted collider (the prop's own, say) keeps the last frame's answer.
  for (const Ref<Object>& item : SuccsessDragAndDropItems) {
    // Testing item first keeps an empty entry from matching a cast that met no object. The event
    // is raised on every frame of hovering, not just on entry.
    if (item && item.Get() == raycast_hit_.object.Get()) {
      IsOverSucsessObject = true;
      OnDragOverSucsessObject(raycast_hit_);
    }
  }
}

void DragableObjectComponent::OnDragOverSucsessObject(const CastHit& hit) {
  if (IsCanDrag) OnDragOverSucsessObjectEvent(hit);
}

void DragableObjectComponent::OnEndDrag(PointerEventData& e) {
  // A refused drag, or one cut short by MoveToStart, ends without any event.
  if (!in_drag_) return;
  OnEndDragEvent(e);
  in_drag_ = false;
  // If IsCanDrag was turned off during the drag, the object stays where it is, with no verdict and
  // no sound.
  if (!IsCanDrag) return;
  StopAllTasks();
  returning_ = false;
  // Decided before the success event, so a listener that wants the object to stay on its target
  // must clear IsAnimMoveToStartPos earlier, in OnEndDragEvent for example. The flag is set again
  // below, so clearing it lasts for one drop.
  if (IsAnimMoveToStartPos || !IsOverSucsessObject) StartTask(ReturnToStart());
  const CastHit hit = raycast_hit_;
  const bool success = ReleasedThisFrame() && IsOverSucsessObject;
  if (success) {
    OnEndDragOverSucsessObjectEvent(hit);
  } else {
    OnEndDragOverNotSucsessObjectEvent(hit);
  }
  GameSounds::Play(success ? SuccessDragClip : FailDragClip, GameSounds::kFxGroup);
  IsAnimMoveToStartPos = true;
}

void DragableObjectComponent::MoveToStart() {
  // Stops Follow from pulling the object back to the pointer during the return.
  in_drag_ = false;
  StartTask(ReturnToStart());
}

Task DragableObjectComponent::ReturnToStart() {
  returning_ = true;
  // The dragged object may be another one, gone before the return ends.
  const Ref<Object> target(&Dragged());
  while (target && !Near(target->GetTransform().LocalScale(), glm::vec3(0)) &&
         target->GetTransform().LocalScale().z > kShrunkScaleZ) {
    Transform& t = target->GetTransform();
    // Takes a share of what remains: at 0.02 s a frame the share is 0.14, so a scale of 1 goes to
    // 0.86, then about 0.74, and passes 0.01 after 31 frames.
    t.SetLocalScale(glm::mix(t.LocalScale(), glm::vec3(0), kScaleRate * Time::Delta()));
    co_await NextFrame();
  }
  if (!target) co_return;
  target->GetTransform().SetPosition(StartPos);
  co_await NextFrame();
  while (target && !Near(target->GetTransform().LocalScale(), StartScale) &&
         target->GetTransform().LocalScale().z < kGrownScaleZ) {
    Transform& t = target->GetTransform();
    t.SetLocalScale(glm::mix(t.LocalScale(), StartScale, kScaleRate * Time::Delta()));
    co_await NextFrame();
  }
  if (!target) co_return;
  // The growth loop stops close to its goal or at an absolute z, so the exact scale is set here.
  target->GetTransform().SetLocalScale(StartScale);
  returning_ = false;
  // Passes on the last cast made while dragging, not a new one.
  OnEndMovingToStartPos(raycast_hit_);
}

}  // namespace engine
