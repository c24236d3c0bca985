/*
 * Shows the lives of a run and offers the choices when it is lost. The panel knows nothing of the
 * runner: its buttons raise events the runner listens to, then the panel hides itself.
 */
#include "locations/girl_house/goat_yard/goat_run_panels.h"

#include "content/sound/audio_controller.h"

namespace engine {

namespace {

void PlayOn(const Ref<Animator>& head, const char* state) {
  if (Animator* a = head.Get()) a->Play(state, true);
}

}  // namespace

void GoatHeadPanel::SetAllActive() {
  for (const Ref<Animator>* head : {&Head1, &Head2, &Head3}) PlayOn(*head, "Idle");
}

// Animates just the head of the life now lost, so it relies on counts falling one at a time: 2, 1,
// 0 hide Head3, Head2, Head1. Other numbers, apart from 3, change nothing.
void GoatHeadPanel::SetActiveLivesCount(int lives) {
  switch (lives) {
    case 0:
      PlayOn(Head1, "JallyHide");
      break;
    case 1:
      PlayOn(Head2, "JallyHide");
      break;
    case 2:
      PlayOn(Head3, "JallyHide");
      break;
    case 3:
      SetAllActive();
      break;
    default:
      break;
  }
}

void GoatHeadPanel::ShowOne() { PlayOn(Head1, "Idle"); }

void GoatGameOverPanel::OnStart() {
  if (ClickableComponent* b = ButtonClose.Get()) b->OnPointerUpEvent.Add(this, &GoatGameOverPanel::OnClose);
  if (ClickableComponent* b = ButtonReload.Get()) b->OnPointerUpEvent.Add(this, &GoatGameOverPanel::OnReload);
  if (ClickableComponent* b = ButtonContinue.Get())
    b->OnPointerUpEvent.Add(this, &GoatGameOverPanel::OnContinue);
}

void GoatGameOverPanel::Hide() {
  GetObject().SetActive(false);
  AudioController::PlaySound("click_sound", StreamGroup::FX, 1, false);
}

// Raises no event, so closing leaves the run stopped.
void GoatGameOverPanel::Close() { Hide(); }

void GoatGameOverPanel::Reload() {
  OnButtonReload();
  Hide();
}

void GoatGameOverPanel::Continue() {
  OnButtonContinue();
  Hide();
}

}  // namespace engine
