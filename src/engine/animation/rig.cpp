/*
 * Builds rigs as flat lists in which a parent stands before its children, either from the shared
 * YAML file or from bones made in code. That order lets one pass work out each path from the
 * parent's finished one. Load keeps good rigs by name, and IsLoaded tells whether a rig is such a
 * kept one, which matters to caches keyed by address.
 */
#include "engine/animation/rig.h"

#include <fmt/format.h>

#include <map>

#include "engine/animation/animation_clip.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<const Rig>, std::less<>>& LoadedRigs() {
  static std::map<std::string, std::shared_ptr<const Rig>, std::less<>> rigs;
  return rigs;
}

}  // namespace

std::shared_ptr<const Rig> Rig::Read(const std::string& file, const std::string& name,
                                     const YAML::Node& bones, std::vector<SceneError>& errors) {
  const size_t errors_before = errors.size();
  auto rig = std::make_shared<Rig>();
  rig->name_ = name;
  if (!bones.IsSequence()) {
    errors.push_back({file, LineOf(bones), fmt::format("rig '{}' is a list of bones", name)});
    return nullptr;
  }
  // The accepted bones' places measured from the character, index for index with bones_; both grow
  // together below.
  std::vector<glm::vec3> at;
  for (const auto& b : bones) {
    Bone bone;
    glm::vec3 place(0);
    try {
      bone.name = b["name"].as<std::string>();
      const YAML::Node p = b["at"];
      // A bone without `at` stands at the character's origin, not at its parent's joint.
      if (p) place = {p[0].as<float>(), p[1].as<float>(), p[2].as<float>()};
    } catch (const YAML::Exception&) {
      errors.push_back({file, LineOf(b), "a bone is {name, parent, at: [x, y, z]}"});
      continue;
    }
    if (b["parent"]) {
      // Find sees only the bones accepted so far, so a parent that was itself dropped for an error
      // is reported here as well.
      bone.parent = rig->Find(b["parent"].Scalar());
      if (bone.parent < 0) {
        errors.push_back({file, LineOf(b), fmt::format("bone '{}' comes before its parent", bone.name)});
        continue;
      }
    }
    const Bone* parent = bone.parent < 0 ? nullptr : &rig->bones_[size_t(bone.parent)];
    // The file measures from the character: a parent at height 1.0 and a bone at 1.4 leave 0.4.
    bone.rest_local = parent ? place - at[size_t(bone.parent)] : place;
    bone.path = parent ? parent->path + "/" + bone.name : bone.name;
    at.push_back(place);
    rig->bones_.push_back(std::move(bone));
  }
  if (errors.size() != errors_before) return nullptr;
  return rig;
}

// Compares addresses, so a rig from Make or Read that merely shares the name does not count.
bool Rig::IsLoaded(const Rig& rig) {
  const auto found = LoadedRigs().find(rig.Name());
  return found != LoadedRigs().end() && found->second.get() == &rig;
}

// Callers that still hold a rig keep it alive, but IsLoaded is false for it from here on.
void Rig::ForgetLoaded() { LoadedRigs().clear(); }

std::shared_ptr<const Rig> Rig::Load(const std::string& name, std::vector<SceneError>& errors) {
  if (const auto found = LoadedRigs().find(name); found != LoadedRigs().end()) return found->second;
  const std::string file(kResource);
  auto text = Resources::ReadText(file);
  if (!text) {
    errors.push_back({file, 0, "the rig file cannot be read"});
    return nullptr;
  }
  YAML::Node root;
  try {
    root = YAML::Load(*text);
  } catch (const YAML::ParserException& e) {
    errors.push_back({file, e.mark.line + 1, e.msg});
    return nullptr;
  }
  const YAML::Node bones = root["rigs"][name];
  if (!bones) {
    errors.push_back({file, 0, fmt::format("no rig '{}'", name)});
    return nullptr;
  }
  auto rig = Read(file, name, bones, errors);
  if (rig) LoadedRigs().emplace(name, rig);
  return rig;
}

std::shared_ptr<const Rig> Rig::Make(std::string name, std::vector<Bone> bones) {
  auto rig = std::make_shared<Rig>();
  rig->name_ = std::move(name);
  // Each parent index must be lower than the bone's own, since the parent's path is read from the
  // bones already added. rest_local is taken as given.
  for (Bone& bone : bones) {
    bone.path = bone.parent < 0 ? bone.name : rig->bones_[size_t(bone.parent)].path + "/" + bone.name;
    rig->bones_.push_back(std::move(bone));
  }
  return rig;
}

int Rig::Find(std::string_view bone) const {
  for (size_t i = 0; i < bones_.size(); ++i)
    if (bones_[i].name == bone) return int(i);
  return -1;
}

}  // namespace engine
