#pragma once
#include <yaml-cpp/yaml.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/scene_error.h"

namespace engine {

// A character rig as clips see it: bones by name with their parents and rest places, so that a
// composed clip can address each bone by its object path below the character.
class Rig {
 public:
  struct Bone {
    std::string name;
    int parent = -1;
    glm::vec3 rest_local{0};  // metres from the parent's joint (from the character for a root)
    std::string path;         // "hips/spine/chest/head"
  };

  // The rig file every composed clip reads its rigs from.
  static constexpr std::string_view kResource = "models/templates/rigs.yaml";

  // Reads one rig, a list of `{name, parent, at}` with parents first; null with errors.
  static std::shared_ptr<const Rig> Read(const std::string& file, const std::string& name,
                                         const YAML::Node& bones, std::vector<SceneError>& errors);
  // A rig of bones given parents first, with their paths worked out.
  static std::shared_ptr<const Rig> Make(std::string name, std::vector<Bone> bones);
  // The rig of that name from the rig file, read once and kept until ForgetLoaded; null with errors.
  static std::shared_ptr<const Rig> Load(const std::string& name, std::vector<SceneError>& errors);
  // Whether this rig is the one Load keeps under its name.
  static bool IsLoaded(const Rig& rig);
  static void ForgetLoaded();

  const std::string& Name() const { return name_; }
  const std::vector<Bone>& Bones() const { return bones_; }
  // The bone's index, or -1.
  int Find(std::string_view bone) const;

 private:
  std::string name_;
  std::vector<Bone> bones_;
};

}  // namespace engine
