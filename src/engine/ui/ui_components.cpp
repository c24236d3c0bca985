/*
 * Fills a component registry with the UI's component types, each paired with the string that
 * stands for it. The caller owns the registry, and nothing is kept here.
 */
#include "engine/ui/ui_components.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"

namespace engine::ui {

// The strings are spelled out rather than taken from the type names, so a class can be renamed
// freely, while changing a string cuts off scene data that uses it. Only the concrete layout
// groups are entered, not the LayoutGroup type the layout pass searches for.
void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Register<RectTransform>("RectTransform");
  registry.Register<Canvas>("Canvas");
  registry.Register<CanvasScaler>("CanvasScaler");
  registry.Register<CanvasGroup>("CanvasGroup");
  registry.Register<Image>("Image");
  registry.Register<Text>("Text");
  registry.Register<RectMask>("RectMask");
  registry.Register<Button>("Button");
  registry.Register<ToggleGroup>("ToggleGroup");
  registry.Register<Toggle>("Toggle");
  registry.Register<InputField>("InputField");
  registry.Register<ScrollRect>("ScrollRect");
  registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  registry.Register<GridLayoutGroup>("GridLayoutGroup");
  registry.Register<ContentSizeFitter>("ContentSizeFitter");
}

}  // namespace engine::ui
