#include "framework/settings/awake_static.h"

#include "engine/engine.h"
#include "framework/settings/qiv_settings.h"

namespace engine {
namespace {

bool& Flag() {
  static bool enabled = true;
  static const bool registered = (AddProcessReset([] { Flag() = true; }), true);
  (void)registered;
  return enabled;
}

}  // namespace

void AwakeStatic::Done() {
  QIVSettings::Settings();
  if (!Flag()) throw SkipAwakeStatic();
}

bool AwakeStatic::Enabled() { return Flag(); }

void AwakeStatic::SetEnabled(bool enabled) { Flag() = enabled; }

}  // namespace engine
