/*
 * Polls the bundle's progress each update and touches the widgets only when the value has changed,
 * which also keeps OnDone from being scheduled again while progress stays at 1.
 */
#include "content/bundles/bundle_loading_progress.h"

#include <cmath>

#include <fmt/format.h>

#include "content/bundles/bundles_manager.h"
#include "framework/services/next_frame_call.h"

namespace engine {

void BundleLoadingProgress::Init() { managed_bundle_ = BundlesManager::GetBundle(bundle); }

void BundleLoadingProgress::OnUpdate() {
  if (!managed_bundle_) return;
  const float p = managed_bundle_->progress();
  if (p == last_value_) return;
  if (progress) progress->FillAmount = p;
  // Rounded down, so 0.999 reads "99%".
  if (percent) percent->Value = p == 1 ? " " : fmt::format("{}%", static_cast<int>(std::floor(p * 100)));
  if (p == 1) {
    // The component may be gone by the next frame, so the reference is tested before use.
    Ref<BundleLoadingProgress> self(this);
    NextFrameCall::Add([self] {
      if (self) self->OnDone();
    });
  }
  last_value_ = p;
}

}  // namespace engine
