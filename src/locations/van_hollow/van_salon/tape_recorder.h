#pragma once
#include <string>
#include <vector>

#include "content/sound/playing_sound.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_animation.h"
#include "game/input/clickable_component.h"
#include "game/input/interactive_object.h"
#include "game/scene/highlighter_component.h"

namespace engine {

class GameCharacter_Wolf_UAZ_Salon;

// The tape recorder. Once the stars are counted the wolf switches it on; each wrong tune brings a
// remark, the hint and the prompt to tap again, and a tap changes the channel; the tune at place
// MaxCliks is the lullaby, and the wolf falls asleep to it.
class InteractiveObject_TapeRecorder : public Component {
 public:
  static constexpr float kTuneVolume = 0.4f;
  static constexpr float kRemarkDelay = 2;
  static constexpr float kHintDelay = 1;
  static constexpr float kPromptDelay = 4;  // after the hint

  Ref<Object> ControllHelper;
  Ref<Object> Playing;  // its look while a tune plays: turning reels, pumping speakers, notes
  // The look of each tune, by place (its coloured lights): the one of the tune that plays is shown,
  // the others hidden, so that every change of channel can be seen.
  std::vector<Ref<Object>> Channels;
  int MaxCliks = 4;
  std::vector<std::string> channelsMusics{"TapeRecorder_1", "TapeRecorder_2", "TapeRecorder_3",
                                          "TapeRecorder_4", "TapeRecorder_5"};
  std::vector<std::string> randPharses{"m-20", "m-88", "m-89", "m-90"};

  int CurCliks() const { return _curCliks; }
  bool IsCanChangeChannel() const { return _isCanChangeChannel; }

  // The wolf's clip switches it on, and on again after every accepted tap.
  void Activate();

  void OnStart() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("ControllHelper", &InteractiveObject_TapeRecorder::ControllHelper);
    d.Field("Playing", &InteractiveObject_TapeRecorder::Playing);
    d.Field("Channels", &InteractiveObject_TapeRecorder::Channels);
    d.Field("MaxCliks", &InteractiveObject_TapeRecorder::MaxCliks);
    d.Field("channelsMusics", &InteractiveObject_TapeRecorder::channelsMusics);
    d.Field("randPharses", &InteractiveObject_TapeRecorder::randPharses);
  }

 private:
  void OnTap(PointerEventData& e);
  void PlayTune(int place);
  Task Prompt();

  int _curCliks = 0;
  bool _isCanChangeChannel = false;
  PlayingSound _musicItem;
  PlayingSound _mLisenOtherChannel;
  Ref<ClickableComponent> _clickableComponent;
  Ref<GameCharacter_Wolf_UAZ_Salon> _wolf;
};

// The van's ceiling lamp: it glows and pulses once the wolf sleeps, and a tap then ends the story.
class InteractiveObject_CarLamp : public Component {
 public:
  int TouchCountForSuccess = 1;
  Ref<HighlighterComponent> Highlighter;

  void OnCreate() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("TouchCountForSuccess", &InteractiveObject_CarLamp::TouchCountForSuccess);
    d.Field("Highlighter", &InteractiveObject_CarLamp::Highlighter);
  }

 private:
  void OnSelectNeededChannel();
  void OnStartSleepState();
  void OnTap(PointerEventData& e);
  void Interact();

  int _tapAmmount = 0;
  Ref<ClickableComponent> _clickableComponent;
  Ref<TweenAnimation> _tween;
};

// A squeaky toy duck on the dashboard: a tap squeaks (never over itself) and wiggles it.
class InteractiveObject_Duck : public InteractiveObject, public PointerDownHandler {
 public:
  void OnPointerDown(PointerEventData& e) override;

  template <class D>
  static void Describe(D& d) {
    InteractiveObject::Describe(d);
  }

 private:
  PlayingSound _duckVoice;
};

}  // namespace engine
