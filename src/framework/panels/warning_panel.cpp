#include "framework/panels/warning_panel.h"

#include <cmath>
#include <stdexcept>

#include "engine/application.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/tasks/task.h"
#include "framework/core/catched_exception.h"
#include "framework/panels/framework_texts.h"
#include "framework/services/delayed_call_handler.h"
#include "framework/services/service_container.h"
#include "framework/settings/const_settings.h"
#include "framework/settings/framework_language.h"
#include "framework/ui/ordered_views_manager.h"
#include "framework/utility/target_platform.h"
#include "framework/widgets/do_smooth_instruction.h"
#include "framework/widgets/endless_rotation.h"
#include "framework/widgets/pointer_click_base.h"
#include "platform/platform.h"

namespace engine {

// The stand-in made when the template is missing: nothing to show, but it can be asked.
class WarningPanel::Inert final : public WarningPanel {};

namespace {

constexpr float kNoCountdown = -10;    // close_delay at or below: nothing counts down
constexpr float kIndicatorPeriod = 2;  // seconds of real time for the fill to go and come back
constexpr float kFillTurn = 0.01f;     // a fill this close to empty or full turns the indicator
constexpr const char* kNoConnectionSprite = "ui/Nointernet.png";  // the built-in "Nointernet"

// Takes null, so a part the template leaves unassigned is simply skipped.
void Activate(const Component* part, bool on) {
  if (part) part->GetObject().SetActive(on);
}

}  // namespace

WarningPanel& WarningPanel::Show(bool layer_above_fade, bool is_ordered_view) {
  // The present agent is forgotten first, so that a fresh panel is made instead of the open one
  // being filled again.
  ForgetAgent();
  if (!CheckUIAgent(kPrefabPath, !layer_above_fade)) {
    Inert* inert = ServiceContainer::AddComponent<Inert>();
    inert->is_empty_prefab_ = true;
  }
  WarningPanel& panel = *Agent();
  // The stand-in never joins the views: hiding it would switch off the service container.
  if (is_ordered_view && !layer_above_fade && !panel.is_empty_prefab_) OrderedViewsManager::AddView(&panel);
  panel.Trigger("Show");
  return panel;
}

WarningPanel& WarningPanel::Show(std::string_view message, bool layer_above_fade, bool is_ordered_view) {
  return Show(layer_above_fade, is_ordered_view).SetMessage(message);
}

WarningPanel& WarningPanel::ShowUpdateApplication() {
  const LanguageNumber language = FrameworkLanguage::Current();
  WarningPanel& panel = Show(FrameworkTexts::UpdateMessage(language), true, false);
  panel.SetTitle(FrameworkTexts::UpdateTitle(language));
  // Accepting does not close by itself, because OnAcceptUpdate decides: on Android it opens the
  // market page and leaves the panel up, elsewhere it hides the panel.
  if (!panel.is_empty_prefab_) panel.OnAccept(Action::Of(&panel, &WarningPanel::OnAcceptUpdate), false);
  return panel;
}

WarningPanel& WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool is_ordered_view) {
  // Any current panel is kept, even one with another message, so repeated calls do not stack
  // panels. The arguments count only when there is none.
  if (WarningPanel* current = Agent()) return *current;
  return Show(FrameworkTexts::TryLater(FrameworkLanguage::Current()), layer_above_fade, is_ordered_view);
}

// The second argument is handed on as Show's is_ordered_view: it decides whether the panel joins
// the ordered views, and that only below the fade.
WarningPanel& WarningPanel::ShowPleaseWait(bool layer_above_fade, bool external_link) {
  return Show(FrameworkTexts::PleaseWait(FrameworkLanguage::Current()), layer_above_fade, external_link)
      .SetEndlessProgress(true)
      .OnFadeClick(nullptr, true);
}

WarningPanel& WarningPanel::ShowNoConnection(bool layer_above_fade, bool is_ordered_view) {
  return Show(layer_above_fade, is_ordered_view).SetImage(kNoConnectionSprite, true);
}

