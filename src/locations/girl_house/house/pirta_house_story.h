#pragma once
#include "content/sound/playing_sound.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/core/game_scene_manager.h"

namespace engine {

// The girl's house, where the pig is the guest. The pig sneaks in and puts a record on; the
// child winds the gramophone up in four taps and the pig dances; in the bathroom the child hands
// the pig two right bath items and two towels; back in the room the pig is read to sleep from a
// book, the gramophone's needle keeps waking it until the child switches the gramophone off, and
// the lamp's tap ends the story. The house keeps the counts and the timed sequences and raises
// the events that the pig and the props hear through Instance; the pig's and the camera's clips
// call its steps. A revisit opens asleep and returns to the map by itself.
class SceneManager_PirtaHouse : public GameSceneManager {
 public:
  using EventDelegate = Event<>;
  using IntEventDelegate = Event<int>;

  static constexpr float kSneakyVolume = 0.4f;
  static constexpr float kMusicFade = 3;
  static constexpr float kRevisitDarkness = 0.6f;
  static constexpr float kRevisitLineDelay = 2;
  static constexpr float kRevisitStay = 10;
  static constexpr float kEndDarkness = 0.9f;
  static constexpr float kFadeSpeed = 3;
  static constexpr float kAfterFinalPhrase = 2;
  static constexpr float kFlickWait = 3;
  static constexpr float kLightsOffDelay = 2;
  static constexpr float kLightsOffInterval = 10;
  static constexpr float kFlickDelay = 1;
  static constexpr float kFlickFrom = 0;
  static constexpr float kFlickTo = 0.35f;

  // The scene's house script; null once it is destroyed.
  static SceneManager_PirtaHouse* Instance();

  Ref<Object> Bathroom;
  Ref<Object> PirtaRoomSet;
  Ref<Object> Chair;
  Ref<Object> Lamp;
  Ref<Object> Book;
  Ref<Object> Tovelino;

  EventDelegate OnActivateGramophone;
  EventDelegate OnStartGramophone;
  EventDelegate OnEndGramophone;
  IntEventDelegate OnClickOnGramopone;
  EventDelegate OnStartBathroom;
  EventDelegate OnStartDragBathItems;
  EventDelegate OnRightDragBathItem;
  EventDelegate OnWrongDragBathItem;
  EventDelegate OnEndDragBathItems;
  EventDelegate OnStartBubbles;
  EventDelegate OnEndBubbles;
  EventDelegate OnStartTowel;
  EventDelegate OnDragTowel;
  EventDelegate OnEndTowel;
  EventDelegate OnStartSleep;
  EventDelegate OnIdleChair;
  EventDelegate OnTakeBook;
  EventDelegate OnClickOnBook;
  EventDelegate OnClickedAllBook;
  EventDelegate OnAwake;
  EventDelegate OnTurnOffGramophone;
  EventDelegate OnStartSleepState;

  bool isReadyBathItems = false;  // from then on the pig's bath clips lead to the towels
  bool testBathroom = false;      // start in the bathroom
  bool testSleep = false;         // start at bedtime
  int allBathItemsCount = 2;      // right items, and later towels, that complete their step
  int currentBathItems = 0;       // right items given so far, later towels given so far
  int currentShampoo = 0;         // right items given that are the shampoo
  int allShampoo() const { return 1; }
  const PlayingSound& Music() const { return music; }

  // Steps, called by the pig's and the camera's clips and by the props.
  void OnToGramophoneEndAnimEvent();
  void PirtaStartGramophone();
  void ClickOnGramopone(int value);
  void EndGramophone();
  void EndLevel();
  void StartDragBathItems();
  void LeftDragBathItem();
  void CompleteDragBathItem(bool isShampoo);
  void StartBubbles();
  void EndBubbles();
  void StartTowel();
  void EndTowel();
  void EndBathroomLevel();
  void IdleChair();
  void TakeBook();
  void ClickOnBook();
  void ClickedAllBook();
  void TovelinoAwake();
  void TurnOffGramophone();
  void TurnOffLight();

  void OnStart() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    using H = SceneManager_PirtaHouse;
    d.Field("Bathroom", &H::Bathroom);
    d.Field("PirtaRoomSet", &H::PirtaRoomSet);
    d.Field("Chair", &H::Chair);
    d.Field("Lamp", &H::Lamp);
    d.Field("Book", &H::Book);
    d.Field("Tovelino", &H::Tovelino);
    d.Field("testBathroom", &H::testBathroom);
    d.Field("testSleep", &H::testSleep);
    d.Method("OnToGramophoneEndAnimEvent", &H::OnToGramophoneEndAnimEvent);
  }

 protected:
  void AwakeInit() override;

 private:
  void PlauSneakyMusic(float volume);
  void HideSimpleMusic();
  static void Raise(EventDelegate& e) {
    if (!e.Empty()) e();
  }
  static void SetActive(const Ref<Object>& o, bool active) {
    if (o) o->SetActive(active);
  }
  Task EndGame();
  Task WaitAndEndLevel();
  Task WAITFORNEXTINTERACT();
  Task WaitAndEndBathroomLevel();
  Task StartFlick();
  Task LoadSceneLocations(float delay);

  PlayingSound music;
  bool light_off_ = false;
};

// The bathroom's own small script, for a scene that holds the bathroom alone: it plays the
// bathroom's music and lets the props act.
class SceneManager_Bathroom : public GameSceneManager {
 public:
  static constexpr float kMusicVolume = 0.3f;

  template <class D>
  static void Describe(D&) {}

 protected:
  void AwakeInit() override;
};

}  // namespace engine
