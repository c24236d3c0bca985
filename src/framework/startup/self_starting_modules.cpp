/*
 * Keeps a program-long list of start routines and runs those of one stage in the order listed,
 * marking each as run; a process reset clears the marks but keeps the list.
 */
#include "framework/startup/self_starting_modules.h"

#include <algorithm>

#include "engine/engine.h"
#include "framework/core/catched_exception.h"

namespace engine {
namespace {

struct Module {
  SelfStartingModules::Stage stage;
  std::string name;
  SelfStartingModules::Routine routine;
  bool ran = false;
};

std::vector<Module>& Modules() {
  static std::vector<Module> modules;
  // A new run starts every module again; the list itself is the program's.
  static const bool registered = (AddProcessReset([] {
                                    for (Module& m : Modules()) m.ran = false;
                                  }),
                                  true);
  (void)registered;
  return modules;
}

}  // namespace

void SelfStartingModules::Register(Stage stage, const char* name, Routine routine) {
  auto& modules = Modules();
  // The routine's address is its identity: the same one under another name or stage is ignored,
  // and so is null.
  if (!routine ||
      std::any_of(modules.begin(), modules.end(), [&](const Module& m) { return m.routine == routine; }))
    return;
  modules.push_back({stage, name, routine});
}

void SelfStartingModules::Run(Stage stage) {
  // By index: a routine may list further modules.
  for (size_t i = 0; i < Modules().size(); ++i) {
    Module& m = Modules()[i];
    if (m.stage != stage || m.ran) continue;
    // Marked before the call, so a nested Run skips it and a failed routine is not retried in this
    // run.
    m.ran = true;
    // Copied because a routine that registers more may reallocate the list and leave m dangling.
    const std::string name = m.name;
    const Routine routine = m.routine;
    try {
      routine();
    } catch (...) {
      Utils::LogException(std::current_exception(), name);
    }
  }
}

std::vector<std::string> SelfStartingModules::Names(Stage stage) {
  std::vector<std::string> names;
  for (const Module& m : Modules())
    if (m.stage == stage) names.push_back(m.name);
  return names;
}

}  // namespace engine
