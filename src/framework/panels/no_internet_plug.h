#pragma once
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "framework/services/coroutine_handler.h"

namespace engine {

// Shows its plug object while the device is offline, checking once a second of game time while
// enabled. For content bundles only, it does nothing while the project has them off.
class NoInternetPlug : public Component {
 public:
  Ref<Object> plug;
  bool forAssetBundlesOnly = false;

  void OnEnable() override;
  void OnDisable() override;
  void Refresh();
  bool IsChecking() const { return action_ != 0; }

  template <class D>
  static void Describe(D& d) {
    d.Field("plug", &NoInternetPlug::plug);
    d.Field("forAssetBundlesOnly", &NoInternetPlug::forAssetBundlesOnly);
  }

 private:
  static constexpr float kCheckInterval = 1;  // seconds of game time
  CoroutineHandler::Handle action_ = 0;
};

}  // namespace engine
