#include "framework/services/service_object_destroy.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/services/delayed_call_handler.h"
#include "framework/services/service_container.h"

namespace engine {

void DestroyServiceObject(Object& object, float delay) {
  if (&object == &ServiceContainer::GameObject()) {
    Log::Error("It is impossible to destroy a service container!");
    return;
  }
  if (delay <= 0) {
    World::Get().Destroy(object);
    return;
  }
  Ref<Object> target(&object);
  DelayedCallHandler::DelayedCallScaled(
      [target] {
        if (Object* o = target.Get()) World::Get().Destroy(*o);
      },
      delay);
}

void DestroyServiceObject(Component& component, float delay) {
  if (delay <= 0) {
    World::Get().Destroy(component);
    return;
  }
  Ref<Component> target(&component);
  DelayedCallHandler::DelayedCallScaled(
      [target] {
        if (Component* c = target.Get()) World::Get().Destroy(*c);
      },
      delay);
}

}  // namespace engine
