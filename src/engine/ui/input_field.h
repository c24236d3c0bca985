#pragma once
#include <string>

#include "engine/core/event.h"
#include "engine/scene/bound_event.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Text;

enum class ContentType { kStandard, kIntegerNumber, kPin, kPassword };

// A line the child (or a grown-up, for the tester window) types into. A click starts editing;
// typed text and Backspace then change it within the content type and character limit; Enter
// ends editing, once. Pins and passwords show a '*' for each character.
class InputField : public Selectable, public PointerClickHandler {
 public:
  std::string Value;
  int CharacterLimit = 0;  // characters; 0 is no limit
  ContentType Content = ContentType::kStandard;
  Ref<Text> TextComponent;
  Ref<Graphic> Placeholder;  // shown while empty
  BoundEvent OnValueChanged;
  BoundEvent OnEndEdit;
  Event<const std::string&> value_changed;
  Event<const std::string&> end_edit;

  bool IsEditing() const { return editing_; }
  void StartEditing();
  void EndEditing();
  // Takes this frame's typing; called from the update while editing.
  void Type(std::string_view typed, int backspaces, bool enter);
  // What the text component shows.
  std::string Shown() const;

  void OnPointerClick(PointerEventData& e) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  template <class D>
  static void Describe(D& d) {
    DescribeSelectable<InputField>(d);
    d.Field("Text", &InputField::Value);
    d.Field("CharacterLimit", &InputField::CharacterLimit);
    d.Field("ContentType", &InputField::Content);
    d.Field("TextComponent", &InputField::TextComponent);
    d.Field("Placeholder", &InputField::Placeholder);
    d.Field("OnValueChanged", &InputField::OnValueChanged);
    d.Field("OnEndEdit", &InputField::OnEndEdit);
    d.Method("StartEditing", &InputField::StartEditing);
    d.Method("EndEditing", &InputField::EndEditing);
  }

 private:
  bool Accepts(char32_t c, std::size_t at) const;
  void Refresh();

  bool editing_ = false;
};

}  // namespace engine::ui

namespace engine {
template <>
struct EnumNames<ui::ContentType> {
  static constexpr std::pair<const char*, ui::ContentType> kNames[] = {
      {"Standard", ui::ContentType::kStandard},
      {"IntegerNumber", ui::ContentType::kIntegerNumber},
      {"Pin", ui::ContentType::kPin},
      {"Password", ui::ContentType::kPassword}};
};
}  // namespace engine
