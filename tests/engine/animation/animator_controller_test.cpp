/*
 * Checks that faults in a controller are reported at two stages. Parse reads the YAML and finds
 * what is wrong within the text, such as names that were not declared; CheckBindings then holds
 * the curves of a parsed controller against a real object. Both add to the caller's list of
 * errors, each with its file and line.
 */
#include "engine/animation/animator_controller.h"

#include <gtest/gtest.h>

#include "animator_fixture.h"
#include "engine/scene/object.h"

namespace engine::testing {
namespace {

using AnimatorControllerTest = AnimatorFixture;

TEST_F(AnimatorControllerTest, ErrorsNameTheFileTheLineAndTheReason) {
  const std::string head =
      "parameters: [{name: Go, type: trigger}]\n"
      "clips: {a: {length: 1}}\n"
      "states:\n"
      "  - {name: A, clip: a}\n";
  struct Case {
    std::string text;
    int line;
    const char* words;
  } cases[] = {
      {head + "transitions:\n  - {from: A, to: Nap, trigger: Go}\n", 6, "unknown state 'Nap'"},
      {head + "default: Nap\n", 5, "unknown state 'Nap'"},
      {head + "transitions:\n  - {from: A, to: A, trigger: Jump}\n", 6, "unknown parameter 'Jump'"},
      {head + "  - {name: B, clip: hop}\n", 5, "unknown clip 'hop'"},
      {head + "  - {name: B, clip: a, behaviours: [Dream]}\n", 5, "unknown state behaviour 'Dream'"},
      {head + "  - {name: B, clip: a, sped: 2}\n", 5, "a state has no 'sped'"},
      {"clips: {a: {length: 0}}\nstates: [{name: A, clip: a}]\n", 1, "length must be above 0"},
      {"states: [\n", 2, ""},
  };
  for (const auto& c : cases) {
    std::vector<SceneError> errors;
    EXPECT_FALSE(AnimatorController::Parse("hero.yaml", c.text, errors)) << c.text;
    ASSERT_FALSE(errors.empty()) << c.text;
    EXPECT_EQ(errors[0].file, "hero.yaml");
    EXPECT_EQ(errors[0].line, c.line) << errors[0].Text();
    EXPECT_NE(errors[0].message.find(c.words), std::string::npos) << errors[0].Text();
  }
}

TEST_F(AnimatorControllerTest, UnknownPathsAndPropertiesAreFoundAgainstTheObject) {
  std::string text =
      "clips:\n"
      "  a:\n"
      "    length: 1\n"
      "    curves:\n"
      "      - {path: Tail, property: position.x, keys: [[0, 0]]}\n"
      "      - {property: Glow.power, keys: [[0, 0]]}\n"
      "states: [{name: A, clip: a}]\n";
  std::vector<SceneError> errors;
  // Parse accepts this text, because whether Tail or Glow exists can only be known from an object.
  auto c = AnimatorController::Parse("hero.yaml", text, errors);
  ASSERT_TRUE(c);
  Object* hero = Object::Create("Hero");
  EXPECT_FALSE(c->CheckBindings(*hero, errors));
  // Checking goes on after the first failure, so both curves are reported in one pass.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].Text(), "hero.yaml:5: no object 'Tail' below 'Hero'");
  EXPECT_EQ(errors[1].Text(), "hero.yaml:6: unknown property 'Glow.power'");
}

}  // namespace
}  // namespace engine::testing
