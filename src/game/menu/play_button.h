#pragma once
#include "framework/widgets/go_to_scene_button.h"
#include "game/progress/skill.h"

namespace engine {

template <>
struct EnumNames<Skill> {
  static constexpr std::pair<const char*, Skill> kNames[] = {{"Easy", Skill::Easy},
                                                             {"Advanced", Skill::Advanced}};
};

// A play button of the main menu: stores its way of playing, then opens its scene.
class PlayButton : public widgets::GoToSceneButton {
 public:
  Skill skill = Skill::Easy;

  template <class D>
  static void Describe(D& d) {
    widgets::GoToSceneButton::Describe(d);
    d.Field("skill", &PlayButton::skill);
  }

 protected:
  void Click(PointerEventData& e) override;
};

}  // namespace engine
