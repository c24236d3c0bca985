/*
 * Connects the yard's script with the holes, the mounds beside them and a separate set of tap
 * hints. A tapped hole reports its number to the yard, and the yard's OnStartDigging brings a
 * number back, which holes and mounds compare with their own. A mound listens for the parts and
 * the end of a dig only while its own dig runs, so finds come up at the right place.
 */
#include "locations/girl_house/dog_yard/dig_holes.h"

#include "framework/pause/pause_manager.h"
#include "game/hints/tap.h"
#include "game/input/clickable_component.h"
#include "locations/girl_house/dog_yard/dog_yard_story.h"

namespace engine {

namespace {
using Yard = SceneManager_PirtaHome_Dog;
using Hole = InteractiveObject_DigHole;
using Helper = InteractiveObject_DigHelper;

void Show(const Ref<Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}
}  // namespace

void Hole::OnStart() {
  myAnimator = GetComponent<Animator>();
  if (auto* click = GetComponent<ClickableComponent>())
    click->OnPointerDownEvent.Add(this, &Hole::OnPointerDown);
  if (Yard* yard = Yard::instance()) yard->OnStartDigging.Add(this, &Hole::OnStartDigging);
}

void Hole::OnPointerDown(PointerEventData&) {
  // Once the lantern is out the yard has let go of its script: a hole tapped then is ignored.
  if (Yard* yard = Yard::instance()) yard->ClickOnDigHole(HoleIndex);
}

void Hole::OnStartDigging(int index) {
  // The forced play starts the clip from the beginning, even if the hole is still in that state.
  if (index == HoleIndex && myAnimator) myAnimator->Play("Digging", true);
}

void Helper::OnStart() {
  if (Yard* yard = Yard::instance()) {
    yard->OnStartDigging.Add(this, &Helper::OnStartDigging);
    yard->OnHideTutorial.Add(this, &Helper::OnHideTutorial);
    yard->OnShowTutorial.Add(this, &Helper::OnShowTutorial);
    yard->OnRemindDigging.Add(this, &Helper::OnRemindDigging);
  }
  TweenAnimation_ = GetComponent<TweenAnimation>();
}

// The yard's events drop the handlers of a destroyed helper by themselves.
void Helper::OnDestroy() { StopAllTasks(); }

void Helper::OnShowTutorial() { Show(TutorialFinger, true); }

void Helper::OnHideTutorial() {
  // The finds of an earlier dig go away together with the finger.
  for (const Ref<Object>& toy : AllToys) Show(toy, false);
  Show(TutorialFinger, false);
}

void Helper::OnRemindDigging(int index) {
  if (index == DigHoleIndex && TweenAnimation_) TweenAnimation_->Restart();
}

void Helper::OnStartDigging(int index) {
  if (index != DigHoleIndex) return;
  if (TweenAnimation_) TweenAnimation_->Pause();
  // A paused tween stays at the value it last wrote, so the parent's scale is put back to 1 by
  // hand.
  if (Object* parent = GetObject().Parent()) parent->GetTransform().SetLocalScale(glm::vec3(1));
  Show(DiggingParticle, true);
  if (Yard* yard = Yard::instance()) {
    // These two events carry a count, not a hole's number, so a mound could not tell from them
    // whose dig it is. It therefore subscribes here, past the index check, and unsubscribes when
    // the dig ends.
    yard->OnEndPartDiggingEvent.Add(this, &Helper::OnEndPartDiggingEvent);
    yard->OnEndDiggingEvent.Add(this, &Helper::OnEndDiggingEvent);
  }
}

void Helper::OnEndPartDiggingEvent(int count) {
  Show(EndDiggingParticle, true);
  // Counts begin at 1 and the list at 0: the first part shows AllToys[0]. A count of 0, or one
  // beyond the list, still hides DigHoleElement but shows no find.
  StartTask(ShowFind(count - 1));
  // A mound that has been dug no longer puts up its finger when the child is to pick a hole.
  if (Yard* yard = Yard::instance()) yard->OnShowTutorial.Remove(this, &Helper::OnShowTutorial);
}

Task Helper::ShowFind(int index) {
  co_await Seconds(kFindDelay);
  Show(DigHoleElement, false);
  if (index >= 0 && index < static_cast<int>(AllToys.size())) Show(AllToys[index], true);
}

void Helper::OnEndDiggingEvent(int) {
  Show(DigHole, false);
  if (Yard* yard = Yard::instance()) {
    yard->OnEndPartDiggingEvent.Remove(this, &Helper::OnEndPartDiggingEvent);
    yard->OnEndDiggingEvent.Remove(this, &Helper::OnEndDiggingEvent);
  }
}

void DigHole_Tutorial::OnStart() {
  isCompleted = false;
  fingers.clear();
  tutorialCamera = GetComponent<Camera>();
  PauseManager::OnPause().Add(this, &DigHole_Tutorial::OnPause);
}

void DigHole_Tutorial::OnDestroy() { PauseManager::OnPause().Remove(this, &DigHole_Tutorial::OnPause); }

void DigHole_Tutorial::OnPause(bool pause) {
  if (tutorialCamera) tutorialCamera->Depth = pause ? kPausedDepth : kPlayingDepth;
}

void DigHole_Tutorial::TapObject(Object& target) {
  if (isCompleted) return;
  auto tap = std::make_shared<tutorials::Tap>(target.GetTransform().Position(), false);
  tap->SetLoops(-1);
  pirtaTap = std::make_shared<tutorials::FingerTutorial>(tap);
  // The target's address serves only as a key and is never followed, so an entry does not keep the
  // target alive.
  fingers[&target] = pirtaTap;
  pirtaTap->Play();
}

void DigHole_Tutorial::StopTaping(Object& target) {
  if (isCompleted) return;
  auto found = fingers.find(&target);
  if (found == fingers.end()) return;
  found->second->Stop();
  fingers.erase(found);
}

void DigHole_Tutorial::Complate() {
  isCompleted = true;
  // The entries stay in the map, but with isCompleted set neither TapObject nor StopTaping touches
  // them again until OnStart clears it.
  for (auto& [target, hint] : fingers) hint->Stop();
}

}  // namespace engine
