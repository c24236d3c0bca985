/*
 * Assembles UI trees in code from a few static builders that rest on each other. AddObject creates
 * a child with a rectangle, and the control builders call it, add their components and hand back
 * the part a caller goes on to configure. Most of them set no size of their own, so the caller
 * places the result through its rectangle or a layout group. An instance adds only a stretched
 * root object, under which a window can parent its controls. ChangeToggle stays on each built
 * toggle and redraws its flag whenever the state changes.
 */
#include "framework/ui/canvas_constructor.h"

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {

constexpr float kLayoutSpacing = 7;
constexpr float kLayoutPadding = 3;
constexpr Color kButtonColor{1, 1, 1, 175.f / 255};
constexpr Color kToggleColor{0.8f, 0.8f, 0.8f, 1};
constexpr Color kFlagOn{150.f / 255, 220.f / 255, 160.f / 255, 1};
constexpr Color kFlagOff{215.f / 255, 160.f / 255, 160.f / 255, 1};
constexpr Color kRectViewColor{0.8f, 0.8f, 0.8f, 0.3f};
constexpr const char* kDefaultFont = "default";  // the font set's main face, shared by every text

// The component is dereferenced unchecked, so the object must carry a RectTransform; those made by
// AddObject do.
ui::RectTransform& RectOf(Object& o) { return *o.GetComponent<ui::RectTransform>(); }

// With the anchors on the parent's corners and no extra size, the rectangle takes the parent's
// size and follows it when it changes.
void Stretch(ui::RectTransform& rt) {
  rt.AnchorMin = {0, 0};
  rt.AnchorMax = {1, 1};
  rt.SizeDelta = {0, 0};
}

// Group is the layout component that arranges the children. The new rectangle gets no size here,
// so the caller sets it through the returned reference.
template <class Group>
ui::RectTransform& AddLinear(Object& parent, const char* name) {
  ui::RectTransform* rt = nullptr;
  Object& o = CanvasConstructor::AddObject(name, parent, rt);
  auto* group = o.AddComponent<Group>();
  group->Spacing = kLayoutSpacing;
  group->Padding = glm::vec4(kLayoutPadding);
  return *rt;
}

}  // namespace

// The root is kept as a plain pointer and this class never destroys it, so BaseObject and BaseTran
// may be used only while that object exists.
CanvasConstructor::CanvasConstructor(const std::string& name_obj, Object& canvas_rect) {
  ui::RectTransform* rt = nullptr;
  base_object_ = &AddObject(name_obj, canvas_rect, rt);
  Stretch(*rt);
}

ui::RectTransform& CanvasConstructor::BaseTran() const { return RectOf(*base_object_); }

ui::Canvas& CanvasConstructor::CreateCanvas(const std::string& name_obj, ui::RectTransform*& rect_transform,
                                            Scene* scene) {
  Object* o = Object::Create(name_obj, scene);
  rect_transform = o->AddComponent<ui::RectTransform>();
  auto* canvas = o->AddComponent<ui::Canvas>();
  auto* scaler = o->AddComponent<ui::CanvasScaler>();
  scaler->Mode = ui::ScaleMode::kScaleWithScreenSize;
  scaler->ScreenMatch = ui::ScreenMatchMode::kExpand;
  // The pointer reaches every canvas through the engine's one UI raycaster.
  return *canvas;
}

// The child is created in its parent's scene. rect_tran is an output: whatever it held before the
// call is overwritten with the new rectangle.
Object& CanvasConstructor::AddObject(const std::string& name, Object& parent, ui::RectTransform*& rect_tran) {
  Object* o = Object::Create(name, parent.GetScene());
  o->SetParent(&parent, false);
  rect_tran = o->AddComponent<ui::RectTransform>();
  return *o;
}

