/*
 * Destroys its object from a delayed task or on a direct call.
 */
#include "game/effects/dead_time.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

void DeadTime::DeleteObject() { World::Get().Destroy(GetObject()); }

void DeadTime::OnStart() {
  if (AutoDelete) StartTask(DeleteLater());
}

Task DeadTime::DeleteLater() {
  // A zero or negative time skips the wait.
  if (Time > 0) co_await Seconds(Time);
  DeleteObject();
}

}  // namespace engine
