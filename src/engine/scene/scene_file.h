#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_error.h"

namespace engine {

class Object;
class Scene;

// Scenes and templates as YAML documents: a tree of objects with their transforms and
// components, where a component names its fields and a reference names a path.
//
//   objects:
//     - name: Fridge
//       position: [-1.2, 0, 0.4]
//       euler: [0, 15, 0]
//       components:
//         - BoxCollider: {size: [0.8, 1.6, 0.6]}
//       children: [...]
//     - template: props/carrot     # a copy of assets/props/carrot.yaml
//       name: Carrot1
//       set: {Carrot: {Slot: 2}}     # or below its root: {Stalk: {Leaf: {Size: 1}}}
class SceneFile {
 public:
  // Builds the file's objects into a scene that is not live yet; false with errors when
  // anything is unknown or malformed (nothing is half built into a live scene).
  static bool Build(const std::string& file, std::string_view text, Scene& into,
                    std::vector<SceneError>& errors);
  // Reads a template (one root object) into the template store once; null with errors.
  static Object* Template(std::string_view path, std::vector<SceneError>& errors);
  // Checks a file without keeping anything.
  static bool Validate(const std::string& file, std::string_view text, std::vector<SceneError>& errors);
  static void Reset();
};

// A copy of an object tree with its components; references inside the tree point into the
// copy. Its hooks run when the copy is whole. Without a parent it becomes a root of the given
// scene (the active one when none).
Object* Instantiate(const Object& original, Object* parent = nullptr, bool world_stays = false,
                    Scene* scene = nullptr);

}  // namespace engine
