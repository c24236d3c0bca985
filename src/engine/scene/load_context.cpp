/*
 * Records errors with their line, resolves object paths and runs the deferred fixups. A template
 * scope takes precedence over the scene, and the path must then begin with the scope's own name.
 */
#include "engine/scene/load_context.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace engine {

void LoadContext::Fail(const YAML::Node& at, std::string message) {
  // The parser counts lines from 0, hence the 1 added; 0 means that no position is known.
  int line = at.IsDefined() ? at.Mark().line + 1 : 0;
  errors.push_back({file, line, std::move(message)});
}

Object* LoadContext::Resolve(std::string_view path) const {
  if (path.empty()) return nullptr;
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  Object* root = nullptr;
  if (scope) {
    if (scope->Name() == first) root = scope;
  } else if (scene) {
    root = scene->FindRoot(first);
  }
  if (!root) return nullptr;
  return rest.empty() ? root : root->Find(rest);
}

void LoadContext::RunFixups() {
  // Fixups may add fixups (templates inside templates); run until none is left.
  while (!fixups.empty()) {
    // The batch is moved out first, because a fixup that calls Later would otherwise grow the
    // vector being looped over.
    auto batch = std::move(fixups);
    fixups.clear();
    for (auto& f : batch) f();
  }
}

}  // namespace engine
