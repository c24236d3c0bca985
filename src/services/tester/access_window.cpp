/*
 * Builds the code prompt and decides what follows from it. Ending the edit and pressing "Enter"
 * both lead to `TryEnter`, which compares the typed text with the target and passes the stored
 * scene name to `OnSuccses`; `Cancel` loads that scene itself.
 */
#include "services/tester/access_window.h"

#include "engine/scene/object.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/world.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "services/ads/ads_manager.h"

namespace engine {

HiddenInformation::AccessWindow::AccessWindow(Object& canvas_rect, std::string target_value,
                                              std::string succses_arg)
    : CanvasConstructor("AccessWindow", canvas_rect),
      targetValue(std::move(target_value)),
      succsesArg(std::move(succses_arg)) {
  constexpr float kSpacing = 10;
  constexpr int kDigits = 4;
  ui::RectTransform& rect = BaseTran();
  // With a zero size delta, these anchors make the window 60% of its parent in both directions.
  rect.AnchorMin = {0.2f, 0.2f};
  rect.AnchorMax = {0.8f, 0.8f};
  rect.SizeDelta = {0, 0};
  auto* group = BaseObject().AddComponent<ui::VerticalLayoutGroup>();
  group->Spacing = kSpacing;
  group->ControlChildWidth = group->ControlChildHeight = true;
  ui::InputField& field = AddInputField(BaseObject());
  field.Content = ui::ContentType::kPin;
  field.CharacterLimit = kDigits;
  // This callback and those of the buttons hold `this`, so the window must outlive the widgets it
  // creates.
  field.end_edit.Add(nullptr, [this](const std::string&) { TryEnter(); });
  passwordInput = Ref<ui::InputField>(&field);
  AddButton(BaseObject(), "Enter", [this] { TryEnter(); });
  AddButton(BaseObject(), "Cancel", [this] { Cancel(); });
}

void HiddenInformation::AccessWindow::TryEnter() {
  const ui::InputField* field = passwordInput.Get();
  if (!field || targetValue.empty() || field->Value != targetValue || !OnSuccses) return;
  // Copied before the canvas is destroyed, so that the call below needs no member of the window.
  const std::function<void(const std::string&)> on_succses = OnSuccses;
  const std::string arg = succsesArg;
  if (destroyWindowOnSuccses) {
    if (Object* canvas = BaseObject().Parent()) World::Get().Destroy(*canvas);
  }
  on_succses(arg);
}

void HiddenInformation::AccessWindow::Cancel() {
  AdsManager::ResetLastInterstitialTime();
  SceneLoading::Get().LoadAsync(succsesArg, SceneLoading::Mode::Replace);
}

}  // namespace engine
