/*
 * Looks a name up in one process-wide table of makers and returns a fresh behaviour owned by the
 * caller.
 */
#include "engine/animation/state_behaviour.h"

namespace engine {

StateBehaviours& StateBehaviours::Get() {
  static StateBehaviours behaviours;
  return behaviours;
}

std::unique_ptr<StateBehaviour> StateBehaviours::Make(std::string_view name) const {
  auto it = makers_.find(std::string(name));
  return it == makers_.end() ? nullptr : it->second();
}

}  // namespace engine
