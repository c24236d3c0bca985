/*
 * Forwards a component's name and transform to its owning object, reports enable changes to the
 * world and starts tasks under the component as owner. These paths dereference object_, so the
 * component must be attached first.
 */
#include "engine/scene/component.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return object_->GetTransform(); }

const std::string& Component::Name() const { return object_->Name(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Told after the flag is set, so the world reads the new value.
  World::Get().EnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const { return running_; }

int Component::ClassIndex() const {
  if (class_index_ < 0) {
    static std::mutex guard;
    static std::unordered_map<std::type_index, int> indexes;
    const std::lock_guard<std::mutex> lock(guard);
    // An existing entry is left alone: the first class asked gets 0, the next 1, and another
    // instance of the first gets 0 again. The result is kept in the instance, so later calls skip
    // the lock.
    class_index_ =
        indexes.emplace(std::type_index(typeid(*this)), static_cast<int>(indexes.size())).first->second;
  }
  return class_index_;
}

TaskScheduler::TaskId Component::StartTask(Task task) {
  if (!object_->ActiveInHierarchy() || destroying_) {
    Log::Error(fmt::format("A task cannot start on \"{}\": the object is inactive", object_->Path()));
    return 0;
  }
  return TaskScheduler::Get().Start(this, std::move(task));
}

}  // namespace engine
