#pragma once
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "framework/services/agent_object.h"
#include "framework/services/coroutine_handler.h"

namespace engine {

// A one-line notice above the fade curtain (the scene loader's download message), from the
// template "ServiceMessage": made once, then shown and hidden. Without the template it is an
// inert stand-in that shows nothing.
class ServiceMessage : public AgentObject<ServiceMessage> {
 public:
  static constexpr const char* kPrefabPath = "ServiceMessage";

  // A duration above 0 hides it after that many seconds of game time.
  static ServiceMessage& Show(std::string_view message, float duration);
  static void Hide(float delay);

  // The nine-point anchor becomes the message rectangle's pivot and anchors.
  ServiceMessage& SetPosition(ui::TextAnchor anchor);
  ServiceMessage& SetAlligment(ui::TextAnchor anchor);
  ServiceMessage& SetMessage(std::string_view message);

  bool IsEmptyPrefab() const { return is_empty_prefab_; }

  template <class D>
  static void Describe(D& d) {
    d.Field("message", &ServiceMessage::message_);
  }

 protected:
  ServiceMessage() = default;

 private:
  class Inert;
  void HideNow();
  void CancelHide();
  void HideAfter(float delay);

  Ref<ui::Text> message_;
  bool is_empty_prefab_ = false;
  CoroutineHandler::Handle pending_hide_ = 0;
};

}  // namespace engine
