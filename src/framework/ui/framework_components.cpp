/*
 * Fills the component registry with pairs of a string key and a C++ class, so that objects
 * described in data can get their components by name. It is one flat function with no state of its
 * own, and it has to run before any scene or template that uses these names is loaded. A class can
 * be renamed freely in code, but its key must go on matching the stored data. A new framework
 * component that data should be able to name needs a line here.
 */
#include "framework/ui/framework_components.h"

#include "engine/scene/component_registry.h"
#include "framework/layout/alignment.h"
#include "framework/layout/safe_area_alignment.h"
#include "framework/layout/safe_area_container.h"
#include "framework/layout/smart_aspect_ratio.h"
#include "framework/panels/no_internet_plug.h"
#include "framework/tools/destroy_with_delay.h"
#include "framework/tools/obsoleted_prefab_component.h"
#include "framework/ui/canvas_constructor.h"
#include "framework/ui/linker_panels.h"
#include "framework/ui/linker_service_fade.h"
#include "framework/widgets/endless_rotation.h"
#include "framework/widgets/external_links.h"
#include "framework/widgets/go_to_scene_button.h"
#include "framework/widgets/loading_progress.h"
#include "framework/widgets/open_url.h"
#include "framework/widgets/ordered_scene_object.h"
#include "framework/widgets/pause_buttons.h"
#include "framework/widgets/pointer_click_base.h"
#include "framework/widgets/quality_settings_menu.h"
#include "framework/widgets/switch_back_to_scene.h"

namespace engine {

void RegisterFrameworkComponents(ComponentRegistry& registry) {
  // The Linker class is registered because it supplies the opacity and colour accessors, through
  // the object's canvas group and graphic.
  registry.Register<Linker::ServiceFade>("ServiceFade");
  // Nested in CanvasConstructor, whose AddToggle attaches it directly from code; the entry here
  // makes it available by name as well.
  registry.Register<CanvasConstructor::ChangeToggle>("ChangeToggle");
  // Screen layout
  registry.Register<Linker::Alignment>("Alignment");
  registry.Register<Linker::SmartAspectRatio>("SmartAspectRatio");
  registry.Register<SafeAreaContainer>("SafeAreaContainer");
  registry.Register<SafeAreaAlignment>("SafeAreaAlignment");
  // Small widgets
  registry.Register<Linker::PointerClickHandler>("PointerClickHandler");
  registry.Register<widgets::GoToSceneButton>("GoToSceneButton");
  registry.Register<widgets::OpenURL>("OpenURL");
  registry.Register<widgets::OpenPolicyURL>("OpenPolicyURL");
  registry.Register<widgets::EndlessRotation>("EndlessRotation");
  registry.Register<widgets::LoadingIndicator>("LoadingIndicator");
  registry.Register<widgets::LoadingPercent>("LoadingPercent");
  registry.Register<widgets::LoadingProgressRect>("LoadingProgressRect");
  registry.Register<widgets::QualitySettingsMenu>("QualitySettingsMenu");
  registry.Register<widgets::PauseButton>("PauseButton");
  registry.Register<widgets::PauseToggleButton>("PauseToggleButton");
  registry.Register<widgets::SwitchBackToScene>("SwitchBackToScene");
  registry.Register<widgets::ExternalLinkComponent>("ExternalLinkComponent");
  registry.Register<widgets::OrderedSceneObject>("OrderedSceneObject");
  // Developer tools
  registry.Register<DestroyWithDelay>("DestroyWithDelay");
  registry.Register<ObsoletedPrefabComponent>("ObsoletedPrefabComponent");
  // Panels
  registry.Register<Linker::WarningPanel>("WarningPanel");
  // The Linker version is the concrete one: the base class is abstract and couldn't be
  // instantiated from data. The same holds for WarningPanel above.
  registry.Register<Linker::ServiceMessage>("ServiceMessage");
  registry.Register<NoInternetPlug>("NoInternetPlug");
  registry.Register<Linker::DialoguePanel>("DialoguePanel");
  // This class derives from DialoguePanel, so an object with this key behaves as a plain dialogue
  // panel.
  registry.Register<Linker::SettingsPanel>("SettingsPanel");
  registry.Register<Linker::PausePanel>("PausePanel");
  registry.Register<Linker::QuitMenu>("QuitMenu");
  registry.Register<Linker::CanvasBlocker>("CanvasBlocker");
}

}  // namespace engine
