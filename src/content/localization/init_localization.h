#pragma once

namespace engine {

// The self-starting module that installs the localization store once the first scene has
// loaded, behind the start-up gate, and loads the start language.
class InitLocalization {
 public:
  static void Init();
};

}  // namespace engine
