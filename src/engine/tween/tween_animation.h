#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"
#include "engine/tween/tween.h"

namespace engine {

enum class TweenKind { Move, Rotate, Scale, Colour, Fade };

template <>
struct EnumNames<TweenKind> {
  static constexpr std::pair<const char*, TweenKind> kNames[] = {{"Move", TweenKind::Move},
                                                                 {"Rotate", TweenKind::Rotate},
                                                                 {"Scale", TweenKind::Scale},
                                                                 {"Colour", TweenKind::Colour},
                                                                 {"Fade", TweenKind::Fade}};
};

template <>
struct EnumNames<LoopKind> {
  static constexpr std::pair<const char*, LoopKind> kNames[] = {{"Restart", LoopKind::Restart},
                                                                {"Yoyo", LoopKind::Yoyo}};
};

// One tween of its object set up in scene data: a move, turn or scale of the local transform, or
// a colour or fade of the object's first ColourTarget. It starts with the object when it plays by
// itself, and is controlled by name: Play, Pause, Restart (from its beginning), Rewind, Complete, Kill.
class TweenAnimation : public Component {
 public:
  TweenKind Kind = TweenKind::Move;
  glm::vec3 End{0};       // position, euler degrees or scale
  Color EndColour;        // a fade takes only its alpha
  bool Relative = false;  // End is added to where it starts
  float Duration = 1;     // seconds
  std::string Ease = "OutQuad";
  int Loops = 1;  // -1 forever
  LoopKind LoopType = LoopKind::Restart;
  float Delay = 0;  // seconds
  bool AutoPlay = true;
  bool AutoKill = true;  // off keeps the finished tween, so a restart plays it from its start again
  std::string Id;

  void Play();
  void Pause();
  void Restart();
  void Rewind();
  void Complete();
  void Kill();
  // The running tween, if any.
  Tween* Current() const { return tween_.Get(); }

  void OnStart() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("Kind", &TweenAnimation::Kind);
    d.Field("End", &TweenAnimation::End);
    d.Field("EndColour", &TweenAnimation::EndColour);
    d.Field("Relative", &TweenAnimation::Relative);
    d.Field("Duration", &TweenAnimation::Duration);
    d.Field("Ease", &TweenAnimation::Ease);
    d.Field("Loops", &TweenAnimation::Loops);
    d.Field("LoopType", &TweenAnimation::LoopType);
    d.Field("Delay", &TweenAnimation::Delay);
    d.Field("AutoPlay", &TweenAnimation::AutoPlay);
    d.Field("AutoKill", &TweenAnimation::AutoKill);
    d.Field("Id", &TweenAnimation::Id);
    d.Method("Play", &TweenAnimation::Play);
    d.Method("Pause", &TweenAnimation::Pause);
    d.Method("Restart", &TweenAnimation::Restart);
    d.Method("Rewind", &TweenAnimation::Rewind);
    d.Method("Complete", &TweenAnimation::Complete);
    d.Method("Kill", &TweenAnimation::Kill);
  }

 private:
  // Null when a colour tween finds no colour on its object.
  Tween* Build();

  Ref<Tween> tween_;
};

}  // namespace engine
