/*
 * Follows the primary pointer through hover, press, drag and release, and calls handlers on the
 * scene objects beneath it. Dispatch casts once per frame, then runs Hover, Press, Move, Release
 * and Lift as the pointer's flags ask. The targets found at the press are kept as Refs until Lift,
 * because handlers run in between and may destroy them. All handlers share one PointerEventData,
 * so its fields must be set before each Send.
 */
#include "engine/input/pointer_dispatch.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// An object that is switched off or being destroyed counts as absent, for raycast hits as well as
// for handler lookups.
bool CanReceive(const Object* object) {
  return object && object->ActiveInHierarchy() && !object->IsDestroying();
}

template <class H>
bool HasHandler(const Object& object) {
  if (!CanReceive(&object)) return false;
  std::vector<H*> handlers;
  object.GetComponents<H>(handlers);
  return std::any_of(handlers.begin(), handlers.end(),
                     [](H* h) { return dynamic_cast<Component*>(h)->IsActiveAndEnabled(); });
}

// The object itself or its nearest ancestor with an enabled handler of this kind.
template <class H>
Object* HandlerOf(Object* from) {
  for (Object* o = from; o; o = o->Parent())
    if (HasHandler<H>(*o)) return o;
  return nullptr;
}

// One drag interface is enough to stop the climb: a child with only an EndDragHandler takes the
// whole drag, and its parent's DragHandler gets nothing.
Object* DragHandlerOf(Object* from) {
  for (Object* o = from; o; o = o->Parent())
    if (HasHandler<BeginDragHandler>(*o) || HasHandler<DragHandler>(*o) || HasHandler<EndDragHandler>(*o))
      return o;
  return nullptr;
}

// Calls every enabled handler of this kind on the target. A handler may switch off or destroy
// anything, its own object too, so each is looked at again just before its call.
template <class H>
void Send(const Ref<Object>& target, PointerEventData& data, void (H::*method)(PointerEventData&),
          const char* what) {
  Object* object = target.Get();
  if (!CanReceive(object)) return;
  std::vector<H*> handlers;
  object->GetComponents<H>(handlers);
  std::vector<Ref<Component>> refs;
  // Every Ref is made before the first call, since a raw handler pointer could dangle once one
  // handler destroys another.
  for (H* h : handlers) refs.emplace_back(dynamic_cast<Component*>(h));
  for (const Ref<Component>& ref : refs) {
    Component* c = ref.Get();
    if (!c || !c->IsActiveAndEnabled() || !CanReceive(target.Get())) continue;
    try {
      (dynamic_cast<H*>(c)->*method)(data);
    } catch (const std::exception& e) {
      Log::Error(fmt::format("{} on \"{}\" threw: {}", what, c->GetObject().Path(), e.what()));
    }
  }
}

// Scales with screen height: 1440 pixels give 10 * 1440 / 720 = 20, and 360 give 5. An unknown
// height of 0 leaves 10.
float DragThreshold() {
  const int height = Application::ScreenHeight();
  return PointerDispatch::kDragThreshold *
         (height > 0 ? float(height) / PointerDispatch::kReferenceHeight : 1);
}

}  // namespace

PointerDispatch& PointerDispatch::Get() {
  static PointerDispatch dispatch;
  return dispatch;
}

int PointerDispatch::AddRaycaster(int priority, PointerRaycaster raycaster) {
  const int id = next_id_++;
  raycasters_.push_back({id, priority, std::move(raycaster)});
  // The stable sort keeps raycasters of equal priority in the order they were added.
  std::stable_sort(raycasters_.begin(), raycasters_.end(),
                   [](const Raycaster& a, const Raycaster& b) { return a.priority > b.priority; });
  return id;
}

void PointerDispatch::RemoveRaycaster(int id) {
  std::erase_if(raycasters_, [id](const Raycaster& r) { return r.id == id; });
}

// Hits are sorted by order only within one raycaster, so a UI hit of order 5 still comes before a
// 3D hit of order 0.1. A raycaster that throws is logged and loses its partial hits, while the
// others still run.
std::vector<PointerTarget> PointerDispatch::RaycastAll(glm::vec2 screen_point) const {
  // A raycaster may add or remove raycasters while it runs.
  const std::vector<Raycaster> raycasters = raycasters_;
  std::vector<PointerTarget> all;
  std::vector<PointerTarget> found;
  for (const Raycaster& r : raycasters) {
    found.clear();
    try {
      r.cast(screen_point, found);
    } catch (const std::exception& e) {
      Log::Error(fmt::format("A pointer raycaster threw: {}", e.what()));
      continue;
    }
    std::erase_if(found, [](const PointerTarget& t) { return !CanReceive(t.object); });
    std::stable_sort(found.begin(), found.end(),
                     [](const PointerTarget& a, const PointerTarget& b) { return a.order < b.order; });
    for (PointerTarget& t : found) {
      t.priority = r.priority;
      all.push_back(t);
    }
  }
  return all;
}

