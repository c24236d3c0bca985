/*
 * Ties a button's behaviour to its object at creation, routing clicks through Clicked to the
 * subclass's OnButtonClick.
 */
#include "framework/widgets/button_click_handler.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/widgets/control_setup.h"

namespace engine::widgets {

void ButtonClickHandler::OnCreate() {
  rectTransform = GetComponent<ui::RectTransform>();
  button = GetComponent<ui::Button>();
  if (button)
    button->clicked.Add(this, &ButtonClickHandler::Clicked);
  else
    Log::Error(fmt::format("ButtonClickHandler: no button on {}", GetObject().Name()));
  // Runs even when no button was found, so the animator and the pivot are still set up.
  PrepareControl(GetObject(), rectTransform.Get(), center_pivot);
}

}  // namespace engine::widgets
