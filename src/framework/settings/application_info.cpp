#include "framework/settings/application_info.h"

#include "engine/engine.h"

namespace engine {
namespace {

struct InfoState {
  ApplicationInfo::Source source;
  std::optional<ApplicationInfo> found;
};

InfoState& State() {
  static InfoState state;
  static const bool registered = (AddProcessReset([] { State() = InfoState{}; }), true);
  (void)registered;
  return state;
}

}  // namespace

std::optional<ApplicationInfo> ApplicationInfo::GetCurrent() {
  InfoState& s = State();
  if (!s.found && s.source) s.found = s.source();
  return s.found;
}

void ApplicationInfo::SetSource(Source source) {
  State().source = std::move(source);
  State().found.reset();
}

}  // namespace engine
