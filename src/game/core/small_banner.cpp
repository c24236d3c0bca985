/*
 * Passes banner requests on to two process-wide callbacks, which a process reset clears.
 */
#include "game/core/small_banner.h"

#include <utility>

#include "engine/engine.h"

namespace engine {
namespace {

struct Calls {
  SmallBanner::ShowCall show;
  SmallBanner::HideCall hide;
};

Calls& Current() {
  static Calls calls;
  static const bool registered = (AddProcessReset([] { calls = {}; }), true);
  (void)registered;
  return calls;
}

}  // namespace

// Both callbacks are replaced together; an empty one turns its request into a no-op.
void SmallBanner::SetCalls(ShowCall show, HideCall hide) { Current() = {std::move(show), std::move(hide)}; }

void SmallBanner::Show(platform::BannerPosition position) {
  if (Current().show) Current().show(position);
}

void SmallBanner::Hide() {
  if (Current().hide) Current().hide();
}

}  // namespace engine