Object& CanvasConstructor::AddObject(const std::string& name, Object& parent, ui::RectTransform*& rect_tran,
                                     const Anchor& anchor, const Rect& rect, float pivot_x, float pivot_y) {
  Object& o = AddObject(name, parent, rect_tran);
  rect_tran->Pivot = {pivot_x, pivot_y};
  rect_tran->AnchorMin = {anchor.min_x, anchor.min_y};
  rect_tran->AnchorMax = {anchor.max_x, anchor.max_y};
  rect_tran->AnchoredPosition = {rect.x, rect.y};
  // The size adds to the span of the anchors: under a parent 400 wide, anchors from 0.25 to 0.75
  // with a width of 10 give 210, while coinciding anchors give just 10.
  rect_tran->SizeDelta = {rect.width, rect.height};
  return o;
}

Object& CanvasConstructor::AddObject(const std::string& name, Object& parent, const Anchor& anchor,
                                     const Rect& rect, float pivot_x, float pivot_y) {
  ui::RectTransform* ignored = nullptr;
  return AddObject(name, parent, ignored, anchor, rect, pivot_x, pivot_y);
}

ui::RectTransform& CanvasConstructor::AddHorizontal(Object& parent) {
  return AddLinear<ui::HorizontalLayoutGroup>(parent, "Horizontal");
}

ui::RectTransform& CanvasConstructor::AddVertical(Object& parent) {
  return AddLinear<ui::VerticalLayoutGroup>(parent, "Vertical");
}

ui::Text& CanvasConstructor::AddText(Object& parent, glm::vec2 anchor_min, glm::vec2 anchor_max,
                                     float height) {
  return AddText(parent, {anchor_min.x, anchor_min.y, anchor_max.x, anchor_max.y}, {0, 0, 0, height});
}

ui::Text& CanvasConstructor::AddText(Object& parent, const Anchor& anchor, const Rect& rect, float pivot_x,
                                     float pivot_y) {
  Object& o = AddObject("Text", parent, anchor, rect, pivot_x, pivot_y);
  auto* text = o.AddComponent<ui::Text>();
  text->Font = kDefaultFont;
  text->BestFit = true;
  text->Tint = Color::Black();
  text->Alignment = ui::TextAnchor::kMiddleCenter;
  return *text;
}

ui::Button& CanvasConstructor::AddButton(Object& parent, const std::string& label,
                                         std::function<void()> on_click) {
  ui::RectTransform* rt = nullptr;
  Object& o = AddObject("Button", parent, rt);
  o.AddComponent<ui::Image>()->Tint = kButtonColor;
  auto* button = o.AddComponent<ui::Button>();
  AddText(o, glm::vec2(0, 0), glm::vec2(1, 1)).Value = label;
  // An empty callback is not subscribed, so a button can be built first and wired later through
  // the returned reference.
  if (on_click) button->clicked.Add(nullptr, std::move(on_click));
  return *button;
}

ui::Toggle& CanvasConstructor::AddToggle(Object& parent, const std::string& label, bool is_on,
                                         std::function<void(ChangeToggle&, bool)> on_change) {
  ui::RectTransform* rt = nullptr;
  Object& o = AddObject("Toggle", parent, rt);
  o.AddComponent<ui::Image>()->Tint = kToggleColor;
  auto* toggle = o.AddComponent<ui::Toggle>();
  // The toggle's own transition is turned off because ChangeToggle shows the state by moving and
  // tinting the flag.
  toggle->Answer = ui::Transition::kNone;

  ui::RectTransform* flag_rt = nullptr;
  Object& flag = AddObject("Flag", o, flag_rt);
  // No extra size, so the flag covers exactly the half of the toggle that its anchors mark out in
  // OnChange.
  flag_rt->SizeDelta = {0, 0};
  auto* flag_image = flag.AddComponent<ui::Image>();
  ui::Text& text = AddText(o, glm::vec2(0, 0), glm::vec2(1, 1));

  auto* change = o.AddComponent<ChangeToggle>();
  change->background = flag_image;
  change->label = &text;
  change->toggle = toggle;
  toggle->Target = flag_image;
  text.Value = label;
  toggle->IsOn = is_on;  // before any listener, so the initial state is announced to nobody
  toggle->value_changed.Add(change, &ChangeToggle::OnChange);
  // Called by hand because the listener was not yet subscribed when IsOn was set; without it the
  // flag would have neither its half nor its colour until the first change. The caller's callback
  // is added after this call, so it doesn't hear it.
  change->OnChange(is_on);
  if (on_change) change->OnChangeEvent.Add(nullptr, std::move(on_change));
  return *toggle;
}