void WarningPanel::Hide() {
  if (WarningPanel* current = Agent()) current->HideMessage();
}

// Switches the optional parts off, to be turned on by their setters. A new optional part needs a
// line here, or it would show in messages that never set it.
void WarningPanel::OnAgentCreate() {
  Activate(tigle_text_.Get(), false);
  Activate(warning_text_.Get(), false);
  Activate(toggle_.Get(), false);
  Activate(image_.Get(), false);
  Activate(process_indicator_.Get(), false);
  Activate(accept_button_.Get(), false);
  Activate(cancel_button_.Get(), false);
}

void WarningPanel::Trigger(std::string_view name) {
  if (Animator* animator = animator_.Get()) animator->SetTrigger(name);
}

WarningPanel& WarningPanel::SetMessage(std::string_view message) {
  if (ui::Text* text = warning_text_.Get()) {
    Activate(text, true);
    text->Value = std::string(message);
  }
  return *this;
}

WarningPanel& WarningPanel::SetTitle(std::string_view title) {
  if (ui::Text* text = tigle_text_.Get()) {
    Activate(text, true);
    text->Value = std::string(title);
  }
  return *this;
}

WarningPanel& WarningPanel::SetToggle(std::string_view toggle_message, std::function<void(bool)> on_toggle,
                                      bool def_value) {
  ui::Toggle* toggle = toggle_.Get();
  if (!toggle) return *this;
  if (toggle_message.empty()) {
    Activate(toggle, false);
    return *this;
  }
  Activate(toggle, true);
  if (ui::Text* label = toggle_text_.Get()) label->Value = std::string(toggle_message);
  // Old listeners go before the default is set and the new one comes after it, so neither hears
  // that change as if the user had made it.
  toggle->value_changed.Clear();
  toggle->SetIsOn(def_value);
  if (on_toggle) toggle->value_changed.Add(this, std::move(on_toggle));
  return *this;
}

// Listeners add up over repeated calls instead of being replaced. A hide added twice does no harm,
// since HideMessage ignores all calls after the first.
WarningPanel& WarningPanel::OnAccept(Action on_accept, bool close_on_accept) {
  ui::Button* button = accept_button_.Get();
  if (!button) return *this;
  Activate(button, true);
  if (on_accept) button->clicked.Add(this, [on_accept] { on_accept(); });
  if (close_on_accept)
    button->clicked.Add(this, static_cast<void (WarningPanel::*)()>(&WarningPanel::HideMessage));
  return *this;
}

WarningPanel& WarningPanel::OnCancel(Action on_cancel, bool close_on_cancel) {
  ui::Button* button = cancel_button_.Get();
  if (!button) return *this;
  Activate(button, true);
  // The cast picks the overload without a parameter; the one with a delay only sets the countdown.
  const auto hide = static_cast<void (WarningPanel::*)()>(&WarningPanel::HideMessage);
  if (on_cancel) button->clicked.Add(this, [on_cancel] { on_cancel(); });
  if (close_on_cancel) {
    // Removed and added again, so the hide is listed once and comes after the action just added.
    button->clicked.Remove(this, hide);
    button->clicked.Add(this, hide);
  }
  return *this;
}

WarningPanel& WarningPanel::OnFadeClick(Action on_fade_click, bool close_on_click) {
  const auto hide = static_cast<void (WarningPanel::*)()>(&WarningPanel::HideMessage);
  // Removed whatever close_on_click says, so a later call with false turns the closing off again.
  // Actions from earlier calls stay.
  click_on_fade_.Remove(this, hide);
  if (on_fade_click) click_on_fade_.Add(this, [on_fade_click] { on_fade_click(); });
  if (close_on_click) click_on_fade_.Add(this, hide);
  return *this;
}