void PointerDispatch::Dispatch() {
  const Input::Pointer* pointer = Input::Get().Primary();
  // This path ends a drag and sends the exit, but neither an up nor a click. It also runs when the
  // input starts holding pointers back, as Primary() is then null.
  if (pointer_ >= 0 && (!pointer || pointer->id != pointer_)) Lift();  // its release went unseen
  if (!pointer) return;

  pointer_ = pointer->id;
  data_.pointer = pointer->id;
  data_.position = pointer->position;
  data_.delta = pointer->pressed ? glm::vec2(0) : pointer->delta;  // a new finger comes from nowhere
  const bool covered = covered_ && covered_(pointer->position);
  const std::vector<PointerTarget> targets =
      covered ? std::vector<PointerTarget>{} : RaycastAll(pointer->position);
  data_.hit = targets.empty() ? RayHit{} : targets.front().hit;
  data_.world_position = data_.hit.point;
  // Each handler may destroy what lies under the finger, so it is looked up again after each step.
  const Ref<Object> under = targets.empty() ? nullptr : targets.front().object;
  data_.hit_object = under;

  // Press and release may both arrive in one frame; this order then still gives enter, down, up,
  // click, exit.
  Hover(under.Get());
  if (pointer->pressed) Press(under.Get());
  if (pressing_) {
    // Straying off the click handler cancels the click for good: coming back does not restore it
    // until the next press.
    if (click_target_.Get() != HandlerOf<PointerClickHandler>(under.Get())) click_allowed_ = false;
    Move();
  }
  if (pointer->released) {
    Release(under);
    Lift();
  }
}

// Compares the objects hit, not their handlers, so sliding between two children of one handler
// sends it an exit and then an enter.
void PointerDispatch::Hover(Object* under) {
  if (hovered_.Get() == under) return;
  const Ref<Object> left = hovered_;
  // Set before the exit is sent, so the enter lookup below goes through the Ref and sees what the
  // exit handler did to the new object.
  hovered_ = under;
  Send(Ref<Object>(HandlerOf<PointerExitHandler>(left.Get())), data_, &PointerExitHandler::OnPointerExit,
       "OnPointerExit");
  Send(Ref<Object>(HandlerOf<PointerEnterHandler>(hovered_.Get())), data_,
       &PointerEnterHandler::OnPointerEnter, "OnPointerEnter");
}

// All press state is stored before OnPointerDown runs, so that handler already sees the new press
// position and press object.
void PointerDispatch::Press(Object* under) {
  pressing_ = true;
  pressed_ = under;
  click_target_ = HandlerOf<PointerClickHandler>(under);
  click_allowed_ = click_target_.IsSet();
  drag_target_ = DragHandlerOf(under);
  data_.press_position = data_.position;
  data_.dragging = false;
  data_.drag_object.Reset();
  Object* down = HandlerOf<PointerDownHandler>(under);
  // Without a down handler, the click handler stands in as the press object.
  data_.press_object = down ? down : click_target_.Get();
  Send(Ref<Object>(down), data_, &PointerDownHandler::OnPointerDown, "OnPointerDown");
}

// The frame that crosses the threshold can send both OnBeginDrag and OnDrag. After that, a frame
// without movement sends no OnDrag.
void PointerDispatch::Move() {
  if (!data_.dragging && drag_target_ &&
      glm::distance(data_.position, data_.press_position) >= DragThreshold()) {
    data_.dragging = true;
    data_.drag_object = drag_target_;
    click_allowed_ = false;
    Send(drag_target_, data_, &BeginDragHandler::OnBeginDrag, "OnBeginDrag");
  }
  if (data_.dragging && data_.delta != glm::vec2(0))
    Send(drag_target_, data_, &DragHandler::OnDrag, "OnDrag");
}

void PointerDispatch::Release(const Ref<Object>& under) {
  Send(Ref<Object>(HandlerOf<PointerUpHandler>(pressed_.Get())), data_, &PointerUpHandler::OnPointerUp,
       "OnPointerUp");
  // The click handler is looked up again after the up, so an up handler that switches it off also
  // prevents the click.
  if (click_allowed_ && click_target_ && click_target_.Get() == HandlerOf<PointerClickHandler>(under.Get())) {
    const double now = Time::RealNow();
    // Each click is timed against the one before: clicks on one target at 0, 0.3 and 0.6 seconds
    // count 1, 2 and 3. Real time keeps this working while game time is scaled or stopped.
    const bool again = last_click_ == click_target_ && now - data_.click_time <= kMultiClickSeconds;
    data_.click_count = again ? data_.click_count + 1 : 1;
    data_.click_time = float(now);
    last_click_ = click_target_;
    Send(click_target_, data_, &PointerClickHandler::OnPointerClick, "OnPointerClick");
  }
  click_allowed_ = false;
}

// End-drag and exit go out before the fields are cleared, so their handlers can still read the
// press and drag objects. last_click_ is left alone, as the next click needs it for counting.
void PointerDispatch::Lift() {
  if (data_.dragging) Send(drag_target_, data_, &EndDragHandler::OnEndDrag, "OnEndDrag");
  data_.dragging = false;
  Hover(nullptr);
  pointer_ = -1;
  pressing_ = false;
  pressed_.Reset();
  click_target_.Reset();
  drag_target_.Reset();
  data_.press_object.Reset();
  data_.drag_object.Reset();
  data_.hit_object.Reset();
}

// This also drops the cover and restarts raycaster ids at 1, so ids handed out earlier must not be
// used afterwards.
void PointerDispatch::Reset() { *this = PointerDispatch{}; }

}  // namespace engine
