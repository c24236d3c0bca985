#pragma once
#include "content/bundles/bundle_behaviour.h"

namespace engine {

// A button that refreshes the manifest and reloads every bundle once; later taps do nothing.
class UpdateAssetBundlesButton : public BundleBehaviour {
 public:
  void OnDestroy() override;
  // The tap; also reachable by name from scene data.
  void OnClick();
  bool Valid() const { return valid_; }

  template <class D>
  static void Describe(D& d) {
    d.Method("OnClick", &UpdateAssetBundlesButton::OnClick);
  }

 protected:
  void Init() override;

 private:
  bool valid_ = false;
};

}  // namespace engine