void CanvasConstructor::ChangeToggle::OnChange(bool is_on) {
  // The flag is moved by its anchors alone: on a toggle 200 wide it covers 0 to 100 when on and
  // 100 to 200 when off. If the flag image is gone, the drawing is skipped but the event below is
  // still raised.
  if (ui::Image* flag = background.Get()) {
    auto* rt = flag->GetComponent<ui::RectTransform>();
    rt->AnchorMin = is_on ? glm::vec2(0, 0) : glm::vec2(0.5f, 0);
    rt->AnchorMax = is_on ? glm::vec2(0.5f, 1) : glm::vec2(1, 1);
    flag->Tint = is_on ? kFlagOn : kFlagOff;
  }
  if (!OnChangeEvent.Empty()) OnChangeEvent(*this, is_on);
}

// Two nested objects: the view scrolls and clips, the content inside it is what moves. Rows belong
// under the returned content, while the view itself is placed through view_tran.
ui::RectTransform& CanvasConstructor::AddRectView(Object& parent, float content_height,
                                                  ui::RectTransform*& view_tran) {
  Object& view = AddObject("RectView", parent, view_tran);
  view_tran->Pivot = {0.5f, 1};
  auto* scroll = view.AddComponent<ui::ScrollRect>();
  scroll->Horizontal = false;
  view.AddComponent<ui::Image>()->Tint = kRectViewColor;
  view.AddComponent<ui::RectMask>();

  ui::RectTransform* content = nullptr;
  // Both anchors lie on the view's top edge and the pivot is at the content's top, so a
  // content_height larger than the view extends downwards and the list starts at its first row.
  AddObject("Content", view, content, {0, 1, 1, 1}, {0, 0, 0, content_height}, 0.5f, 1);
  scroll->Content = content;
  return *content;
}

ui::InputField& CanvasConstructor::AddInputField(Object& parent) {
  ui::RectTransform* rt = nullptr;
  Object& o = AddObject("InputField", parent, rt);
  o.AddComponent<ui::Image>();
  auto* field = o.AddComponent<ui::InputField>();
  field->Answer = ui::Transition::kNone;
  ui::Text& text = AddText(o, glm::vec2(0, 0), glm::vec2(1, 1));
  // Typed text must show as entered, so markup in it is not interpreted.
  text.RichText = false;
  field->TextComponent = &text;
  return *field;
}

Object& CanvasConstructor::CreateServiceCanvas(const std::string& name, int sorting_order) {
  ui::RectTransform* rt = nullptr;
  // The persistent scene is passed explicitly, since CreateCanvas would otherwise use the active
  // one.
  ui::Canvas& canvas = CreateCanvas(name, rt, World::Get().PersistentScene());
  canvas.SortingOrder = sorting_order;
  return canvas.GetObject();
}

void CanvasConstructor::KeepAnchoredPosition(const Object& prefab, Object& copy) {
  const auto* from = prefab.GetComponent<ui::RectTransform>();
  auto* to = copy.GetComponent<ui::RectTransform>();
  // Only the position is copied; anchors, pivot and size stay as the copy has them. Nothing
  // happens when either object lacks a RectTransform.
  if (from && to) to->AnchoredPosition = from->AnchoredPosition;
}

}  // namespace engine
