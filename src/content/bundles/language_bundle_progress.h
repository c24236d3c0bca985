#pragma once
#include "content/bundles/bundle_loading_progress.h"
#include "content/localization/language_choice.h"
#include "engine/core/ref.h"

namespace engine {

class LangButton;

// The language button's load progress: while the bundle of a newly chosen language loads, the
// button's flag is greyed and the progress image fills with the flag of the language to come.
class LanguageBundleProgress : public BundleLoadingProgress {
 public:
  static constexpr Color kWaitingTint{0.5f, 0.5f, 0.5f, 1};

  Ref<LangButton> langButton;  // the language button on the same object, found at creation

  void OnStart() override;
  void OnDestroy() override;
  void OnTargetChanged(Languages::Language target);

  template <class D>
  static void Describe(D& d) {
    BundleLoadingProgress::Describe(d);
  }

 protected:
  void Init() override;
  void OnDone() override;

 private:
  bool listening_ = false;
};

}  // namespace engine
