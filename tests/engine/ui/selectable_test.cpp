/*
 * Checks buttons, toggles, input fields and scroll views by calling their pointer handlers
 * directly, with no raycast in between. Some tests load a menu from scene data, whose event
 * entries name methods of Listener; these append to the shared list heard, which the tests
 * compare. Others build their elements in code. Visual changes and typing take effect when the
 * driver runs frames, while clicks and drags act at once. Several tests set the time scale to
 * zero, since menus must still answer in a paused game.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/bound_event.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

// Shared because the scene loader creates the Listener. SetUp empties it, so a test sees only its
// own calls.
std::vector<std::string> heard;

class Listener : public Component {
 public:
  void Open() { heard.push_back("open"); }
  void Chose(int which) { heard.push_back("chose " + std::to_string(which)); }
  void Typed() { heard.push_back("typed"); }
  void Done() { heard.push_back("done"); }
  template <class D>
  static void Describe(D& d) {
    // These strings are what the method entries in the scene data refer to; a renamed one must
    // change in both places.
    d.Method("Open", &Listener::Open);
    d.Method("Chose", &Listener::Chose);
    d.Method("Typed", &Listener::Typed);
    d.Method("Done", &Listener::Done);
  }
};

class SelectableTest : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Must come before a test loads the panel, which names this component.
    ComponentRegistry::Get().Register<Listener>("Listener");
    heard.clear();
  }
  // The next frame's typing, through the stepped device.
  void Typing(std::string text, platform::Key key = platform::Key::None) {
    auto& input = driver.Platform().GetInput();
    // Text is queued ahead of the key, and an empty string queues nothing, so a key can be sent
    // alone.
    if (!text.empty()) input.Push({.type = platform::InputEvent::Type::Text, .text = std::move(text)});
    if (key != platform::Key::None) input.Push({.type = platform::InputEvent::Type::KeyDown, .key = key});
  }
};

// Targets are paths from the root, such as Menu/Pin/Shown. English starts switched on and both
// toggles name the same group. The arg of OnValueChanged is fixed, so Chose hears which toggle
// changed, not whether it went on or off. Play's click goes to Open by name.
constexpr const char* kPanel = R"(objects:
  - name: Menu
    components:
      - Listener: {}
      - RectTransform: {}
      - Canvas: {SortingOrder: 2}
      - CanvasScaler: {ReferenceResolution: [1280, 720]}
    children:
      - name: Play
        components:
          - RectTransform: {AnchoredPosition: [0, -100], SizeDelta: [240, 96]}
          - Image: {Color: "#FFB347", CornerRadius: 32}
          - Button: {Transition: Scale, OnClick: [{target: Menu, method: Open}]}
      - name: Languages
        components:
          - ToggleGroup: {}
        children:
          - name: English
            components:
              - RectTransform: {}
              - Image: {}
              - Toggle: {IsOn: true, Group: Menu/Languages, OnValueChanged: [{target: Menu, method: Chose, arg: 1}]}
          - name: Welsh
            components:
              - RectTransform: {}
              - Image: {}
              - Toggle: {Group: Menu/Languages, OnValueChanged: [{target: Menu, method: Chose, arg: 2}]}
      - name: Pin
        children:
          - name: Shown
            components:
              - RectTransform: {}
              - Text: {}
        components:
          - RectTransform: {}
          - Image: {}
          - InputField: {ContentType: Pin, CharacterLimit: 4, TextComponent: Menu/Pin/Shown,
                         OnValueChanged: [{target: Menu, method: Typed}], OnEndEdit: [{target: Menu, method: Done}]}
)";

TEST_F(SelectableTest, ButtonFromSceneDataClicksAndAnswersThePressWhilePaused) {
  Scene* scene = Load(kPanel);
  Object* play = scene->FindRoot("Menu")->Find("Play");
  auto* button = play->GetComponent<Button>();
  int code_side = 0;
  // A second listener added in code, next to the one from the scene data; a click must reach both.
  button->clicked.Add(nullptr, [&] { ++code_side; });
  Time::SetScale(0);
  driver.Frame();

  PointerEventData e;
  button->OnPointerDown(e);
  // Ten frames give the button time to shrink to PressedScale although the time scale is zero.
  driver.Frames(10);
  EXPECT_NEAR(play->GetTransform().LocalScale().x, button->PressedScale, 1e-4f)
      << "real time moves the answer";
  button->OnPointerUp(e);
  // Only the click calls the listeners: one entry is expected after the down, up and click
  // together.
  button->OnPointerClick(e);
  EXPECT_EQ(heard, std::vector<std::string>{"open"});
  EXPECT_EQ(code_side, 1);
  driver.Frames(10);
  EXPECT_NEAR(play->GetTransform().LocalScale().x, 1, 1e-4f);

  // Added at the root, two levels of configuration away from the button's own Interactable, and it
  // takes effect with no frame run in between.
  scene->FindRoot("Menu")->AddComponent<CanvasGroup>()->Interactable = false;
  button->OnPointerClick(e);
  EXPECT_EQ(code_side, 1) << "a group that is not interactable locks its buttons";
}

TEST_F(SelectableTest, ColourTintFollowsPressAndInteractable) {
  Object* canvas = MakeCanvas();
  Object* o = Element("B", canvas, {0.5f, 0.5f}, {0, 0}, {100, 50});
  auto* image = o->AddComponent<Image>();
  auto* button = o->AddComponent<Button>();
  // Without a fade the tint reaches its target within the single frame run after each change.
  button->FadeSeconds = 0;
  PointerEventData e;
  button->OnPointerDown(e);
  driver.Frame();
  EXPECT_EQ(image->TransitionTint(), button->PressedColor);
  // No OnPointerUp is sent: leaving the button is enough to end the pressed look.
  button->OnPointerExit(e);
  driver.Frame();
  EXPECT_EQ(image->TransitionTint(), button->NormalColor) << "dragged off, it lets go";
  button->Interactable = false;
  driver.Frame();
  EXPECT_EQ(image->TransitionTint(), button->DisabledColor);
}

TEST_F(SelectableTest, ToggleGroupKeepsOneOnUnlessSwitchingOffIsAllowed) {
  Scene* scene = Load(kPanel);
  Object* languages = scene->FindRoot("Menu")->Find("Languages");
  auto* english = languages->Find("English")->GetComponent<Toggle>();
  auto* welsh = languages->Find("Welsh")->GetComponent<Toggle>();
  auto* group = languages->GetComponent<ToggleGroup>();
  PointerEventData e;
  welsh->OnPointerClick(e);
  EXPECT_TRUE(welsh->IsOn);
  EXPECT_FALSE(english->IsOn);
  // One click brings two calls, first from English as it goes off, then from Welsh as it goes on.
  EXPECT_EQ(heard, (std::vector<std::string>{"chose 1", "chose 2"}));  // each change calls its own
  // Clicking the toggle that is on would leave none on, so the group refuses.
  welsh->OnPointerClick(e);
  EXPECT_TRUE(welsh->IsOn) << "the last one on stays on";
  EXPECT_EQ(group->ActiveToggle(), welsh);
  group->AllowSwitchOff = true;
  welsh->OnPointerClick(e);
  EXPECT_FALSE(group->AnyOn());
  // Starts from a group with none on, and switches by code rather than by a click.
  EXPECT_TRUE(english->SetIsOn(true));
  EXPECT_TRUE(english->IsOn);
}

TEST_F(SelectableTest, PinFieldFiltersMasksLimitsAndEndsEditingOnce) {
  Scene* scene = Load(kPanel);
  Object* pin = scene->FindRoot("Menu")->Find("Pin");
  auto* field = pin->GetComponent<InputField>();
  auto* shown = pin->Find("Shown")->GetComponent<Text>();
  std::vector<std::string> ended;
  field->end_edit.Add(nullptr, [&](const std::string& value) { ended.push_back(value); });
  Time::SetScale(0);

  Typing("12");
  driver.Frame();
  EXPECT_TRUE(field->Value.empty()) << "typing before a click goes nowhere";
  PointerEventData e;
  field->OnPointerClick(e);
  EXPECT_TRUE(driver.Platform().GetInput().TextInputActive());
  // The letter is dropped, leaving 12. Of the next 345 only 3 and 4 fit within the limit of four.
  Typing("1a2");
  driver.Frame();
  Typing("345");
  driver.Frame();
  EXPECT_EQ(field->Value, "1234") << "letters refused, four at most";
  EXPECT_EQ(shown->Value, "****");
  Typing("", platform::Key::Backspace);
  driver.Frame();
  EXPECT_EQ(field->Value, "123");
  Typing("9\n", platform::Key::Enter);  // the key and the typed newline together
  driver.Frame();
  // A second Enter after the entry has ended must not report it again.
  Typing("", platform::Key::Enter);
  driver.Frame();
  EXPECT_EQ(ended, std::vector<std::string>{"1239"});
  EXPECT_FALSE(field->IsEditing());
  EXPECT_FALSE(driver.Platform().GetInput().TextInputActive());
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "done"), 1);
  // Called once for each frame that changed the value, not for each character: 12, 1234, 123 and
  // 1239.
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "typed"), 4);
}

TEST_F(SelectableTest, ContentTypesAcceptTheirCharacters) {
  Object* canvas = MakeCanvas();
  auto* field = Element("F", canvas, {0.5f, 0.5f}, {0, 0}, {100, 50})->AddComponent<InputField>();
  // The escapes are UTF-8 bytes, two for each accented letter. An integer keeps a minus only at
  // its start, so -12-3x4 becomes -1234. The password has four bytes but three characters, hence
  // three stars.
  struct Case {
    ContentType type;
    const char* typed;
    const char* value;
    const char* shown;
  } cases[] = {
      {ContentType::kStandard, "Owl -1 \xC3\xA9t\xC3\xA9", "Owl -1 \xC3\xA9t\xC3\xA9",
       "Owl -1 \xC3\xA9t\xC3\xA9"},
      {ContentType::kIntegerNumber, "-12-3x4", "-1234", "-1234"},
      {ContentType::kPassword, "m\xC3\xB4t", "m\xC3\xB4t", "***"},
  };
  for (const Case& c : cases) {
    // The field is reused, so the last case's text is cleared first and editing is ended after
    // each case.
    field->Value.clear();
    field->Content = c.type;
    field->StartEditing();
    field->Type(c.typed, 0, false);
    EXPECT_EQ(field->Value, c.value);
    EXPECT_EQ(field->Shown(), c.shown);
    field->EndEditing();
  }
}

TEST_F(SelectableTest, ScrollRectClampsOrSpringsBackInRealTime) {
  Object* canvas = MakeCanvas();
  Object* view = Element("View", canvas, {0, 0}, {100, 100}, {200, 300}, {0, 0});
  auto* scroll = view->AddComponent<ScrollRect>();
  // Stretched over the view's width and hung from its top, with a height of 900. The view shows
  // 300, so the content can move up by 900 - 300 = 600.
  Object* content = Stretched("Content", view, {0, 1}, {1, 1}, {0, 0}, {0, 900}, {0.5f, 1});
  auto* rt = content->GetComponent<RectTransform>();
  scroll->Content = rt;
  scroll->Movement = MovementType::kClamped;
  UiDrawing::Get().Layout({1280, 720});

  PointerEventData e;
  scroll->OnBeginDrag(e);
  e.delta = {40, 250};  // up: shows rows further down; sideways is not allowed
  scroll->OnDrag(e);
  EXPECT_EQ(rt->AnchoredPosition, glm::vec2(0, 250));
  // 250 + 1000 would be 1250, which is held at 600; the drag of -2000 below is held at 0 in the
  // same way.
  e.delta = {0, 1000};
  scroll->OnDrag(e);
  EXPECT_EQ(rt->AnchoredPosition, glm::vec2(0, 600)) << "the content's bottom meets the view's";
  e.delta = {0, -2000};
  scroll->OnDrag(e);
  EXPECT_EQ(rt->AnchoredPosition, glm::vec2(0, 0));
  scroll->OnEndDrag(e);

  scroll->Movement = MovementType::kElastic;
  scroll->OnBeginDrag(e);
  // Pulls down from the top edge, where there is nothing more to show. Elastic movement lets the
  // content follow, but by less than the full 100.
  e.delta = {0, -100};
  scroll->OnDrag(e);
  const float pulled = rt->AnchoredPosition.y;
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -100) << "past the edge it follows only partly";
  // The drag has to end before the frames run, as the check is on the content's return once it is
  // let go.
  scroll->OnEndDrag(e);
  Time::SetScale(0);
  driver.Frames(30);
  EXPECT_NEAR(rt->AnchoredPosition.y, 0, 0.01f) << "springs back while paused";
}

}  // namespace
}  // namespace engine::ui
