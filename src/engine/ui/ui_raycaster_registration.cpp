#include "engine/input/pointer_dispatch.h"
#include "engine/ui/ui_raycaster.h"

namespace engine::ui {

// Kept apart from the raycaster itself so that code which only raycasts does not need the dispatch.
int RegisterUiRaycaster() { return PointerDispatch::Get().AddRaycaster(kUiRaycasterPriority, &RaycastUi); }

}  // namespace engine::ui
