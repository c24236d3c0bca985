#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "bake/baker.h"
#include "bake/model_reader.h"
#include "bake/pose.h"
#include "engine/render/bone_palette.h"

namespace bake {
namespace {

const std::filesystem::path kModels = LAMPLIGHT_MODEL_SOURCES;

int BoneNamed(const engine::MeshData& mesh, const std::string& name) {
  for (size_t i = 0; i < mesh.bones.size(); ++i)
    if (mesh.bones[i].name == name) return int(i);
  return -1;
}

int MainBone(const engine::MeshVertex& v) {
  int main = 0;
  for (int k = 1; k < 4; ++k)
    if (v.weights[k] > v.weights[main]) main = k;
  return v.bones[size_t(main)];
}

// True when a triangle of the posed mesh crosses the line from p straight to the front (-z).
bool HiddenFromTheFront(const std::vector<glm::vec3>& posed, const std::vector<uint32_t>& indices,
                        glm::vec3 p) {
  constexpr float kClear = 0.0004f;  // metres in front of p where a cover starts to count
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const glm::vec3 a = posed[indices[t]], b = posed[indices[t + 1]], c = posed[indices[t + 2]];
    if (std::min({a.z, b.z, c.z}) > p.z - kClear) continue;
    if (std::min({a.x, b.x, c.x}) > p.x || std::max({a.x, b.x, c.x}) < p.x) continue;
    if (std::min({a.y, b.y, c.y}) > p.y || std::max({a.y, b.y, c.y}) < p.y) continue;
    // Where the line meets the triangle's plane, as shares of its corners seen along z.
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (std::abs(area) < 1e-12f) continue;
    const float u = ((b.x - p.x) * (c.y - p.y) - (b.y - p.y) * (c.x - p.x)) / area;
    const float v = ((c.x - p.x) * (a.y - p.y) - (c.y - p.y) * (a.x - p.x)) / area;
    const float w = 1 - u - v;
    if (u < 0 || v < 0 || w < 0) continue;
    if (u * a.z + v * b.z + w * c.z < p.z - kClear) return true;
  }
  return false;
}

// The share of a bone's front-facing vertices that nothing covers seen from straight in front.
float ShownShare(const engine::MeshData& mesh, const std::vector<glm::mat4>& palette, int bone) {
  constexpr size_t kSamples = 48;  // enough to tell shown from hidden, few enough to stay quick
  std::vector<glm::vec3> posed;
  posed.reserve(mesh.vertices.size());
  for (const engine::MeshVertex& v : mesh.vertices) posed.push_back(engine::BonePalette::Skin(v, palette));
  std::vector<size_t> front;
  for (size_t i = 0; i < mesh.vertices.size(); ++i)
    if (MainBone(mesh.vertices[i]) == bone && mesh.vertices[i].normal.z < -0.7f) front.push_back(i);
  if (front.empty()) return 0;
  const size_t step = std::max<size_t>(1, front.size() / kSamples);
  int shown = 0, seen = 0;
  for (size_t k = 0; k < front.size(); k += step, ++seen)
    shown += !HiddenFromTheFront(posed, mesh.indices, posed[front[k]]);
  return float(shown) / float(seen);
}

std::string PoseText(const YAML::Node& poses, const std::string& name) {
  YAML::Emitter out;
  out << poses[name];
  return out.c_str();
}

enum class Seen { kShown, kHidden, kEither };

// Each face with the three mouths shows the easy one at rest, the wide grin over it in a smile and
// only the small pout in a frown, with the other mouths out of sight inside the muzzle.
TEST(FaceMouths, EachPoseShowsItsOwnMouthAndHidesTheOthers) {
  struct Shown {
    const char* pose;
    Seen lips, grin, pout;
  };
  using enum Seen;
  constexpr Shown kCases[] = {{"rest", kShown, kHidden, kHidden},
                              {"smile", kEither, kShown, kHidden},
                              {"frown", kHidden, kHidden, kShown}};
  // A shown mouth may tuck its lowest edge under the skin where a small muzzle curves away.
  constexpr float kShownShare = 0.3f, kHiddenShare = 0.05f;
  int faces = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kModels / "cast")) {
    if (entry.path().extension() != ".yaml") continue;
    const engine::MeshData mesh = BakeModel(ReadModelFile(entry.path().string()), 3);
    const int lips = BoneNamed(mesh, "lips"), grin = BoneNamed(mesh, "grin"), pout = BoneNamed(mesh, "pout");
    const std::string name = entry.path().stem().string();
    // Everyone with a head shows smiles, frowns and bites on the mouth.
    if (BoneNamed(mesh, "head") < 0) continue;
    const bool has_mouths =
        std::any_of(mesh.vertices.begin(), mesh.vertices.end(),
                    [&](const engine::MeshVertex& v) { return grin >= 0 && MainBone(v) == grin; });
    EXPECT_TRUE(has_mouths) << name;
    if (!has_mouths) continue;
    ++faces;
    const std::string rig = BoneNamed(mesh, "frontPawL") >= 0 ? "quadruped" : "biped";
    const YAML::Node poses =
        YAML::LoadFile((kModels.parent_path() / "animation" / rig / "poses.yaml").string())["poses"];
    for (const Shown& s : kCases) {
      SCOPED_TRACE(name + " " + s.pose);
      const std::vector<glm::mat4> palette =
          std::string(s.pose) == "rest" ? std::vector<glm::mat4>{}
                                        : ReadPoseText(PoseText(poses, s.pose), "poses.yaml", mesh.bones);
      const struct {
        int bone;
        Seen seen;
      } mouths[] = {{lips, s.lips}, {grin, s.grin}, {pout, s.pout}};
      for (const auto& m : mouths) {
        if (m.seen == kEither) continue;
        const float share = ShownShare(mesh, palette, m.bone);
        if (m.seen == kShown)
          EXPECT_GT(share, kShownShare) << mesh.bones[size_t(m.bone)].name;
        else
          EXPECT_LT(share, kHiddenShare) << mesh.bones[size_t(m.bone)].name;
      }
    }
  }
  EXPECT_EQ(faces, 10);
}

}  // namespace
}  // namespace bake
