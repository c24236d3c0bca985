#include "framework/ui/framework_components.h"

#include "engine/scene/component_registry.h"
#include "framework/panels/no_internet_plug.h"
#include "framework/ui/canvas_constructor.h"
#include "framework/ui/linker_panels.h"
#include "framework/ui/linker_service_fade.h"

namespace engine {

void RegisterFrameworkComponents(ComponentRegistry& registry) {
  registry.Register<Linker::ServiceFade>("ServiceFade");
  registry.Register<CanvasConstructor::ChangeToggle>("ChangeToggle");
  registry.Register<Linker::WarningPanel>("WarningPanel");
  registry.Register<Linker::ServiceMessage>("ServiceMessage");
  registry.Register<NoInternetPlug>("NoInternetPlug");
}

}  // namespace engine
