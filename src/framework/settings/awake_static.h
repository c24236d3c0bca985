#pragma once
#include <stdexcept>

namespace engine {

// The start-up gate of the self-starting modules: a build switches them all off through the
// project settings (static_awake_initialization). The gate loads the settings before it answers.
class AwakeStatic {
 public:
  // Ends the calling start-up routine, whose runner logs it in one short line.
  class SkipAwakeStatic : public std::runtime_error {
   public:
    SkipAwakeStatic() : std::runtime_error("by QIV Settings.") {}
  };

  // Returns when the modules may start; throws SkipAwakeStatic when they may not.
  static void Done();
  static bool Enabled();
  // The settings record's copy, made when it is loaded.
  static void SetEnabled(bool enabled);
};

}  // namespace engine
