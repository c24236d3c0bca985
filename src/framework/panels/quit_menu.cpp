/*
 * Makes the back key, while the menu is enabled, open or close a single quit question. The
 * reference to the last panel decides which of the two a call does.
 */
#include "framework/panels/quit_menu.h"

#include "engine/application.h"
#include "framework/panels/warning_panel.h"
#include "framework/services/key_listener.h"
#include "framework/settings/framework_language.h"

namespace engine {

void QuitMenu::OnEnable() { KeyListener::AddKey(platform::Key::Back, this, &QuitMenu::OnKey); }

void QuitMenu::OnDisable() { KeyListener::RemoveOnKeyPressed(this, &QuitMenu::OnKey); }

void QuitMenu::OnKey(platform::Key key) {
  if (key == platform::Key::Back) ShowQuitDialogue();
}

void QuitMenu::ShowQuitDialogue() {
  // A panel that is still playing its closing animation is found here too, so the call opens no
  // second one.
  if (WarningPanel* open = panel_.Get()) {
    open->HideMessage();
    return;
  }
  WarningPanel& panel =
      WarningPanel::Show(FrameworkLanguage::GetString(localizationKey, defaultMessage), false, true)
          .OnAccept([] { Application::Quit(); }, false)
          .OnCancel(nullptr, true)
          .OnFadeClick(nullptr, true);
  panel_ = Ref<WarningPanel>(&panel);
}

void QuitMenu::HideDialogue() {
  if (WarningPanel* open = panel_.Get()) open->HideMessage();
  panel_.Reset();
}

}  // namespace engine
