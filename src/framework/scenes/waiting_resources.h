#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "framework/scenes/loadable.h"

namespace engine {

// The resources that the next scene change waits for, in the order queued (duplicates
// allowed). The list grows between changes and is cleared once a change finds them all done.
class WaitingResources {
 public:
  // Ignored for none or a done resource.
  static void AddLoadable(std::shared_ptr<ILoadable> loadable);
  static void RemoveLoadable(const std::shared_ptr<ILoadable>& loadable);
  // Disposes and removes every queued resource with this identifier; a failing disposal is logged.
  static void RemoveLoadable(std::string_view identifier);
  template <class T>
  static std::shared_ptr<T> FindLoadable() {
    for (const auto& l : List())
      if (auto t = std::dynamic_pointer_cast<T>(l)) return t;
    return nullptr;
  }
  // True when a queued resource is not done; otherwise the list is cleared.
  static bool IsResourcesAreWaiting();
  static std::vector<std::shared_ptr<ILoadable>>& List();
};

}  // namespace engine
