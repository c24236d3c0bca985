#pragma once
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/event.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "game/input/cast_hit.h"

namespace engine {

// Drag and drop of a prop: while dragged it glides after the finger, a cast under the finger
// tells whether it hovers over one of its targets, and on release it counts as dropped on a
// target or not. After every drop it shrinks away and grows back at its start place, unless a
// handler cleared IsAnimMoveToStartPos during the drag.
//
// The follow depth is the main camera's world z plus DragOffset.z, so a scene with drags puts its
// camera at a positive z about equal to the wanted distance. The cast sees only the layer
// "Default": dragged props stay off it, or they hide their own targets.
class DragableObjectComponent : public Component,
                                public BeginDragHandler,
                                public DragHandler,
                                public EndDragHandler {
 public:
  static constexpr float kDefaultDragSpeed = 10;  // world units a second

  Event<PointerEventData&> OnBeginDragEvent;
  Event<PointerEventData&> OnDragEvent;  // only while IsCanDrag
  Event<PointerEventData&> OnEndDragEvent;
  Event<const CastHit&> OnEndMovingToStartPos;
  Event<const CastHit&> OnDragOverSucsessObjectEvent;  // each frame over a target
  Event<const CastHit&> OnEndDragOverNotSucsessObjectEvent;
  Event<const CastHit&> OnEndDragOverSucsessObjectEvent;

  Ref<Object> DraggedObject;  // the own object when unset
  std::vector<Ref<Object>> SuccsessDragAndDropItems;
  float DragSpeed = kDefaultDragSpeed;
  glm::vec3 DragOffset{0, 0, 0.1f};  // x and y in pixels, z added to the depth
  // OnBeginDragEvent is raised before this is read, so its handlers decide whether a drag starts.
  bool IsCanDrag = false;
  bool IsAnimMoveToStartPos = true;
  glm::vec3 StartPos{0};
  glm::quat StartRot{1, 0, 0, 0};
  glm::vec3 StartScale{1};
  bool IsOverSucsessObject = false;
  std::string BeginDragClip = "DragBegin";
  std::string SuccessDragClip = "DragSuccess";
  std::string FailDragClip = "DragFail";

  bool IsInDrag() const { return in_drag_; }
  bool IsReturning() const { return returning_; }
  const CastHit& LastHit() const { return raycast_hit_; }
  void Init() {}
  // Ends the drag where the object is, silently.
  void StopDraging() { in_drag_ = false; }
  void MoveToStart();

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override { StopAllTasks(); }
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  virtual void OnDragOverSucsessObject(const CastHit& hit);

  template <class D>
  static void Describe(D& d) {
    d.Field("DraggedObject", &DragableObjectComponent::DraggedObject);
    d.Field("SuccsessDragAndDropItems", &DragableObjectComponent::SuccsessDragAndDropItems);
    d.Field("DragSpeed", &DragableObjectComponent::DragSpeed);
    d.Field("DragOffset", &DragableObjectComponent::DragOffset);
    d.Field("IsCanDrag", &DragableObjectComponent::IsCanDrag);
    d.Field("IsAnimMoveToStartPos", &DragableObjectComponent::IsAnimMoveToStartPos);
    d.Field("BeginDragClip", &DragableObjectComponent::BeginDragClip);
    d.Field("SuccessDragClip", &DragableObjectComponent::SuccessDragClip);
    d.Field("FailDragClip", &DragableObjectComponent::FailDragClip);
    d.Method("StopDraging", &DragableObjectComponent::StopDraging);
    d.Method("MoveToStart", &DragableObjectComponent::MoveToStart);
  }

 private:
  Object& Dragged() const;
  void Follow();
  Task ReturnToStart();

  bool in_drag_ = false;
  bool returning_ = false;
  CastHit raycast_hit_;
};

}  // namespace engine
