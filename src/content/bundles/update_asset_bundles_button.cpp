/*
 * Connects the tap to the ui::Button on the same object, when there is one, and disconnects it on
 * destruction.
 */
#include "content/bundles/update_asset_bundles_button.h"

#include "content/bundles/bundles_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"

namespace engine {

void UpdateAssetBundlesButton::Init() {
  valid_ = true;
  if (auto* button = GetComponent<ui::Button>())
    button->clicked.Add(this, &UpdateAssetBundlesButton::OnClick);
}

void UpdateAssetBundlesButton::OnDestroy() {
  if (auto* button = GetComponent<ui::Button>())
    button->clicked.Remove(this, &UpdateAssetBundlesButton::OnClick);
}

void UpdateAssetBundlesButton::OnClick() {
  if (!valid_) return;
  // Cleared before the call, so a tap that arrives during the reload already returns above.
  valid_ = false;
  BundlesManager::UpdateAndReloadAllBundles();
}

}  // namespace engine
