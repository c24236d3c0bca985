/*
 * Keeps one heap-allocated wrapper for each registered link and hands its address to the ordered
 * views, which report visibility back through it. A link is looked up by its pointer, so adding it
 * again reuses its wrapper. The list is emptied by a process reset.
 */
#include "framework/widgets/external_links.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/ui/ordered_views_manager.h"

namespace engine::widgets {
namespace {

using Wrapper = ExternalLinksManager::ExternalLinkOrderedView;

std::vector<std::unique_ptr<Wrapper>>& Wrappers() {
  static std::vector<std::unique_ptr<Wrapper>> wrappers;
  static const bool registered = (AddProcessReset([] { Wrappers().clear(); }), true);
  (void)registered;
  return wrappers;
}

std::vector<std::unique_ptr<Wrapper>>::iterator Find(const IExternalLinkView* view) {
  auto& wrappers = Wrappers();
  return std::find_if(wrappers.begin(), wrappers.end(), [view](const auto& w) { return w->view == view; });
}

}  // namespace

void ExternalLinksManager::AddLink(IExternalLinkView* view) {
  if (!view) {
    Log::Error(std::string(kTag) + "You trying add is NULL");
    return;
  }
  auto found = Find(view);
  if (found == Wrappers().end()) {
    Wrappers().push_back(std::make_unique<Wrapper>(view));
    // push_back may move the vector's storage, which makes the earlier iterator invalid, so it is
    // taken again from the end.
    found = Wrappers().end() - 1;
  }
  OrderedViewsManager::AddView(
      found->get(), view->IsStatic() ? OrderedViewsManager::kStaticLinkOrder : OrderedViewsManager::kOnTop);
}

void ExternalLinksManager::DeleteLink(IExternalLinkView* view) {
  if (!view) {
    Log::Error(std::string(kTag) + "You trying delete is NULL");
    return;
  }
  const auto found = Find(view);
  if (found == Wrappers().end()) return;
  // Ownership leaves the list before the erase, which keeps the wrapper alive until RemoveView has
  // finished with its address.
  std::unique_ptr<Wrapper> wrapper = std::move(*found);
  Wrappers().erase(found);
  OrderedViewsManager::RemoveView(wrapper.get());
}

bool ExternalLinksManager::Contains(const IExternalLinkView* view) { return Find(view) != Wrappers().end(); }

void ExternalLinkComponent::Show(bool param) {
  if (param)
    OnExternalLinkShow.Invoke();
  else
    OnExternalLinkHide.Invoke();
}

}  // namespace engine::widgets
