/*
 * Plays the goat's part in the yard story as a loop between the yard and her animation clips. The
 * yard's events set triggers on her animator, and events in the clips call back into the yard,
 * which moves its counts on. The last yard event sends her parent object along a path to the
 * bucket. The end of the drinking clip reveals the gate, and opening it swaps the yard's objects
 * for those of the run.
 */
#include "locations/girl_house/goat_yard/goat.h"

#include "content/sound/audio_controller.h"
#include "engine/tween/transform_tweens.h"
#include "locations/girl_house/goat_yard/goat_story.h"

namespace engine {

namespace {

using Yard = SceneManager_PirtaHome_Goat;

void Show(const Ref<Object>& o, bool shown) {
  if (Object* object = o.Get()) object->SetActive(shown);
}

}  // namespace

// A null path gives an empty list, so callers test for that before starting a walk. Places are
// read at the moment of the call; children moved later do not change a list already taken.
std::vector<glm::vec3> PathPoints(const Object* path) {
  std::vector<glm::vec3> points;
  if (!path) return points;
  for (size_t i = 0; i < path->ChildCount(); ++i) points.push_back(path->Child(i)->GetTransform().Position());
  return points;
}

// ---- Goat ----

void GameCharacter_Goat::OnStart() {
  myAnimator = GetComponent<Animator>();
  if (Yard* yard = Yard::Instance()) {
    yard->OnAppleEndFalling.Add(this, &GameCharacter_Goat::OnAppleEndFalling);
    yard->OnTreeClick.Add(this, &GameCharacter_Goat::OnTreeClick);
    yard->OnBigBucketClick.Add(this, &GameCharacter_Goat::OnBigBucketClick);
  }
}

void GameCharacter_Goat::OnDestroy() {
  if (Yard* yard = Yard::Instance()) {
    yard->OnAppleEndFalling.Remove(this, &GameCharacter_Goat::OnAppleEndFalling);
    yard->OnTreeClick.Remove(this, &GameCharacter_Goat::OnTreeClick);
    yard->OnBigBucketClick.Remove(this, &GameCharacter_Goat::OnBigBucketClick);
  }
}

void GameCharacter_Goat::OnAppleEndFalling() {
  Show(Apple, true);
  if (myAnimator) myAnimator->SetTrigger("Eat_Apple");
}

void GameCharacter_Goat::OnTreeClick() {
  Yard* yard = Yard::Instance();
  if (!yard || !myAnimator) return;
  // The count rises only when a serving ends, so here it holds the servings already eaten: 0 and 2
  // give Leaves1, 1 and 3 give Leaves2.
  myAnimator->SetTrigger(yard->collectedLeaves % 2 != 0 ? "Leaves2" : "Leaves1");
}

void GameCharacter_Goat::OnBigBucketClick() {
  // The tree has no more leaves for her: the bunch that waits in it does not walk along with her.
  Show(Leaf2, false);
  if (myAnimator) myAnimator->SetTrigger("Walk");
  Object* walker = GetObject().Parent();
  std::vector<glm::vec3> points = PathPoints(ToBigBucketWaypoint.Get());
  if (!walker || points.empty()) {
    // With no path she drinks where she stands, because the gate is shown only by the drinking
    // clip's end event.
    if (myAnimator) myAnimator->Play("Drink");
    return;
  }
  // The callback holds its own Ref instead of this, so it can tell whether the animator still
  // exists when the walk ends.
  Ref<Animator> animator = myAnimator;
  MovePath(*walker, points, kWalkSpeed, {.world = true, .by_speed = true}).OnComplete([animator] {
    if (Animator* a = animator.Get()) a->Play("Drink");
  });
}

void GameCharacter_Goat::OnHideAppleAnimEvent() { Show(Apple, false); }

void GameCharacter_Goat::OnShowUsedAppleAnimEvent() { Show(AppleUsed, true); }

void GameCharacter_Goat::OnEndEatingAnimEvent() {
  if (Yard* yard = Yard::Instance()) yard->EndEatingApple();
  Show(AppleUsed, false);
}

void GameCharacter_Goat::OnEatLeaf2AnimEvent() { Show(Leaf2, false); }

void GameCharacter_Goat::OnEndLeavesAnimEvent(float value) {
  if (Yard* yard = Yard::Instance()) yard->EndLeaves();
  Show(Leaf2, true);
  if (value == 1) Show(StaticLeaf1, true);
  if (value == 2) Show(StaticLeaf2, true);
}

void GameCharacter_Goat::OnEndDrinkAnimEvent() { Show(GardenGate, true); }

// ---- Walker ----

void Goat_Walk::OnStart() {
  std::vector<glm::vec3> points = PathPoints(ToBigBucketWaypoint.Get());
  if (!points.empty()) MovePath(GetObject(), points, kSpeed, {.world = true, .by_speed = true});
}

// ---- Gate ----

void GoatYardGate::Open() {
  if (open_) return;
  open_ = true;
  AudioController::PlaySound("click_sound", StreamGroup::FX, 1, false);
  for (const Ref<Object>& o : Story) Show(o, false);
  for (const Ref<Object>& o : Run) Show(o, true);
}

}  // namespace engine
