#include "game/menu/animation_button.h"

#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"

namespace engine {

void AnimationButton::OnStart() {
  m_StartScale = GetTransform().LocalScale();
  Scale(true);
}

void AnimationButton::Scale(bool direction) {
  Ref<AnimationButton> self(this);
  engine::Scale(GetObject(), direction ? m_StartScale * kGrowth : m_StartScale, duration)
      .OnComplete([self, direction] {
        if (self) self->Scale(!direction);
      });
}

}  // namespace engine
