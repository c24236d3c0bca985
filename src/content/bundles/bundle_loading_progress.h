#pragma once
#include <memory>

#include "content/bundles/bundle_behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

class ManagedBundle;

// A bar and a percentage that follow one bundle's load: the image's fill is the progress, the
// text its whole percent, and a single blank once the load is complete.
class BundleLoadingProgress : public BundleBehaviour {
 public:
  int bundle = 0;  // index into the bundle settings' bundles
  Ref<ui::Image> progress;
  Ref<ui::Text> percent;

  void OnUpdate() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("bundle", &BundleLoadingProgress::bundle);
    d.Field("progress", &BundleLoadingProgress::progress);
    d.Field("percent", &BundleLoadingProgress::percent);
  }

 protected:
  void Init() override;
  // Called on the frame after the load reached its end.
  virtual void OnDone() {}
  // A new load is awaited: the next frame reports the progress whatever it is, so that a load that
  // ends before that frame still counts as ended, though the value reads as before.
  void AwaitNewLoad() { last_value_ = -1; }

 private:
  std::shared_ptr<ManagedBundle> managed_bundle_;
  float last_value_ = 0;
};

}  // namespace engine
