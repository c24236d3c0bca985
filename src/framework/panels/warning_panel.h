#pragma once
#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/core/action.h"
#include "framework/services/agent_object.h"
#include "framework/ui/ordered_view.h"

namespace engine {

// The one modal message of the framework: a panel from the template "WarningPanel" on the
// service canvas, filled by chained calls and closed by its "Hide" animation and, half a second
// of real time later, its destruction. Each Show makes a new panel, which becomes the current
// one; older ones stay until they close. Without the template a panel is an inert stand-in on
// the service container, whose setters do nothing.
class WarningPanel : public AgentObject<WarningPanel>, public IOrderedView, public PointerClickHandler {
 public:
  static constexpr const char* kPrefabPath = "WarningPanel";
  static constexpr float kDestroyDelay = 0.5f;  // real seconds between "Hide" and destruction

  // Above the fade the panel covers the curtain and never takes part in the ordered views.
  static WarningPanel& Show(bool layer_above_fade, bool is_ordered_view);
  static WarningPanel& Show(std::string_view message, bool layer_above_fade, bool is_ordered_view);
  static WarningPanel& ShowUpdateApplication();
  // A current panel is returned unchanged.
  static WarningPanel& ShowWarningTryLater(bool layer_above_fade, bool is_ordered_view);
  static WarningPanel& ShowPleaseWait(bool layer_above_fade, bool external_link);
  static WarningPanel& ShowNoConnection(bool layer_above_fade, bool is_ordered_view);
  static void Hide();
  static bool IsShown() { return Agent() != nullptr; }
  static WarningPanel* Current() { return Agent(); }

  WarningPanel& SetMessage(std::string_view message);
  WarningPanel& SetTitle(std::string_view title);
  // An empty label hides the check box; the state is set before on_toggle listens.
  WarningPanel& SetToggle(std::string_view toggle_message, std::function<void(bool)> on_toggle,
                          bool def_value);
  WarningPanel& OnAccept(Action on_accept, bool close_on_accept);
  WarningPanel& OnCancel(Action on_cancel, bool close_on_cancel);
  WarningPanel& OnFadeClick(Action on_fade_click, bool close_on_click);
  // A tap on the picture counts as accept.
  WarningPanel& SetImage(std::string_view sprite, bool is_blinking);
  WarningPanel& SetEndlessProgress(bool with_rotation);
  WarningPanel& SetProgress(float percent);  // 0 to 1
  WarningPanel& HideProgressIndicator();
  bool TryGetToggleValue(bool& value) const;
  // Acts once; a closing panel ignores every later call.
  void HideMessage();
  WarningPanel& HideMessage(float delay);  // real seconds

  // The ordered views' notice: hidden while another view lies above it.
  void OnVisibilityChanged(bool param) override;
  void OnPointerClick(PointerEventData& e) override;
  void OnUpdate() override;

  bool IsEmptyPrefab() const { return is_empty_prefab_; }
  bool IsDisposed() const { return disposed_; }
  bool EndlessProcessEnabled() const { return endless_process_enabled_; }

  template <class D>
  static void Describe(D& d) {
    d.Field("animator", &WarningPanel::animator_);
    d.Field("panel", &WarningPanel::panel_);
    d.Field("tigle_text", &WarningPanel::tigle_text_);
    d.Field("warning_text", &WarningPanel::warning_text_);
    d.Field("toggle", &WarningPanel::toggle_);
    d.Field("toggle_text", &WarningPanel::toggle_text_);
    d.Field("image", &WarningPanel::image_);
    d.Field("process_indicator", &WarningPanel::process_indicator_);
    d.Field("accept_button", &WarningPanel::accept_button_);
    d.Field("cancel_button", &WarningPanel::cancel_button_);
  }

 protected:
  WarningPanel() = default;

 private:
  class Inert;
  void OnAgentCreate() override;
  void Trigger(std::string_view name);
  void OnImageClick();
  void OnAcceptUpdate();
  void StartEndlessIndicator();
  void StopEndlessIndicator();
  void SetEndlessImageBlinking();
  Task EndlessIndicatorAction();
  void DestroyClosed();
  void OnImageTapped(PointerEventData& e);

  Ref<Animator> animator_;
  Ref<ui::RectTransform> panel_;
  Ref<ui::Text> tigle_text_;
  Ref<ui::Text> warning_text_;
  Ref<ui::Toggle> toggle_;
  Ref<ui::Text> toggle_text_;
  Ref<ui::Image> image_;
  Ref<ui::Image> process_indicator_;
  Ref<ui::Button> accept_button_;
  Ref<ui::Button> cancel_button_;
  Event<> click_on_fade_;
  bool is_empty_prefab_ = false;
  bool endless_process_enabled_ = false;
  float close_delay_ = -20;  // seconds; -10 and below: no countdown
  bool disposed_ = false;
};

}  // namespace engine
