#pragma once
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/application.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/framework_driver.h"
#include "platform/input.h"

namespace engine::testing {

// The game on the stepped platform with a scene to touch: an orthographic main camera at z 10
// looking along +z (72 pixels a world unit on the 720-pixel screen) and props at z 20, where a
// drag's follow depth puts them. Input goes through the real pointer dispatch.
class TouchStage {
 public:
  static constexpr float kPropDepth = 20;
  static constexpr float kCameraDepth = 10;

  TouchStage() {
    Application::SetScreenSize(1280, 720);
    camera_object = Object::Create("Camera");
    camera_object->SetTag("MainCamera");
    camera_object->GetTransform().SetPosition({0, 0, kCameraDepth});
    camera = camera_object->AddComponent<Camera>();
    camera->Projection = View::Projection::kOrthographic;
  }

  // A box collider at (x, y) on the props' plane.
  Object* Prop(const std::string& name, glm::vec2 at) {
    Object* o = Object::Create(name);
    o->GetTransform().SetPosition({at, kPropDepth});
    o->AddComponent<BoxCollider>();
    return o;
  }

  glm::vec2 At(glm::vec2 world) const { return glm::vec2(camera->WorldToScreenPoint({world, kPropDepth})); }
  glm::vec2 At(Object* o) const {
    return glm::vec2(camera->WorldToScreenPoint(o->GetTransform().Position()));
  }

  void Push(platform::InputEvent::Type type, glm::vec2 at) {
    driver.Platform().GetInput().Push({type, 0, at.x, at.y});
  }
  void Down(glm::vec2 at) { Push(platform::InputEvent::Type::PointerDown, at), driver.Frame(); }
  void Move(glm::vec2 at) { Push(platform::InputEvent::Type::PointerMove, at), driver.Frame(); }
  void Up(glm::vec2 at) { Push(platform::InputEvent::Type::PointerUp, at), driver.Frame(); }
  // Press, glide there in steps, and hold over the end for a while so the prop catches up.
  void DragTo(glm::vec2 from, glm::vec2 to, int hold_frames = 90) {
    constexpr int kSteps = 10;
    Down(from);
    for (int i = 1; i <= kSteps; ++i) Move(from + (to - from) * (float(i) / kSteps));
    driver.Frames(hold_frames);
  }
  void Key(platform::Key key) {
    platform::InputEvent e;
    e.type = platform::InputEvent::Type::KeyDown;
    e.key = key;
    driver.Platform().GetInput().Push(e);
    driver.Frame();
    e.type = platform::InputEvent::Type::KeyUp;
    driver.Platform().GetInput().Push(e);
    driver.Frame();
  }

  FrameworkDriver driver;
  Object* camera_object = nullptr;
  Camera* camera = nullptr;
};

}  // namespace engine::testing
