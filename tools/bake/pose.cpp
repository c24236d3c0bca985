/*
 * Builds a bone palette from YAML pose text. Local matrices start at rest, entries in the text
 * alter the bones they name, and BonePalette then turns the whole set into the palette. The file
 * reader loads the text and hands it on, with its path as the name used in errors.
 */
#include "bake/pose.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>
#include <glm/ext/matrix_transform.hpp>

#include "bake/model_reader.h"
#include "engine/core/rotation.h"
#include "engine/render/bone_palette.h"

namespace bake {
namespace {

[[noreturn]] void Fail(const YAML::Node& node, const std::string& file, const std::string& reason) {
  // YAML marks count lines from zero, hence the added one.
  throw ModelError(fmt::format("{}:{}: {}", file, node.Mark().line + 1, reason));
}

glm::vec3 Vec3(const YAML::Node& node, const std::string& file) {
  if (!node.IsSequence() || node.size() != 3) Fail(node, file, "expected three numbers");
  glm::vec3 v;
  // Calling decode directly lets a bad number end in Fail, with file and line, where as<float>()
  // would throw yaml-cpp's own exception.
  for (int i = 0; i < 3; ++i)
    if (!YAML::convert<float>::decode(node[std::size_t(i)], v[i])) Fail(node, file, "expected three numbers");
  return v;
}

}  // namespace

std::vector<glm::mat4> ReadPoseText(const std::string& text, const std::string& file,
                                    const std::vector<engine::MeshBone>& bones) {
  YAML::Node root;
  try {
    root = YAML::Load(text);
  } catch (const YAML::Exception& e) {
    throw ModelError(fmt::format("{}:{}: {}", file, e.mark.line + 1, e.msg));
  }
  std::vector<glm::mat4> local(bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i) local[i] = engine::BonePalette::RestLocal(bones, i);
  // Empty text parses to null and gives the rest pose.
  if (root.IsNull()) return engine::BonePalette::FromLocalPoses(bones, local);
  if (!root.IsMap()) Fail(root, file, "a pose is a map of bone names to turns");
  for (const auto& entry : root) {
    const std::string name = entry.first.as<std::string>();
    std::size_t bone = 0;
    while (bone < bones.size() && bones[bone].name != name) ++bone;
    if (bone == bones.size()) Fail(entry.first, file, fmt::format("unknown bone '{}'", name));
    // Zero means no change, so an entry may give either key alone.
    glm::vec3 turn(0), move(0);
    if (entry.second.IsMap()) {
      for (const auto& key : entry.second) {
        const std::string k = key.first.as<std::string>();
        if (k == "turn")
          turn = Vec3(key.second, file);
        else if (k == "move")
          move = Vec3(key.second, file);
        else
          Fail(key.first, file, fmt::format("unknown key '{}' (turn, move)", k));
      }
    } else {
      turn = Vec3(entry.second, file);
    }
    // Both factors go on the right of the rest matrix, so the move runs along the bone's rest axes
    // and the turn pivots about the moved origin.
    local[bone] = glm::translate(local[bone], move) * glm::mat4_cast(engine::EulerToQuat(turn));
  }
  return engine::BonePalette::FromLocalPoses(bones, local);
}

std::vector<glm::mat4> ReadPoseFile(const std::string& path, const std::vector<engine::MeshBone>& bones) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ModelError(fmt::format("{}: cannot be read", path));
  std::stringstream text;
  text << in.rdbuf();
  return ReadPoseText(text.str(), path, bones);
}

}  // namespace bake
