/*
 * Checks that component values can be found by a dotted name and then read or written through the
 * object that carries the component. One object gains its components step by step, so the same
 * property is tried before and after its component exists.
 */
#include "app/animatable_list.h"

#include <gtest/gtest.h>

#include "engine/animation/animatable_property.h"
#include "engine/frame_driver.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_look.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"

namespace engine {
namespace {

TEST(AnimatableListTest, ClipsCanDriveTheLampMaterialsAndGroups) {
  testing::FrameDriver driver;
  RegisterAnimatableProperties();
  RegisterAnimatableProperties();  // twice is harmless
  AnimatableProperties& p = AnimatableProperties::Get();
  Object* o = Object::Create("thing");
  auto* mesh = o->AddComponent<MeshRenderer>();
  auto* look = o->AddComponent<SceneLook>();

  p.Find("MeshRenderer.tint.a")->set(*o, 0.25f);
  EXPECT_EQ(mesh->Material.Colour("tint", {}), glm::vec4(1, 1, 1, 0.25f));  // starts white
  p.Find("SceneLook.LampIntensity")->set(*o, 0);
  EXPECT_EQ(look->LampIntensity, 0);
  EXPECT_EQ(*p.Find("SceneLook.LampColour.g")->get(*o), look->LampColour.g);
  EXPECT_FALSE(p.Find("CanvasGroup.Alpha")->get(*o).has_value());  // nothing to drive here
  o->AddComponent<ui::CanvasGroup>();
  // What Find returns is tied to no object: it works on the one passed in, so the name that gave
  // no value above works now.
  p.Find("CanvasGroup.Alpha")->set(*o, 0.5f);
  EXPECT_EQ(*p.Find("CanvasGroup.Alpha")->get(*o), 0.5f);
}

}  // namespace
}  // namespace engine
