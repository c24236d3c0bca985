#include "engine/scene/component.h"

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
  World::Get().EnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const { return running_; }

TaskScheduler::TaskId Component::StartTask(Task task) {
  if (!object_->ActiveInHierarchy() || destroying_) {
    Log::Error(fmt::format("A task cannot start on \"{}\": the object is inactive", object_->Path()));
    return 0;
  }
  return TaskScheduler::Get().Start(this, std::move(task));
}

}  // namespace engine
