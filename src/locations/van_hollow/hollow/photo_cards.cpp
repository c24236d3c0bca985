/*
 * Takes a dusty photograph from the wall to the rubbing point and back, and runs two onlookers, a
 * hint hand and a cheering squirrel. A tap claims the hollow's CanClearPhotos flag and starts the
 * flight; on arrival the mask is enabled, and its CleaningEnd callback leads through OnScratch to
 * the sparkle and the flight home. The onlookers get no events: each frame they read the
 * photographs' state, and the squirrel also reads the calendar's torn pages.
 */
#include "locations/van_hollow/hollow/photo_cards.h"

#include "content/sound/audio_controller.h"
#include "engine/core/random.h"
#include "engine/core/rotation.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "game/core/game_scene_manager.h"
#include "locations/van_hollow/hollow/hollow_story.h"

namespace engine {

namespace {
using Hollow = SceneSquirrelHollowManager;
using Photo = InteractiveObject_PhotoCard;

void Sound(const char* name) { AudioController::PlaySound(name, StreamGroup::FX, 1, false); }
}  // namespace

void Photo::OnCreate() {
  if (Hollow* hollow = Hollow::Instance()) {
    hollow->OnStartSleepState.Add(this, &Photo::OnStartSleepState);
    hollow->OnAllItemsOnBucket.Add(this, &Photo::OnAllItemsOnBucket);
  }
  GameSceneManager::ControlStateUpdated().Add(this, &Photo::OnControlStateUpdated);
  _clickableComponent = GetComponent<ClickableComponent>();
  _animation = GetComponent<TweenAnimation>();
  if (ClickableComponent* click = _clickableComponent.Get()) {
    click->OnPointerDownEvent.Add(this, &Photo::OnPointerDown);
    click->Init();
  }
  // The home pose is taken in world space before anything moves the card; AfterClear flies back to
  // it.
  _startPos = GetTransform().Position();
  _startRot = GetTransform().Euler();
}

void Photo::OnDestroy() {
  StopAllTasks();
  GameSceneManager::ControlStateUpdated().Remove(this, &Photo::OnControlStateUpdated);
  if (ClickableComponent* click = _clickableComponent.Get())
    click->OnPointerDownEvent.Remove(this, &Photo::OnPointerDown);
  if (Hollow* hollow = Hollow::Instance()) {
    hollow->OnAllItemsOnBucket.Remove(this, &Photo::OnAllItemsOnBucket);
    hollow->OnStartSleepState.Remove(this, &Photo::OnStartSleepState);
  }
}

void Photo::ShowShadow(bool shown) {
  if (Object* s = shadow.Get()) s->SetActive(shown);
}

void Photo::OnAllItemsOnBucket() { StartTask(Wiggle()); }

Task Photo::Wiggle() {
  co_await Seconds(Random::Range(kFirstWiggleFrom, kFirstWiggleTo + 1));
  for (;;) {
    if (TweenAnimation* wiggle = _animation.Get()) wiggle->Restart();
    co_await Seconds(Random::Range(kWiggleFrom, kWiggleTo + 1));
  }
}

void Photo::OnPointerDown(PointerEventData&) {
  Hollow* hollow = Hollow::Instance();
  // CanClearPhotos is shared by the photographs, so claiming it below shuts out taps on the others
  // until OnScratch gives it back.
  if (!ControllEnabled || !hollow || !hollow->CanClearPhotos || _inClearState || _isCleared) return;
  ShowShadow(false);
  hollow->CanClearPhotos = false;
  _inClearState = true;
  if (TweenAnimation* wiggle = _animation.Get()) wiggle->Pause();
  // Ends the wiggle loop, which would otherwise restart the tween during the flight. It has to
  // come before the StartTask below.
  StopAllTasks();
  GetTransform().SetLocalScale({1, 1, 1});
  const Object* point = ClearPhotoPoint.Get();
  if (!point) return;
  StartTask(MoveToPoint(point->GetTransform().Position(), point->GetTransform().Euler(),
                        [this] { MoveToScratchPointComplete(); }));
}

// Turns at once, then moves in a straight line, 0.1 m in a 0.02 s frame at speed 5. The exact
// comparison works because MoveTowards lands on the target instead of passing it. PhotoMoveSpeed
// must be above zero or the card never arrives. A card already there calls on_arrival without
// waiting a frame.
Task Photo::MoveToPoint(glm::vec3 position, glm::vec3 euler, std::function<void()> on_arrival) {
  Transform& t = GetTransform();
  t.SetEuler(euler);
  while (t.Position() != position) {
    t.SetPosition(MoveTowards(t.Position(), position, PhotoMoveSpeed * Time::Delta()));
    co_await NextFrame();
  }
  if (on_arrival) on_arrival();
}

void Photo::MoveToScratchPointComplete() {
  if (Hollow* hollow = Hollow::Instance()) hollow->SetInClearPhotoActionState(true);
  if (mHolePainter2* mask = Mask.Get()) {
    mask->isEnabled = true;
    mask->CleaningEnd = [this] { OnScratch(); };
  }
  if (BoxCollider* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
  Sound("clearPictures");
}

void Photo::OnScratch() {
  Hollow* hollow = Hollow::Instance();
  // The hollow hears of it while IsCleared is still false for this photograph and CanClearPhotos
  // is still off.
  if (hollow) hollow->ClearPhoto();
  _isCleared = true;
  if (_inClearState) {
    _inClearState = false;
    StopAllTasks();
    GetTransform().SetLocalScale({1, 1, 1});
    StartTask(AfterClear());
    // Given back before the sparkle ends, so another photograph can be tapped while this one is on
    // its way home.
    if (hollow) hollow->CanClearPhotos = true;
    if (mHolePainter2* mask = Mask.Get()) mask->isEnabled = false;
  }
  if (mHolePainter2* mask = Mask.Get()) mask->CleaningEnd = nullptr;
}

Task Photo::AfterClear() {
  if (Object* sparkle = particleSyst.Get()) sparkle->SetActive(true);
  Sound("clear");
  co_await Seconds(kSparkleTime);
  // The flight runs as its own task and is not awaited: the hollow leaves the cleaning state as
  // the flight begins, while the shadow returns only on landing.
  StartTask(MoveToPoint(_startPos, _startRot, [this] { ShowShadow(true); }));
  if (Hollow* hollow = Hollow::Instance()) hollow->SetInClearPhotoActionState(false);
}

void Photo::OnStartSleepState() {
  if (TweenAnimation* wiggle = _animation.Get()) wiggle->Pause();
  StopAllTasks();
  GetTransform().SetLocalScale({1, 1, 1});
  // Hiding the mask shows the picture clean without setting _isCleared, so SquirrelCheer sees no
  // rise and does not cheer.
  if (mHolePainter2* mask = Mask.Get()) mask->GetObject().SetActive(false);
}

void PhotoRubHint::OnUpdate() {
  bool waiting = false;
  for (const Ref<Photo>& ref : Photos) {
    const Photo* photo = ref.Get();
    const mHolePainter2* dust = photo ? photo->Mask.Get() : nullptr;
    if (photo && photo->InClearState() && dust && dust->isEnabled && !dust->IsHiding()) waiting = true;
  }
  const Input::Pointer* finger = Input::Get().Primary();
  // A finger down anywhere resets the wait, so the hand returns a full Delay after it lifts. Delay
  // must be above zero for a touch to hide the hand, since at zero the test below passes at once.
  if (waiting && !(finger && finger->down))
    waited_ += Time::Delta();
  else
    waited_ = 0;
  Show(waiting && waited_ >= Delay);
}

void PhotoRubHint::Show(bool shown) {
  shown_ = shown;
  if (Object* hand = Hand.Get(); hand && hand->ActiveSelf() != shown) hand->SetActive(shown);
}

int SquirrelCheer::Count() const {
  int count = 0;
  for (const Ref<Photo>& ref : Photos)
    if (const Photo* photo = ref.Get(); photo && photo->IsCleared()) ++count;
  if (const InteractiveObject_Calendar* calendar = Calendar.Get()) count += calendar->TornPages();
  return count;
}

void SquirrelCheer::OnUpdate() {
  const int count = Count();
  // Only a rise above the highest count seen cheers: going from 2 to 3 fires the trigger once, and
  // later frames at 3 do nothing. OnStart sets seen_ to the count at that time, so earlier
  // successes are not cheered.
  if (count <= seen_) return;
  seen_ = count;
  ++cheers_;
  if (Animator* character = Character.Get()) character->SetTrigger(Trigger);
}

}  // namespace engine
