#include "framework/ui/ordered_views_manager.h"

#include <algorithm>
#include <list>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/tracked.h"
#include "engine/engine.h"
#include "framework/ads/ads_interop.h"
#include "framework/core/catched_exception.h"
#include "framework/core/type_name.h"

namespace engine {
namespace {

// Nodes run from the bottom (front) to the top (back), ascending by order. A removed node only
// leaves the list once no walk is under way, so a walk can always go on from the node it noted.
struct Node {
  IOrderedView* view = nullptr;
  int32_t order = 0;
  bool removed = false;
  // A view that is also Tracked is checked for life before it is told anything.
  bool tracked = false;
  uint32_t index = 0, generation = 0;

  bool Live() const { return !removed && (!tracked || Tracked::Resolve(index, generation)); }
};
using Iterator = std::list<Node>::iterator;

struct ViewsState {
  std::list<Node> nodes;
  bool global_visible = true;
  int walking = 0;
  bool subscribed = false;
};

void FullscreenAdVisibilityChanged(bool visible) { OrderedViewsManager::SetVisibility(!visible); }

ViewsState& Storage() {
  static ViewsState state;
  static const bool registered = (AddProcessReset([] { Storage() = ViewsState{}; }), true);
  (void)registered;
  return state;
}

// The ad flags are asked only once a view is about: they read the stored settings.
ViewsState& State() {
  ViewsState& state = Storage();
  if (!state.subscribed) {
    state.subscribed = true;
    AdsInterop::OnFullscreenAdVisibilityChanged().Add(&FullscreenAdVisibilityChanged);
  }
  return state;
}

Node MakeNode(IOrderedView* view, int32_t order) {
  Node node{view, order};
  if (const auto* tracked = dynamic_cast<const Tracked*>(view)) {
    node.tracked = true;
    node.index = tracked->HandleIndex();
    node.generation = tracked->HandleGeneration();
  }
  return node;
}

Iterator End() { return State().nodes.end(); }

Iterator Top() {
  auto& nodes = State().nodes;
  for (auto it = nodes.end(); it != nodes.begin();)
    if ((--it)->Live()) return it;
  return nodes.end();
}

// The next live node below, or End() past the bottom.
Iterator Below(Iterator it) {
  auto& nodes = State().nodes;
  while (it != nodes.begin())
    if ((--it)->Live()) return it;
  return nodes.end();
}

void Sweep() {
  ViewsState& s = State();
  if (s.walking == 0) s.nodes.remove_if([](const Node& n) { return !n.Live(); });
}

void DeleteNode(Iterator it, bool refresh) {
  const bool was_top = it == Top();
  it->removed = true;
  // The only node gone: the stack is empty and nobody is told.
  if (was_top && refresh && Top() != End()) OrderedViewsManager::Refresh(true);
  Sweep();
}

// False, with the node dropped, when the view threw.
bool TryVisibilityChange(Iterator it, bool visible) {
  ViewsState& s = State();
  ++s.walking;
  bool ok = true;
  try {
    it->view->OnVisibilityChanged(visible);
  } catch (...) {
    Utils::LogException(std::current_exception(), "Ordered View");
    ok = false;
  }
  --s.walking;
  if (!ok && it->Live()) DeleteNode(it, true);
  return ok;
}

}  // namespace

bool OrderedViewsManager::GlobalVisible() { return State().global_visible; }

void OrderedViewsManager::AddView(IOrderedView* view, int32_t order) {
  if (!view) {
    Log::Error("Ordered Views: You trying add is NULL");
    return;
  }
  ViewsState& s = State();
  Iterator top = Top();
  if (top == End()) {
    s.nodes.push_back(MakeNode(view, order == kOnTop ? 1 : order));
    Refresh(false);
    return;
  }
  const int32_t top_order = top->order;
  int32_t effective = order;
  if (order == -1) effective = 1;
  if (order == kOnTop)
    effective = top_order == std::numeric_limits<int32_t>::max() ? top_order : top_order + 1;
  Iterator anchor = End();
  for (Iterator it = top; it != End(); it = Below(it)) {
    if (it->view == view) {
      if (it->order == effective || (order == kOnTop && it->order == top_order)) return;
      DeleteNode(it, true);
      AddView(view, order);
      return;
    }
    if (anchor == End() && it->order <= effective) anchor = it;
  }
  const Iterator added =
      s.nodes.insert(anchor == End() ? s.nodes.begin() : std::next(anchor), MakeNode(view, effective));
  if (added == Top()) {
    Refresh(true);
    return;
  }
  const Iterator now_top = Top();
  Log::Info(fmt::format(
      "Ordered Views: You added new View with low order and call hide. Your order: {} < top order: {} of {}",
      effective, now_top->order, FullTypeName(typeid(*now_top->view))));
  TryVisibilityChange(added, false);
}

void OrderedViewsManager::RemoveView(IOrderedView* view) {
  if (!view) {
    Log::Error("Ordered Views: You trying remove is NULL view");
    return;
  }
  for (Iterator it = Top(); it != End(); it = Below(it)) {
    if (it->view == view) {
      DeleteNode(it, true);
      return;
    }
  }
}

void OrderedViewsManager::SetVisibility(bool visible) {
  ViewsState& s = State();
  if (s.global_visible == visible) return;
  s.global_visible = visible;
  Refresh(false);
}

void OrderedViewsManager::Refresh(bool simple) {
  ViewsState& s = State();
  const Iterator top = Top();
  if (top == End()) return;
  const int32_t top_order = top->order;
  // 0 counts as not set, so an order of 0 lets the walk reach one order further.
  int32_t marker = 0;
  ++s.walking;
  for (Iterator it = top; it != End();) {
    const bool visible = s.global_visible && it->order == top_order;
    if (simple && s.global_visible && !visible) {
      if (marker != 0 && marker != it->order) break;
      marker = it->order;
    }
    Iterator next = Below(it);
    if (!TryVisibilityChange(it, visible)) break;
    // The view may have removed the node below it meanwhile.
    if (next != End() && !next->Live()) next = Below(next);
    it = next;
  }
  --s.walking;
  Sweep();
}

bool OrderedViewsManager::Contains(const IOrderedView* view) {
  const auto& nodes = State().nodes;
  return std::any_of(nodes.begin(), nodes.end(), [&](const Node& n) { return n.Live() && n.view == view; });
}

int32_t OrderedViewsManager::OrderOf(const IOrderedView* view) {
  for (Iterator it = Top(); it != End(); it = Below(it))
    if (it->view == view) return it->order;
  return 0;
}

}  // namespace engine
