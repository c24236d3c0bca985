/*
 * Keeps one process-wide list of resources for a scene change to wait on. Entries leave it through
 * removal by identifier, which disposes them, or all together when IsResourcesAreWaiting finds
 * none pending.
 */
#include "framework/scenes/waiting_resources.h"

#include "engine/engine.h"
#include "framework/core/catched_exception.h"

namespace engine {

std::vector<std::shared_ptr<ILoadable>>& WaitingResources::List() {
  static std::vector<std::shared_ptr<ILoadable>> list;
  // Being static, this registers the reset once, on the first call.
  static const bool registered = (AddProcessReset([] { List().clear(); }), true);
  (void)registered;
  return list;
}

void WaitingResources::AddLoadable(std::shared_ptr<ILoadable> loadable) {
  if (!loadable || loadable->IsDone()) return;
  List().push_back(std::move(loadable));
}

void WaitingResources::RemoveLoadable(const std::shared_ptr<ILoadable>& loadable) {
  if (!loadable || loadable->IsDone()) return;
  // Removal goes by identifier, so other queued resources sharing it are disposed too.
  RemoveLoadable(loadable->Identifier());
}

void WaitingResources::RemoveLoadable(std::string_view identifier) {
  if (identifier.empty()) return;
  // Taken out first: a disposal may queue or remove resources itself.
  std::vector<std::shared_ptr<ILoadable>> removed;
  std::erase_if(List(), [&](const std::shared_ptr<ILoadable>& l) {
    if (l->Identifier() != identifier) return false;
    removed.push_back(l);
    return true;
  });
  for (const auto& l : removed) {
    // Caught per resource, so one failing disposal does not keep the rest from being disposed.
    try {
      l->Dispose();
    } catch (...) {
      Utils::LogException(std::current_exception(), "SceneLoader ► Loadable");
    }
  }
}

bool WaitingResources::IsResourcesAreWaiting() {
  for (const auto& l : List())
    if (!l->IsDone()) return true;
  // Done entries stay listed while another is pending.
  List().clear();
  return false;
}

}  // namespace engine
