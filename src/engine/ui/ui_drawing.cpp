/*
 * Turns the object trees under root canvases into one flat list in drawing order, then has the
 * graphics on it draw. Layout gathers the enabled root canvases of live scenes, and a single Pass
 * walks each tree top down, so a parent's rectangle, scale, clip and alpha are settled before its
 * children need them. The walk also writes its results back into the RectTransforms and local
 * positions. Collect always lays out first, then prepares, syncs and emits in separate steps,
 * because all graphics share one glyph atlas.
 */
#include "engine/ui/ui_drawing.h"

#include "engine/resources/resources.h"
#include "engine/ui/text/font_set.h"

#include <algorithm>
#include <tuple>

#include "engine/application.h"
#include "engine/render/overlay.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {
namespace {

// Maps an element's units to screen pixels: screen = offset + scale * local.
struct Space {
  glm::vec2 offset{0};
  glm::vec2 scale{1};
  glm::vec2 Map(glm::vec2 p) const { return offset + scale * p; }
  // Only the corner takes the offset; the size is just scaled. With offset 10 and scale 2, x 5 and
  // width 20 become x 20 and width 40.
  UiRect Map(const UiRect& r) const {
    const glm::vec2 a = Map(r.Min());
    return {a.x, a.y, r.width * scale.x, r.height * scale.y};
  }
};

// Handed down the walk by value, so what an element changes reaches its own subtree and never its
// siblings.
struct Inherited {
  float alpha = 1;
  bool blocks = true;
  ClipRect clip;
  int sorting = 0;
  int batch = 0;
};

// Sorted by sorting, then batch, then sequence. The batch keeps canvases of equal sorting order
// from mixing, and the sequence, the number of entries made before this one, keeps tree order
// within a batch.
struct Entry {
  int sorting, batch, sequence;
  UiDrawing::Drawn drawn;
};

// Gives null for a missing component and for a disabled one, so callers treat the two alike.
template <class T>
T* Enabled(const Object& o) {
  T* t = o.GetComponent<T>();
  return t && t->Enabled() ? t : nullptr;
}

class Pass {
 public:
  Pass(UiPaint paint, std::vector<Entry>& entries) : paint_(paint), entries_(entries) {}

  void Root(Object& root_object, const Canvas& canvas, glm::vec2 screen) {
    const CanvasScaler* scaler = Enabled<CanvasScaler>(root_object);
    const float factor = scaler ? scaler->FactorFor(screen) : 1.0f;
    // Layout runs in canvas units and the root Space scales back to pixels: a 1920x1080 screen
    // with factor 2 is laid out as 960x540.
    const UiRect units{0, 0, screen.x / factor, screen.y / factor};
    Inherited inherited;
    inherited.sorting = canvas.SortingOrder;
    inherited.batch = next_batch_++;
    Visit(root_object, units, nullptr, Space{{0, 0}, {factor, factor}}, units.Min() + units.Size() * 0.5f,
          inherited, true);
  }

 private:
  // The size an element asks for: what its content wants when it fits to it, else its own.
  glm::vec2 OwnSize(Object& o, const RectTransform* rt, glm::vec2 scale) {
    // Anchors play no part here, unlike in FittedSize: this size is for a layout group, which
    // places the child itself.
    glm::vec2 size = rt ? rt->SizeDelta : glm::vec2(0);
    if (const auto* fitter = Enabled<ContentSizeFitter>(o)) {
      if (fitter->HorizontalFit == FitMode::kPreferredSize) size.x = Preferred(o, 0, scale).x;
      // Height comes after width because a graphic's preferred height may depend on the width just
      // settled.
      if (fitter->VerticalFit == FitMode::kPreferredSize) size.y = Preferred(o, size.x, scale).y;
    }
    return size;
  }

  // A layout group wins over a graphic on the same object. Its answer needs the children's sizes,
  // which may lead back here through OwnSize, so nested fitted groups are measured from the bottom
  // up.
  glm::vec2 Preferred(Object& o, float width, glm::vec2 scale) {
    if (const auto* group = Enabled<LayoutGroup>(o)) {
      std::vector<glm::vec2> sizes;
      ChildSizes(o, scale, sizes);
      return group->Preferred(sizes);
    }
    if (auto* graphic = Enabled<Graphic>(o)) return graphic->PreferredSize(width, scale, paint_);
    return {0, 0};
  }