WarningPanel& WarningPanel::SetImage(std::string_view sprite, bool is_blinking) {
  ui::Image* image = image_.Get();
  if (!image) return *this;
  Activate(image, true);
  image->Source = std::string(sprite);
  Object& picture = image->GetObject();
  // An existing click handler is reused, and the check below keeps one tap from counting twice
  // when the image is set again.
  auto* handler = picture.GetComponent<widgets::PointerClickHandler>();
  if (!handler) handler = picture.AddComponent<widgets::PointerClickHandler>();
  if (!handler->click.Contains(this, &WarningPanel::OnImageTapped))
    handler->click.Add(this, &WarningPanel::OnImageTapped);
  if (is_blinking) SetEndlessImageBlinking();
  return *this;
}

void WarningPanel::OnImageTapped(PointerEventData&) { OnImageClick(); }

void WarningPanel::OnImageClick() {
  // Fires the button's own event, so a tap on the picture does whatever OnAccept was given.
  if (ui::Button* button = accept_button_.Get()) button->clicked();
}

void WarningPanel::OnAcceptUpdate() {
  if (Utils::GetTargetPlatform() == TargetPlatform::Android) {
    Application::GetPlatform().GetDevice().OpenUrl(ConstSettings::GetApplicationMarketURL());
    return;
  }
  HideMessage();
}

WarningPanel& WarningPanel::SetEndlessProgress(bool with_rotation) {
  ui::Image* indicator = process_indicator_.Get();
  // While the indicator runs, a further call changes nothing, not even the rotation.
  if (endless_process_enabled_ || !indicator) return *this;
  Activate(indicator, true);
  if (with_rotation && !indicator->GetComponent<widgets::EndlessRotation>())
    indicator->GetObject().AddComponent<widgets::EndlessRotation>();
  StartEndlessIndicator();
  return *this;
}

void WarningPanel::StartEndlessIndicator() {
  StartTask(EndlessIndicatorAction());
  endless_process_enabled_ = true;
}

void WarningPanel::StopEndlessIndicator() {
  // Without this check a plain SetProgress would also end the image blinking, since StopAllTasks
  // does not pick out the indicator.
  if (!endless_process_enabled_) return;
  if (ui::Image* indicator = process_indicator_.Get())
    if (auto* rotation = indicator->GetComponent<widgets::EndlessRotation>()) World::Get().Destroy(*rotation);
  StopAllTasks();
  endless_process_enabled_ = false;
}

// The loop has no exit of its own and runs until the panel's tasks are stopped. The indicator is
// looked up anew in each frame, so its loss only skips the drawing.
Task WarningPanel::EndlessIndicatorAction() {
  for (;;) {
    if (ui::Image* fill_image = process_indicator_.Get()) {
      // The phase runs from 0 to 2 and the fill rises and falls with it: phase 0.5 gives 0.5,
      // phase 1 gives 1, phase 1.5 gives 0.5 again.
      const double phase = std::fmod(Time::RealNow(), kIndicatorPeriod);
      const float fill = static_cast<float>(1 - std::abs(phase - 1));
      fill_image->FillAmount = fill;
      // At each end the sweep turns round, as a mirror image of itself: the UI draws no
      // negative scale, so the fill's direction flips instead.
      if (fill < kFillTurn || fill > 1 - kFillTurn) fill_image->FillClockwise = !fill_image->FillClockwise;
    }
    co_await NextFrame();
  }
}

// Despite its name, percent goes straight into the fill amount, which the endless indicator moves
// between 0 and 1: a quarter is 0.25, not 25.
WarningPanel& WarningPanel::SetProgress(float percent) {
  if (is_empty_prefab_) return *this;
  try {
    // Stopped first, or the endless task would overwrite the fill in the next frame.
    StopEndlessIndicator();
    ui::Image* indicator = process_indicator_.Get();
    // Caught and logged just below, so a missing indicator does not break the caller's chain.
    if (!indicator) throw std::runtime_error("the panel has no progress indicator");
    Activate(indicator, true);
    indicator->FillAmount = percent;
  } catch (...) {
    Utils::LogException(std::current_exception(), "Warning Panel progress");
  }
  return *this;
}

