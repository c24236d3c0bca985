/*
 * Runs one reusable notice and its hiding timer. Show finds or makes the agent, sets its text and
 * replaces the timer; Hide works only on an agent that already exists. Both cancel the old handle
 * before a new one is stored, so at most one delayed hide is pending.
 */
#include "framework/panels/service_message.h"

#include "engine/ui/rect_transform.h"
#include "framework/services/delayed_call_handler.h"
#include "framework/services/service_container.h"

namespace engine {

class ServiceMessage::Inert final : public ServiceMessage {};

ServiceMessage& ServiceMessage::Show(std::string_view message, float duration) {
  if (!CheckUIAgent(kPrefabPath)) ServiceContainer::AddComponent<Inert>()->is_empty_prefab_ = true;
  ServiceMessage& agent = *Agent();
  if (agent.is_empty_prefab_) return agent;
  agent.GetObject().SetActive(true);
  agent.SetMessage(message);
  agent.CancelHide();
  // With 0 or less the notice stays until Hide is called.
  if (duration > 0) agent.HideAfter(duration);
  return agent;
}

void ServiceMessage::Hide(float delay) {
  ServiceMessage* agent = Agent();
  if (!agent || agent->is_empty_prefab_) return;
  agent->CancelHide();
  if (delay > 0) {
    agent->HideAfter(delay);
  } else {
    agent->HideNow();
  }
}

void ServiceMessage::HideNow() {
  pending_hide_ = 0;
  GetObject().SetActive(false);
}

void ServiceMessage::CancelHide() {
  CoroutineHandler::Stop(pending_hide_);
  pending_hide_ = 0;
}

void ServiceMessage::HideAfter(float delay) {
  pending_hide_ = DelayedCallHandler::Invoke(Action::Of(this, &ServiceMessage::HideNow), delay, false, true);
}

ServiceMessage& ServiceMessage::SetPosition(ui::TextAnchor anchor) {
  ui::Text* text = message_.Get();
  if (!text) return *this;
  auto* rect = text->GetComponent<ui::RectTransform>();
  if (!rect) return *this;
  const int index = static_cast<int>(anchor);
  // The remainder is the column and the whole division the row, counted from the top: index 5
  // gives column 2 and row 1, so the point is (1, 0.5).
  const glm::vec2 point{(index % 3) * 0.5f, 1 - (index / 3) * 0.5f};
  rect->Pivot = rect->AnchorMin = rect->AnchorMax = point;
  return *this;
}

ServiceMessage& ServiceMessage::SetAlligment(ui::TextAnchor anchor) {
  if (ui::Text* text = message_.Get()) text->Alignment = anchor;
  return *this;
}

ServiceMessage& ServiceMessage::SetMessage(std::string_view message) {
  if (ui::Text* text = message_.Get()) text->Value = std::string(message);
  return *this;
}

}  // namespace engine
