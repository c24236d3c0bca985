#pragma once
#include <string>
#include <vector>

namespace engine {

// The modules that start by themselves, each once per run: one group before the first scene
// loads, the other right after. The game names them in one explicit list at start-up. Within a
// group no routine relies on another's order; one that fails (a closed start-up gate, say) is
// logged and the others still start.
class SelfStartingModules {
 public:
  enum class Stage { BeforeFirstSceneLoad, AfterFirstSceneLoad };
  using Routine = void (*)();

  // A routine is listed once.
  static void Register(Stage stage, const char* name, Routine routine);
  // Runs the group's routines that have not run yet in this run.
  static void Run(Stage stage);
  static std::vector<std::string> Names(Stage stage);
};

}  // namespace engine
