/*
 * Holds the application's state in one object built on first use and raises events as it changes.
 * The pause and focus setters store the value before raising, so a handler that asks IsPaused sees
 * the new one, and setting an unchanged value raises nothing. The platform is a raw pointer that
 * is never deleted here; it must be set before GetPlatform, which otherwise throws.
 */
#include "engine/application.h"

#include <stdexcept>

namespace engine {
namespace {

struct State {
  platform::Platform* platform = nullptr;
  int width = 1280, height = 720;
  bool paused = false, focused = true, quitting = false;
  Event<bool> paused_event, focused_event;
  Event<> quitting_event;
};

State& S() {
  static State s;
  return s;
}

}  // namespace

platform::Platform& Application::GetPlatform() {
  if (!S().platform) throw std::logic_error("no platform");
  return *S().platform;
}
bool Application::HasPlatform() { return S().platform != nullptr; }
void Application::SetPlatform(platform::Platform* p) { S().platform = p; }
int Application::ScreenWidth() { return S().width; }
int Application::ScreenHeight() { return S().height; }
void Application::SetScreenSize(int width, int height) {
  S().width = width;
  S().height = height;
}
bool Application::IsPaused() { return S().paused; }
bool Application::IsQuitting() { return S().quitting; }

void Application::Quit() {
  if (S().quitting) return;
  // Set before the event so that a handler calling Quit again returns at once.
  S().quitting = true;
  S().quitting_event();
}

Event<bool>& Application::Paused() { return S().paused_event; }
Event<bool>& Application::Focused() { return S().focused_event; }
Event<>& Application::Quitting() { return S().quitting_event; }

void Application::SetPaused(bool paused) {
  if (S().paused == paused) return;
  S().paused = paused;
  S().paused_event(paused);
}

void Application::SetFocused(bool focused) {
  if (S().focused == focused) return;
  S().focused = focused;
  S().focused_event(focused);
}

void Application::Reset() {
  platform::Platform* p = S().platform;
  // A fresh State also drops every event handler; only the platform pointer is carried over.
  S() = State{};
  S().platform = p;
}

}  // namespace engine
