/*
 * Edits a line of text at its end: a click starts editing, and OnUpdate then passes the frame's
 * typed text, Backspace and Enter to Type. Edits are made on code points and stored back in Value
 * as UTF-8, after which Refresh updates the shown text and the placeholder before handlers hear of
 * the change. Enter or disabling the field ends the editing.
 */
#include "engine/ui/input_field.h"

#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "engine/ui/text/utf8.h"
#include "platform/platform.h"

namespace engine::ui {
namespace {

// Writes one to four bytes by the size of the code point: U+00E9 becomes 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string EncodeUtf8(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) AppendUtf8(out, c);
  return out;
}

}  // namespace

bool InputField::Accepts(char32_t c, std::size_t at) const {
  if (c < 0x20 || c == 0x7F) return false;
  switch (Content) {
    case ContentType::kStandard:
    case ContentType::kPassword:
      return true;
    case ContentType::kIntegerNumber:
      // Text grows only at its end, so position 0 means the field is still empty and a minus can
      // only lead.
      return (c >= '0' && c <= '9') || (c == '-' && at == 0);
    case ContentType::kPin:
      return c >= '0' && c <= '9';
  }
  return false;
}

void InputField::Type(std::string_view typed, int backspaces, bool enter) {
  if (!editing_) return;
  std::u32string text = DecodeUtf8(Value);
  const std::u32string before = text;
  // Backspaces come before typed text, which frees room under the limit: "abc" limited to 3, with
  // one backspace and "d", becomes "abd".
  for (int i = 0; i < backspaces && !text.empty(); ++i) text.pop_back();
  for (char32_t c : DecodeUtf8(typed)) {
    if (c == '\n' || c == '\r') {
      // A line break in the typed text counts as Enter, but the characters after it are still
      // taken.
      enter = true;
      continue;
    }
    if (CharacterLimit > 0 && text.size() >= static_cast<std::size_t>(CharacterLimit)) continue;
    if (Accepts(c, text.size())) text += c;
  }
  // Deleting a character and typing the same one again in one call raises no change.
  if (text != before) {
    Value = EncodeUtf8(text);
    Refresh();
    OnValueChanged.Invoke();
    value_changed(Value);
  }
  // Ending comes last, so the end handlers get the final value.
  if (enter) EndEditing();
}

std::string InputField::Shown() const {
  if (Content != ContentType::kPin && Content != ContentType::kPassword) return Value;
  // One star per code point, not per byte, so an accented letter shows as one.
  return std::string(DecodeUtf8(Value).size(), '*');
}

void InputField::StartEditing() {
  if (editing_ || !IsInteractable()) return;
  editing_ = true;
  if (Application::HasPlatform()) Application::GetPlatform().GetInput().StartTextInput();
}

void InputField::EndEditing() {
  if (!editing_) return;
  // Cleared before the handlers run, so one that calls EndEditing again returns at once.
  editing_ = false;
  if (Application::HasPlatform()) Application::GetPlatform().GetInput().StopTextInput();
  OnEndEdit.Invoke();
  end_edit(Value);
}

void InputField::OnPointerClick(PointerEventData&) { StartEditing(); }

void InputField::OnEnable() {
  Selectable::OnEnable();
  Refresh();
}

void InputField::OnDisable() {
  // A field disabled while being edited still stops text entry and reports its value.
  EndEditing();
  Selectable::OnDisable();
}

void InputField::OnUpdate() {
  Selectable::OnUpdate();
  if (!editing_) return;
  const Input& input = Input::Get();
  Type(input.TypedText(), input.KeyDown(platform::Key::Backspace) ? 1 : 0,
       input.KeyDown(platform::Key::Enter));
}

void InputField::Refresh() {
  if (Text* text = TextComponent.Get()) text->Value = Shown();
  if (Graphic* placeholder = Placeholder.Get()) placeholder->SetHidden(!Value.empty());
}

}  // namespace engine::ui
