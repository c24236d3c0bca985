/*
 * Turns the component's fields into a running tween and passes its controls on to it. Build picks
 * the maker by Kind, applies the shared settings and remembers the tween in tween_. Play and
 * Restart build a new one when none is left alive; the other controls then do nothing to a tween.
 */
#include "engine/tween/tween_animation.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/tween/colour_target.h"
#include "engine/tween/transform_tweens.h"

namespace engine {
namespace {

constexpr engine::Ease kFallbackEase = engine::Ease::OutQuad;

ColourTarget* FindColour(const Object& o) {
  for (size_t i = 0; i < o.ComponentCount(); ++i)
    if (auto* c = dynamic_cast<ColourTarget*>(o.ComponentAt(i))) return c;
  return nullptr;
}

// The tween is already registered here, but its end is worked out only in Begin, so the flag still
// counts: starting at 2 with an end of 3, it stops at 5.
template <class T>
ValueTween<T>& WithRelative(ValueTween<T>& t, bool relative) {
  return t.SetRelative(relative);
}

}  // namespace

Tween* TweenAnimation::Build() {
  Object& o = GetObject();
  Tween* t = nullptr;
  switch (Kind) {
    case TweenKind::Move:
      t = &WithRelative(engine::Move(o, End, Duration), Relative);
      break;
    case TweenKind::Rotate:
      t = &WithRelative(engine::Rotate(o, End, Duration), Relative);
      break;
    case TweenKind::Scale:
      t = &WithRelative(engine::Scale(o, End, Duration), Relative);
      break;
    case TweenKind::Colour:
    case TweenKind::Fade: {
      ColourTarget* c = FindColour(o);
      if (!c) {
        Log::Warning(fmt::format("{}: nothing with a colour to tween", o.Path()));
        // Leaves before tween_ is touched, so a later Play tries again.
        return nullptr;
      }
      auto get = [c] { return c->TweenColour(); };
      auto set = [c](Color v) { c->SetTweenColour(v); };
      if (Kind == TweenKind::Colour) {
        t = &WithRelative(TweenColour(this, get, set, EndColour, Duration), Relative);
      } else {
        t = &WithRelative(Fade(this, get, set, EndColour.a, Duration), Relative);
      }
      break;
    }
  }
  // The string member Ease hides the enum here, hence engine::Ease. An unknown name warns and
  // falls back.
  std::optional<engine::Ease> ease = EaseFromName(Ease);
  if (!ease) Log::Warning(fmt::format("{}: no ease named '{}'", o.Path(), Ease));
  // Tied to this component, so it dies with it (and with the object).
  t->SetTarget(this)
      .SetEase(ease.value_or(kFallbackEase))
      .SetLoops(Loops, LoopType)
      .SetDelay(Delay)
      .SetAutoKill(AutoKill)
      .SetId(Id);
  tween_ = t;
  return t;
}

void TweenAnimation::OnStart() {
  // An earlier Play may have built the tween already; a second would drive the same value.
  if (AutoPlay && !tween_) Build();
}

void TweenAnimation::Play() {
  // A killed tween can linger until the next sweep, so being reachable is not enough. A rebuilt
  // one starts from the present value: a relative move of 3 from 0 goes on from 3 to 6.
  if (Tween* t = tween_.Get(); t && !t->IsKilled()) {
    t->Play();
  } else {
    Build();
  }
}

void TweenAnimation::Pause() {
  if (Tween* t = tween_.Get()) t->Pause();
}

void TweenAnimation::Restart() {
  if (Tween* t = tween_.Get(); t && !t->IsKilled()) {
    t->Restart();
  } else {
    Build();
  }
}

void TweenAnimation::Rewind() {
  if (Tween* t = tween_.Get()) t->Rewind();
}

void TweenAnimation::Complete() {
  if (Tween* t = tween_.Get()) t->Complete();
}

void TweenAnimation::Kill() {
  if (Tween* t = tween_.Get()) t->Kill();
  // Current gives null at once, without waiting for the sweep.
  tween_.Reset();
}

}  // namespace engine