  void ChildSizes(Object& o, glm::vec2 scale, std::vector<glm::vec2>& sizes) {
    for (size_t i = 0; i < o.ChildCount(); ++i) {
      Object& child = *o.Child(i);
      // Visit skips inactive children in the same way; the two must agree, or the placed
      // rectangles would go to the wrong children.
      if (child.ActiveInHierarchy())
        sizes.push_back(OwnSize(child, child.GetComponent<RectTransform>(), scale));
    }
  }

  void Visit(Object& o, const UiRect& parent, const UiRect* driven, const Space& parent_space,
             glm::vec2 parent_pivot, Inherited in, bool canvas_root) {
    if (!o.ActiveInHierarchy()) return;
    RectTransform* rt = o.GetComponent<RectTransform>();
    UiRect local = parent;
    glm::vec2 pivot{0.5f};
    // A root canvas fills the units rectangle it is given, whatever its own anchors, pivot and
    // scale say.
    if (rt && !canvas_root) {
      pivot = rt->Pivot;
      // A rectangle from the parent's layout group overrides both anchors and fitter.
      if (driven) {
        local = *driven;
      } else {
        const auto* fitter = Enabled<ContentSizeFitter>(o);
        local = fitter ? rt->Place(parent, FittedSize(o, *rt, *fitter, parent, parent_space.scale))
                       : rt->Place(parent);
      }
    }
    const glm::vec2 pivot_at = local.Min() + pivot * local.Size();
    const glm::vec3 s3 = o.GetTransform().LocalScale();
    const glm::vec2 s = canvas_root ? glm::vec2(1) : glm::vec2(s3.x, s3.y);
    // Scales about the pivot, which must stay where it is. With pivot 50, scale 2 and an identity
    // parent the offset is 50 - 100 = -50, so 50 maps to 50 and 40 to 30.
    Space space{parent_space.offset + parent_space.scale * (pivot_at - s * pivot_at), parent_space.scale * s};
    const UiRect screen = space.Map(local);
    if (rt) {
      rt->SetLaidOut(screen, space.scale);
      // The local position is an output of layout: the distance between the two pivots in the
      // parent's units. A position set by other code is overwritten on the next pass.
      const glm::vec3 at(pivot_at - parent_pivot, 0);
      if (!canvas_root && o.GetTransform().LocalPosition() != at) o.GetTransform().SetLocalPosition(at);
    }

    // A fresh batch puts this canvas after all of its parent's batch when their sorting orders are
    // equal, even after later siblings. Alpha, blocking and clip are still inherited.
    if (const Canvas* canvas = Enabled<Canvas>(o); canvas && !canvas_root && canvas->OverrideSorting) {
      in.sorting = canvas->SortingOrder;
      in.batch = next_batch_++;
    }
    std::vector<CanvasGroup*> groups;
    o.GetComponents(groups);
    for (const CanvasGroup* g : groups) {
      if (!g->Enabled()) continue;
      // Nested groups multiply, so 0.5 inside 0.5 gives 0.25, and once one group lets raycasts
      // through, nothing below it can block them again.
      in.alpha *= g->Alpha;
      in.blocks = in.blocks && g->BlocksRaycasts;
    }
    if (Graphic* graphic = Enabled<Graphic>(o)) {
      Entry e{in.sorting, in.batch, static_cast<int>(entries_.size()), {}};
      e.drawn.graphic = graphic;
      const float turn = canvas_root ? 0.0f : o.GetTransform().LocalEuler().z;
      e.drawn.place = {screen, space.scale, in.alpha, in.clip, turn, space.Map(pivot_at)};
      e.drawn.raycastable = graphic->RaycastTarget && in.blocks;
      entries_.push_back(std::move(e));
    }
    // Applied after the element's own entry is made, so a mask clips its descendants and not its
    // own graphic.
    if (Enabled<RectMask>(o)) in.clip = Intersect(in.clip, PixelBounds(screen));

    std::vector<UiRect> placed;
    if (const auto* group = Enabled<LayoutGroup>(o)) {
      std::vector<glm::vec2> sizes;
      ChildSizes(o, space.scale, sizes);
      group->Arrange(local, sizes, placed);
    }
    size_t next_placed = 0;
    for (size_t i = 0; i < o.ChildCount(); ++i) {
      Object& child = *o.Child(i);
      if (!child.ActiveInHierarchy()) continue;
      // Without a layout group the list is empty and each child is placed by its own anchors.
      const UiRect* child_driven = next_placed < placed.size() ? &placed[next_placed++] : nullptr;
      Visit(child, local, child_driven, space, pivot_at, in, false);
    }
  }

