#pragma once
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "framework/core/action.h"
#include "framework/services/agent_object.h"
#include "framework/services/coroutine_handler.h"
#include "framework/ui/fade_callback_receiver.h"

namespace engine {

// The full-screen curtain that hides every scene change: made from the template "FadeScreen"
// as the first child of the service canvas, so that panels lie above it. It fades its opacity
// in real time (on through a pause), takes a colour for a fade, shows the template's children
// as loading indicators, and tells its receivers when the screen begins to get dark and when it
// is clear again. One fade runs at a time: a new one interrupts the old one, whose callback
// runs at once. The curtain is inactive while clear. Without the template the receivers and
// the callback are still served at once.
class ServiceFade : public AgentObject<ServiceFade> {
 public:
  using Handle = CoroutineHandler::Handle;
  static constexpr const char* kPrefabPath = "FadeScreen";

  // A transparent black colour means the template's own colour; 0 when the fade has already
  // ended inside the call.
  static Handle FadeScreen(float target_alpha, float duration, Action callback,
                           Color background_color = Color::Clear());
  // Stops a running fade and sets the opacity at once; the curtain's activity and the
  // receivers are left alone.
  static void SetAlpha(float target_alpha);
  static void SceneTransition(bool open, Action callback, float fade_time) {
    FadeScreen(open ? 0.f : 1.f, fade_time, std::move(callback));
  }
  static bool IsFading();

  // Each receiver once, in order.
  static void AddReceiver(IFadeCallbackReceiver* receiver);
  static void RemoveReceiver(IFadeCallbackReceiver* receiver);
  template <class T>
  static void RemoveReceiver() {
    std::erase_if(Receivers(), [](const Ref<IFadeCallbackReceiver>& r) { return dynamic_cast<T*>(r.Get()); });
  }
  template <class T>
  static T* FindReceiver() {
    for (const auto& r : Receivers())
      if (T* t = dynamic_cast<T*>(r.Get())) return t;
    return nullptr;
  }
  static void ShowLoadingUI();
  static void HideLoadingUI();
  static void CallEventBeganToGetDark();
  static void CallEventBecameFullyVisible();

 protected:
  // The curtain's surface, which the scene-facing subclass keeps in its canvas group (opacity,
  // 0 clear to 1 opaque) and its graphic (colour).
  virtual float Opacity() const = 0;
  virtual void SetOpacity(float alpha) = 0;
  virtual Color SurfaceColor() const = 0;
  virtual void SetSurfaceColor(Color color) = 0;

 private:
  struct Job;
  struct FadeState;
  static FadeState& State();
  static std::vector<Ref<IFadeCallbackReceiver>>& Receivers();
  static std::shared_ptr<Job>& Running();
  static void Interrupt();
  static Task Run(std::shared_ptr<Job> job);
  void OnAgentCreate() override;

  std::vector<Ref<Object>> children_;
  Color default_color_;
};

}  // namespace engine
