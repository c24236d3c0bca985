#pragma once
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "framework/core/safe_event.h"

namespace engine::rate_me {

// The rate-me dialogue's close button; with nobody listening it leaves for the first scene.
class CloseButton : public Component {
 public:
  static SafeEvent<>& OnClose();

  void OnCreate() override;
  void Click();

  template <class D>
  static void Describe(D&) {}
};

}  // namespace engine::rate_me
