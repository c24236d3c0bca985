#pragma once
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace engine {

// A test scene's stand-in for whatever would open a framework panel: at its first frame it opens
// the one named by the stored text "PanelShowcase" (please-wait, no-connection, try-later, update,
// wifi, network, message), so that a script can look at each in any language and size. The
// quit question comes the real way, from the scene's quit menu and the back key.
class PanelShowcase : public Component {
 public:
  void OnStart() override;

 private:
  Task WaitForNetwork();
};

}  // namespace engine
