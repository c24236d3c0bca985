#pragma once
#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/input_field.h"
#include "framework/ui/canvas_constructor.h"
#include "services/tester/hidden_information.h"

namespace engine {

// The tester's gate: a masked field for the four digits, "Enter" and "Cancel". The right code
// (never an empty one) calls OnSuccses with the scene that was left; anything else does nothing.
class HiddenInformation::AccessWindow : public CanvasConstructor {
 public:
  std::function<void(const std::string&)> OnSuccses;
  Ref<ui::InputField> passwordInput;
  std::string targetValue;
  bool destroyWindowOnSuccses = true;
  std::string succsesArg;

  AccessWindow(Object& canvas_rect, std::string target_value, std::string succses_arg);

  void TryEnter();
  // Back to the scene that was left, loaded anew, without the curtain.
  void Cancel();
};

}  // namespace engine