WarningPanel& WarningPanel::HideProgressIndicator() {
  if (ui::Image* indicator = process_indicator_.Get()) {
    // Also clears the enabled flag, without which a later SetEndlessProgress would return early
    // and leave the indicator hidden.
    StopEndlessIndicator();
    Activate(indicator, false);
  }
  return *this;
}

// On false the value is left untouched, so the caller must set it beforehand.
bool WarningPanel::TryGetToggleValue(bool& value) const {
  const ui::Toggle* toggle = toggle_.Get();
  if (is_empty_prefab_ || !toggle) return false;
  value = toggle->IsOn;
  return true;
}

void WarningPanel::HideMessage() {
  // A second click or the countdown may call again while the closing animation plays; only the
  // first call may schedule the destruction.
  if (disposed_) return;
  disposed_ = true;
  if (is_empty_prefab_) {
    OrderedViewsManager::RemoveView(this);
    World::Get().Destroy(*this);
  } else {
    Trigger("Hide");
    DelayedCallHandler::Invoke(Action::Of(this, &WarningPanel::DestroyClosed), kDestroyDelay, true, true);
  }
  // The agent is given up now and not at the destruction, so a Show in between does not meet a
  // closing panel. The check keeps an older panel from dropping a newer one that has taken its
  // place.
  if (IsAgent()) ForgetAgent();
}

// Hides nothing yet: OnUpdate counts the delay down and closes the panel.
WarningPanel& WarningPanel::HideMessage(float delay) {
  close_delay_ = delay;
  return *this;
}

void WarningPanel::DestroyClosed() {
  OrderedViewsManager::RemoveView(this);
  World::Get().Destroy(GetObject());
}

void WarningPanel::OnUpdate() {
  if (close_delay_ <= kNoCountdown) return;
  // A delay of 2 shrinks by unscaled time, and the first update that finds it below 0 closes the
  // panel. Later updates may call again until the value reaches the limit above, which HideMessage
  // ignores.
  if (close_delay_ < 0) HideMessage();
  close_delay_ -= Time::UnscaledDelta();
}

void WarningPanel::OnVisibilityChanged(bool param) {
  Object& object = GetObject();
  // The stand-in lives on the service container, which must never be switched off.
  if (is_empty_prefab_) return;
  // A panel going down with any of its parents must not be switched on or off any more.
  for (const Object* o = &object; o; o = o->Parent())
    if (o->IsDestroying()) return;
  const bool was_active = object.ActiveSelf();
  object.SetActive(param);
  if (!param) return;
  // A closing panel that is shown again must not become the current one.
  if (!disposed_) BecomeAgent();
  if (!was_active) {
    Trigger("Show");
    // Started only when the object was really inactive; on an active one a second loop would run
    // beside the first.
    if (endless_process_enabled_) StartTask(EndlessIndicatorAction());
  }
}

void WarningPanel::OnPointerClick(PointerEventData& e) {
  // Taps on the card bubble up to here too: only the background outside it counts.
  if (e.hit_object.Get() == &GetObject()) click_on_fade_();
}

void WarningPanel::SetEndlessImageBlinking() {
  ui::Image* image = image_.Get();
  if (!image) return;
  constexpr float kDimmed = 0.25f;    // alpha at the blink's low point
  constexpr float kBlinkSeconds = 1;  // real time from one end to the other
  const float from = image->Tint.a;
  Ref<ui::Image> target(image);
  // A fully opaque image starts towards 0.25 and any other towards 1, so the two ends always
  // differ. The lambda holds a reference it checks on each step, so an image destroyed during the
  // blink is skipped.
  widgets::DoSmoothInstruction blink(from, from == 1 ? kDimmed : 1.f, kBlinkSeconds, [target](float alpha) {
    if (ui::Image* i = target.Get()) i->Tint.a = alpha;
  });
  blink.SetUnscaleTime(true).SetLoop(-1, true);
  StartTask(blink.Run());
}

}  // namespace engine
