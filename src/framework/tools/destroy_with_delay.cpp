/*
 * Schedules the object's destruction through a Ref that is looked up only after the wait, so an
 * object already gone is skipped.
 */
#include "framework/tools/destroy_with_delay.h"

#include "engine/scene/world.h"
#include "framework/services/coroutine_handler.h"

namespace engine {

void DestroyWithDelay::StartCountdown() {
  Ref<Object> target(&GetObject());
  CoroutineHandler::Start(CoroutineHandler::WaitThenCall(seconds, [target] {
    if (Object* o = target.Get()) World::Get().Destroy(*o);
  }));
}

}  // namespace engine
