#include "framework/services/application_event_agent.h"

#include "engine/application.h"
#include "engine/engine.h"
#include "platform/platform.h"

namespace engine {
namespace {

struct AppEvents {
  SafeEvent<bool> pause;
  SafeEvent<bool> focus;
  SafeEvent<> quit;
};

void ResetAppEvents();

AppEvents& Events() {
  static AppEvents events;
  static const bool registered = (AddProcessReset(&ResetAppEvents), true);
  (void)registered;
  return events;
}

void ResetAppEvents() { Events() = AppEvents{}; }

}  // namespace

SafeEvent<bool>& ApplicationEventAgent::PauseEvent() { return Events().pause; }
SafeEvent<bool>& ApplicationEventAgent::FocusEvent() { return Events().focus; }
SafeEvent<>& ApplicationEventAgent::QuitEvent() { return Events().quit; }

void ApplicationEventAgent::OnAgentCreate() {
  Application::Paused().Add(this, &ApplicationEventAgent::ApplicationPaused);
  Application::Focused().Add(this, &ApplicationEventAgent::ApplicationFocused);
  Application::Quitting().Add(this, &ApplicationEventAgent::ApplicationQuitting);
}

void ApplicationEventAgent::OnAgentDestroy() {
  Application::Paused().RemoveOwner(this);
  Application::Focused().RemoveOwner(this);
  Application::Quitting().RemoveOwner(this);
}

void ApplicationEventAgent::ApplicationPaused(bool paused) { PauseEvent().Invoke(paused); }

void ApplicationEventAgent::ApplicationFocused(bool focused) { FocusEvent().Invoke(focused); }

void ApplicationEventAgent::ApplicationQuitting() {
  QuitEvent().Invoke();
  if (Application::HasPlatform()) Application::GetPlatform().GetSettings().Save();
}

}  // namespace engine
