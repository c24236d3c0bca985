/*
 * Fills in the text on every enabling, so a language changed in between is picked up.
 */
#include "services/rate_me/text_script.h"

#include "services/rate_me/rate_me_module.h"

namespace engine::rate_me {

void TextScript::OnCreate() { rateMeText = Ref<ui::Text>(GetComponent<ui::Text>()); }

void TextScript::OnEnable() {
  if (ui::Text* text = rateMeText.Get()) text->Value = RateMeModule::GetLocalisedText();
}

}  // namespace engine::rate_me
