#pragma once
#include <string>

#include "framework/widgets/pointer_click_base.h"

namespace engine::widgets {

// A tap that opens a web page outside the game; iOS may have its own address.
class OpenURL : public PointerClickBase {
 public:
  std::string URL = "https://example.com/";
  std::string overrideForIOS;

  template <class D>
  static void Describe(D& d) {
    d.Field("URL", &OpenURL::URL);
    d.Field("overrideForIOS", &OpenURL::overrideForIOS);
  }

 protected:
  void Click(PointerEventData& e) override;
};

// A tap that opens the privacy policy, or the terms of use, of this platform from the project
// settings; without an address the control hides itself at its first frame.
class OpenPolicyURL : public PointerClickBase {
 public:
  bool openTermsOfUse = false;

  std::string GetURL() const;
  void OnStart() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("openTermsOfUse", &OpenPolicyURL::openTermsOfUse);
  }

 protected:
  void Click(PointerEventData& e) override;
};

}  // namespace engine::widgets
