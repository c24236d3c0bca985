#include "framework/startup/tween_init.h"

#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "framework/pause/pause_manager.h"
#include "framework/settings/awake_static.h"

namespace engine {
namespace {

// The tweens stopped at the last pause; a tween gone since then is passed over at the resume.
std::optional<std::vector<Ref<Tween>>>& PausedTweens() {
  static std::optional<std::vector<Ref<Tween>>> paused;
  static const bool registered = (AddProcessReset([] { PausedTweens().reset(); }), true);
  (void)registered;
  return paused;
}

}  // namespace

void TweenInit::InitDefault() {
  AwakeStatic::Done();
  // Sequences run among the tweens, so the room is for both.
  Tweens::Get().Configure({.capacity = kTweensCapacity + kSequencesCapacity});
  PauseManager::OnPause().Add(&TweenInit::OnPause);
}

void TweenInit::OnPause(bool paused) {
  auto& held = PausedTweens();
  if (paused) {
    Tweens::Get().PauseAll();
    held.emplace();
    for (Tween* tween : Tweens::Get().Paused()) held->emplace_back(tween);
    return;
  }
  if (!held) return;
  const std::vector<Ref<Tween>> tweens = std::move(*held);
  held.reset();
  for (const Ref<Tween>& ref : tweens)
    if (Tween* tween = ref.Get(); tween && !tween->IsKilled()) tween->Play();
}

size_t TweenInit::HeldCount() { return PausedTweens() ? PausedTweens()->size() : 0; }

}  // namespace engine