  glm::vec2 FittedSize(Object& o, const RectTransform& rt, const ContentSizeFitter& fitter,
                       const UiRect& parent, glm::vec2 scale) {
    // The size the anchors alone would give, kept on any axis that is not fitted: anchors 0 to 1
    // in a parent 200 wide with a SizeDelta of -20 make 180.
    glm::vec2 size = (rt.AnchorMax - rt.AnchorMin) * parent.Size() + rt.SizeDelta;
    if (fitter.HorizontalFit == FitMode::kPreferredSize) size.x = Preferred(o, 0, scale).x;
    if (fitter.VerticalFit == FitMode::kPreferredSize) size.y = Preferred(o, size.x, scale).y;
    return size;
  }

  UiPaint paint_;
  std::vector<Entry>& entries_;
  int next_batch_ = 0;
};

}  // namespace

UiDrawing& UiDrawing::Get() {
  static UiDrawing drawing;
  return drawing;
}

const FontSet* UiDrawing::Fonts() {
  if (fonts_) return fonts_;
  if (!own_fonts_tried_) {
    // Set before loading, so the files are read once and not on every frame, even when no font is
    // found. A missing file reaches the loader as empty bytes.
    own_fonts_tried_ = true;
    own_fonts_ = std::make_unique<FontSet>(LoadGameFontSet([](std::string_view file) {
      std::optional<std::string> bytes = Resources::ReadText("fonts/" + std::string(file));
      return bytes ? std::vector<unsigned char>(bytes->begin(), bytes->end()) : std::vector<unsigned char>{};
    }));
  }
  return own_fonts_.get();
}

UiPaint UiDrawing::Paint(Overlay* overlay) {
  return {overlay, Fonts(), &atlas_, &text_, &ImageLibrary::Get()};
}

void UiDrawing::Layout(glm::vec2 screen) {
  screen_ = screen;
  std::vector<Canvas*> roots;
  const World& world = World::Get();
  for (size_t s = 0; s < world.SceneCount(); ++s) {
    Scene* scene = world.SceneAt(s);
    if (!scene->IsLive()) continue;
    for (size_t r = 0; r < scene->RootCount(); ++r) {
      std::vector<Canvas*> canvases;
      scene->Root(r)->GetComponentsInChildren(canvases);
      for (Canvas* canvas : canvases)
        if (canvas->Enabled() && canvas->IsRoot()) roots.push_back(canvas);
    }
  }
  // Cleared before the early return, so raycasts cannot hit graphics of canvases that are gone.
  drawn_.clear();
  if (roots.empty()) return;  // nothing to lay out, and no fonts to load for it
  std::vector<Entry> entries;
  // No overlay is given, as this pass only measures.
  Pass pass(Paint(nullptr), entries);
  for (Canvas* canvas : roots) pass.Root(canvas->GetObject(), *canvas, screen);
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return std::tie(a.sorting, a.batch, a.sequence) < std::tie(b.sorting, b.batch, b.sequence);
  });
  for (Entry& e : entries) drawn_.push_back(std::move(e.drawn));
}

void UiDrawing::Collect(Overlay& overlay) {
  Collect(overlay, glm::vec2(Application::ScreenWidth(), Application::ScreenHeight()));
}

void UiDrawing::Collect(Overlay& overlay, glm::vec2 screen) {
  Layout(screen);
  if (drawn_.empty()) return;
  UiPaint paint = Paint(&overlay);
  // A full atlas starts a new generation; what was laid out before it is laid out again once.
  const std::uint64_t generation = atlas_.Generation();
  // Hidden graphics are passed over here but stay in the list that raycasts read.
  for (const Drawn& d : drawn_)
    if (Graphic* g = d.graphic.Get(); g && !g->Hidden()) g->Prepare(d.place, paint);
  if (atlas_.Generation() != generation)
    for (const Drawn& d : drawn_)
      if (Graphic* g = d.graphic.Get(); g && !g->Hidden()) g->Prepare(d.place, paint);
  // Must follow every Prepare and precede the first Emit, so that the text overlay matches the
  // finished atlas.
  text_.Sync(atlas_);
  for (const Drawn& d : drawn_)
    if (Graphic* g = d.graphic.Get(); g && !g->Hidden()) g->Emit(d.place, paint);
}

// Drops the borrowed font set as well, so the next use loads the game's own unless one is set
// again.
void UiDrawing::Reset() {
  fonts_ = nullptr;
  own_fonts_.reset();
  own_fonts_tried_ = false;
  atlas_.Reset();
  text_ = TextOverlay{};
  drawn_.clear();
  screen_ = {0, 0};
}

}  // namespace engine::ui
