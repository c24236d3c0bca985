#include "framework/services/key_listener.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "framework/scenes/scene_loader_base.h"

namespace engine {
namespace {

struct KeyState {
  SafeEvent<platform::Key> on_key_pressed;
  std::vector<platform::Key> keys_to_check{platform::Key::Back};
};

KeyState& State() {
  static KeyState state;
  static const bool registered = (AddProcessReset([] { State() = KeyState{}; }), true);
  (void)registered;
  return state;
}

}  // namespace

SafeEvent<platform::Key>& KeyListener::Event() { return State().on_key_pressed; }
std::vector<platform::Key>& KeyListener::KeysToCheck() { return State().keys_to_check; }

void KeyListener::OnAgentCreate() {
  if (!Event()) SetEnabled(false);
}

void KeyListener::ListKey(Key key) {
  auto& keys = KeysToCheck();
  if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
}

void KeyListener::StartWhenFirstKey(bool has_listener) {
  if (KeysToCheck().empty() && Agent() && (has_listener || Event())) Agent()->SetEnabled(true);
}

void KeyListener::StopWhenUnheard() {
  if (!Event() && Agent()) Agent()->SetEnabled(false);
}

void KeyListener::AddKey(Key key) {
  StartWhenFirstKey(false);
  ListKey(key);
}

void KeyListener::RemoveKey(Key key) {
  auto& keys = KeysToCheck();
  keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
  if (keys.empty() && Agent()) Agent()->SetEnabled(false);
}

void KeyListener::OnUpdate() {
  if (SceneLoaderBase::IsLoadingLevel()) return;
  // A copy: a listener may add or remove keys.
  const std::vector<Key> keys = KeysToCheck();
  for (Key key : keys)
    if (Input::Get().KeyDown(key)) Event().Invoke(key);
}

}  // namespace engine
