/*
 * Builds two copies of one in-memory template, one with changed fields and one without, then tries
 * a path that does not exist. The template text is added as an engine resource before any scene
 * refers to it, and scene text names it without the .yaml ending.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/world.h"
#include "engine/stepped_engine.h"

namespace engine {
namespace {

class Knob : public Component {
 public:
  int Number = 0;
  template <class D>
  static void Describe(D& d) {
    d.Field("Number", &Knob::Number);
  }
};

// A copy of a template sets the fields of components on the template's own objects below its
// root, by their path; a name that is neither a component nor an object there is an error.
TEST(TemplateOverrides, ReachComponentsBelowTheRootByPath) {
  testing::SteppedEngine engine;
  ComponentRegistry::Get().Register<Knob>("Knob");
  SceneFile::Reset();
  engine.AddResource("templates/test/panel.yaml", R"(objects:
  - name: Panel
    components: [{Knob: {Number: 1}}]
    children:
      - name: Front
        children:
          - name: Dial
            components: [{Knob: {Number: 2}}]
)");
  Scene* scene = World::Get().CreateScene("Overrides");
  std::vector<SceneError> errors;
  // In the set map, Knob names a component on the copy's root and Front/Dial an object below it: 5
  // replaces the template's 1, and 7 replaces its 2.
  ASSERT_TRUE(SceneFile::Build("overrides.yaml", R"(objects:
  - template: templates/test/panel
    name: Left
    set: {Knob: {Number: 5}, Front/Dial: {Knob: {Number: 7}}}
  - template: templates/test/panel
    name: Right
)",
                               *scene, errors))
      << (errors.empty() ? "" : errors.front().message);
  Object* left = scene->FindRoot("Left");
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->GetComponent<Knob>()->Number, 5);
  EXPECT_EQ(left->Find("Front/Dial")->GetComponent<Knob>()->Number, 7);
  // Right is built after Left, so an override that had leaked into the template would show here as
  // 7 instead of 2.
  EXPECT_EQ(scene->FindRoot("Right")->Find("Front/Dial")->GetComponent<Knob>()->Number, 2)
      << "the template is untouched";

  errors.clear();
  Scene* other = World::Get().CreateScene("Wrong");
  EXPECT_FALSE(SceneFile::Build("wrong.yaml", R"(objects:
  - template: templates/test/panel
    set: {Front/Nothing: {Knob: {Number: 3}}}
)",
                                *other, errors));
  ASSERT_FALSE(errors.empty());
  // The set line is the third of the scene text, so the error points at the override and not into
  // the template.
  EXPECT_EQ(errors.front().line, 3);
  SceneFile::Reset();
  ComponentRegistry::Get().Reset();
}

}  // namespace
}  // namespace engine
