#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "platform/input.h"

namespace engine {

class WarningPanel;

// Asks before the game quits: the back key or a button opens the question in the warning panel,
// whose tick quits and whose cross, or a tap beside it, closes it. Asked again while open, it
// closes the question instead of opening a second one.
class QuitMenu : public Component {
 public:
  std::string localizationKey = "quit_dialogue";
  std::string defaultMessage = "Do you want to quit ?";

  void ShowQuitDialogue();
  void HideDialogue();
  void OnEnable() override;
  void OnDisable() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("localizationKey", &QuitMenu::localizationKey);
    d.Field("defaultMessage", &QuitMenu::defaultMessage);
    d.Method("ShowQuitDialogue", &QuitMenu::ShowQuitDialogue);
    d.Method("HideDialogue", &QuitMenu::HideDialogue);
  }

 private:
  void OnKey(platform::Key key);
  Ref<WarningPanel> panel_;
};

}  // namespace engine
