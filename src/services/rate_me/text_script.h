#pragma once
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace engine::rate_me {

// The rate-me dialogue's question, in the language of the dialogue.
class TextScript : public Component {
 public:
  Ref<ui::Text> rateMeText;  // its own, taken at creation

  void OnCreate() override;
  void OnEnable() override;

  template <class D>
  static void Describe(D&) {}
};

}  // namespace engine::rate_me
