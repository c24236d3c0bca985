#pragma once
#include <string>

#include "services/ads/base_banner_lifecycle.h"

namespace engine {

// The lifecycle of the mediation's small banner, visible on every scene.
class SmallBannerAdLifecycle : public BaseBannerLifecycle {
 public:
  void InternalShow() override;
  void InternalHide() override;
  bool IsInternalEnabled() override;
  bool IsVisibleOnScene(const std::string&) const override { return true; }
};

}  // namespace engine
