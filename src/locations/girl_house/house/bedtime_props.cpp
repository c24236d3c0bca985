/*
 * Plays the bedtime scene through the book and the lamp, which take taps, and the chair, doors and
 * letter blocks, which only follow the house manager's events. The book moves in a chain: a tap
 * locks it and plays an animation, and an event from that animation unlocks it or ends the
 * reading. Those animation events reach the methods by the names registered in Describe, so the
 * names must match the clips. The lamp stays locked until the manager announces that the
 * gramophone is off.
 */
#include "locations/girl_house/house/bedtime_props.h"

#include <string>

#include "content/sound/audio_controller.h"
#include "content/sound/audio_controller_base.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "framework/services/delayed_call_handler.h"
#include "locations/girl_house/house/pirta_house_story.h"

namespace engine {

namespace {
using House = SceneManager_PirtaHouse;
using Book = InteractiveObject_Book;
using Chair = InteractiveObject_Chair;
using Lamp = InteractiveObject_PirtaLamp;
using Door = InteractiveObject_Door;
using ABC = InteractiveObject_ABC;

void Sound(const char* name, float volume = 1) {
  AudioController::PlaySound(name, StreamGroup::FX, volume, false);
}
void SayLine(const std::string& name) { AudioControllerBase::PlayVoice(name); }
}  // namespace

void Book::OnStart() {
  anim = GetComponent<Animator>();
  tweenAnim = GetComponent<TweenAnimation>();
  StartTask(Remind());
}

void Book::Attention() {
  if (tweenAnim) tweenAnim->Restart();
}

// The narrator speaks at 10 and 18 seconds with a pulse each time, then every 8 seconds in turn:
// "m-72" at 26 without a pulse, "m-50" at 34 with one.
Task Book::Remind() {
  co_await Seconds(kFirstRemind);
  SayLine("m-72");
  Attention();
  co_await Seconds(kRemindPeriod);
  SayLine("m-50");
  Attention();
  for (;;) {
    co_await Seconds(kRemindPeriod);
    SayLine("m-72");
    co_await Seconds(kRemindPeriod);
    SayLine("m-50");
    Attention();
  }
}

void Book::OnPointerDown(PointerEventData&) {
  if (!clickable) return;
  StopAllTasks();
  if (tweenAnim) tweenAnim->Pause();
  // The pulse may be paused halfway, so the scale is put back to its normal size by hand.
  GetTransform().SetLocalScale(glm::vec3(1));
  Sound("TapeRecorder");
  // Stays locked until OnEndTakeAnimEvent or OnEndTurnAnimEvent, so quick taps cannot skip an
  // animation or count a page twice.
  clickable = false;
  House* house = House::Instance();
  if (isTaken) {
    if (house) house->ClickOnBook();
    // The count is raised before the name is built: the tap that takes the book leaves it at 0,
    // the next plays "Turn_Page1" and the one after "Turn_Page2".
    ++clickCount;
    if (anim) anim->Play("Turn_Page" + std::to_string(clickCount));
    return;
  }
  isTaken = true;
  if (house) house->TakeBook();
  if (anim) anim->Play("Take_Book");
}

void Book::OnEndTakeAnimEvent() {
  clickable = true;
  StartTask(RemindVoice());
}

void Book::OnEndTurnAnimEvent() {
  // With maxClicks at 2 this holds when the second page has turned. The book is left locked, its
  // collider is switched off, and the line comes kSleepLineDelay later without starting the
  // reminders again.
  if (clickCount == maxClicks) {
    if (anim) anim->SetTrigger("Asleep");
    if (auto* collider = GetComponent<BoxCollider>()) collider->SetEnabled(false);
    DelayedCallHandler::Invoke([] { SayLine("m-60"); }, kSleepLineDelay);
    return;
  }
  StartTask(RemindVoice());
  clickable = true;
}

// One round takes 20 seconds: waits of 8, 6 and 6, each followed by a pulse and a line. The last
// line is drawn at random; the list's size serves as the excluded upper bound, and an empty list
// is skipped.
Task Book::RemindVoice() {
  for (;;) {
    co_await Seconds(kRemindPeriod);
    Attention();
    SayLine("m-60");
    co_await Seconds(kVoicePause);
    Attention();
    SayLine("m-43");
    co_await Seconds(kVoicePause);
    Attention();
    if (!randPharses.empty()) SayLine(randPharses[Random::Range(0, static_cast<int>(randPharses.size()))]);
  }
}

// The manager hears that the reading is over when the falling-asleep clip begins, not at the last
// tap.
void Book::OnStartAsleepAnimEvent() {
  if (House* house = House::Instance()) house->ClickedAllBook();
}

void Book::OnBookFallingDownAnimEvent() { Sound("Jumped"); }

void Chair::OnCreate() {
  anim = GetComponent<Animator>();
  House* house = House::Instance();
  if (!house) return;
  house->OnIdleChair.Add(this, &Chair::OnIdleChair);
  house->OnTakeBook.Add(this, &Chair::OnTakeBook);
  house->OnClickOnBook.Add(this, &Chair::OnIdleBook);
  house->OnClickedAllBook.Add(this, &Chair::OnClickedAllBook);
  house->OnAwake.Add(this, &Chair::OnAwake);
  house->OnStartSleepState.Add(this, &Chair::OnStartSleepState);
  house->OnStartSleep.Add(this, &Chair::OnStartSleep);
}

void Chair::Play(const char* state, bool restart) {
  if (anim) anim->Play(state, restart);
}

// Sets a trigger instead of playing a state, leaving the change to the chair's animator.
void Chair::OnIdleBook() {
  if (anim) anim->SetTrigger("TurnPage");
}

void Chair::OnChairShorohAnimEvent() { Sound("Windows creak", kCreakVolume); }

void Lamp::OnCreate() {
  Highlighter = GetComponent<HighlighterComponent>();
  tweenAnim = GetComponent<TweenAnimation>();
  House* house = House::Instance();
  if (!house) return;
  house->OnTurnOffGramophone.Add(this, &Lamp::OnEndGramophone);
  house->OnStartSleepState.Add(this, &Lamp::OnStartSleepState);
}

// From here on the lamp takes taps; earlier ones are ignored.
void Lamp::OnEndGramophone() {
  clickable = true;
  StartTask(Remind());
  if (Highlighter) Highlighter->StartTween();
}

Task Lamp::Remind() {
  for (;;) {
    co_await Seconds(kRemindPeriod);
    if (tweenAnim) tweenAnim->Restart();
  }
}

// Two lights have to go out, the lamp's own and the highlighter's. Both the tap and a scene that
// opens on the sleeping pig come through here.
void Lamp::HideLight() {
  if (Light) Light->SetActive(false);
  if (Highlighter && Highlighter->Light) Highlighter->Light->GetObject().SetActive(false);
}

void Lamp::OnPointerDown(PointerEventData&) {
  if (!clickable) return;
  Sound("TapeRecorder");
  clickable = false;
  // The reminder stops before the pulse is paused, so that it cannot restart the pulse.
  StopAllTasks();
  if (tweenAnim) tweenAnim->Pause();
  GetTransform().SetLocalScale(glm::vec3(1));
  HideLight();
  if (House* house = House::Instance()) house->TurnOffLight();
}

void Lamp::OnStartSleepState() { HideLight(); }

void Door::OnStart() {
  House* house = House::Instance();
  if (!house) return;
  // Any of these three events may open the door. Open sets fixed angles, so a second call leaves
  // the door as it was.
  house->OnEndGramophone.Add(this, &Door::Open);
  house->OnEndTowel.Add(this, &Door::Open);
  house->OnStartSleep.Add(this, &Door::Open);
}

void ABC::OnCreate() {
  House* house = House::Instance();
  if (!house) return;
  house->OnStartSleep.Add(this, &ABC::Hide);
  house->OnStartSleepState.Add(this, &ABC::Hide);
}

}  // namespace engine
