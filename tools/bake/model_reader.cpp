/*
 * Turns a YAML model source into a Model, with bones in model space and parts whose shapes are
 * already placed and combined into distance fields. One Reader handles one source: it gathers
 * includes, templates and rigs first, then reads the rig, and the parts last, because each stage
 * looks up names that earlier ones stored. A Context handed down the recursion carries the frame,
 * parameter values, op, blend and bones, and each level changes only its own copy. Failed checks
 * throw ModelError with file and line, so no half-read model comes back. A separate, lenient walk
 * lists the files that a source depends on.
 */
#include "bake/model_reader.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "bake/palette.h"
#include "bake/seeded_random.h"
#include "engine/core/rotation.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// Limits that keep a typo from asking for an enormous grid or a runaway expansion.
constexpr float kMinCell = 0.003f;
constexpr float kMaxCell = 0.2f;
// Caps each single count and also the product of repeat, scatter and mirror on one node.
constexpr int kMaxCopies = 512;
// Counts nested `use` expansions, which stops a template that uses itself.
constexpr int kMaxTemplateDepth = 16;
constexpr int kDefaultTubeSteps = 4;
// Upper limit for a bone's `blend` as written, before the rig's scale is applied.
constexpr float kMaxBlend = 1;

using Params = std::map<std::string, YAML::Node>;

// A template: its parameters with defaults, and the body as written.
struct Template {
  // Contexts point at this string while the body is read, so errors inside the body name the file
  // that holds it. Templates sit in a std::map, whose elements do not move when others are added.
  std::string file;
  Params defaults;
  // Kept unread until a `use` expands it, because its `$name` values differ from use to use; a
  // mistake in a template that nothing uses is therefore not reported.
  YAML::Node body;
  bool makes_parts = false;
};

// Where reading stands: which file the node came from, its parameter values and its frame.
struct Context {
  // Not owned: it points into the Reader's files_ or at the file name stored in a template or rig.
  const std::string* file = nullptr;
  // Null outside a template, where a `$name` is an error. Inside one it points at a local of the
  // call that expands the template, so a context with parameters must not outlive that call.
  const Params* params = nullptr;
  // Maps coordinates written at this level to model space.
  glm::mat4 frame{1};
  // Op and blend pass down through groups and templates until a node sets its own: under a group
  // with `op: cut`, a child that names no op cuts too.
  Field::Op op = Field::Op::kAdd;
  float blend = 0;
  int depth = 0;
  std::vector<int> bones;  // the bones a part placed here is weighted to, when it names none
};

// A rig as written in `rigs:`: its bones as a list node, read when a model uses it.
struct RigTemplate {
  std::string file;
  YAML::Node bones;
};

using ShapeSink = std::function<void(const Shape&, Field::Op, float)>;

// An empty file gives an empty string, which YAML reads as null, so it fails later as not being a
// map.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ModelError(fmt::format("{}: cannot be read", path));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

YAML::Node LoadYaml(const std::string& text, const std::string& file) {
  try {
    return YAML::Load(text);
  } catch (const YAML::Exception& e) {
    throw ModelError(fmt::format("{}:{}: {}", file, e.mark.line + 1, e.msg));
  }
}

// Good for one Read only: the result is moved out of model_, and the templates, rigs and frames
// collected on the way stay behind.
class Reader {
 public:
  Model Read(const std::string& text, const std::string& file) {
    // Each name has its own heap allocation, so the vector can grow without moving a string that a
    // context points at.
    files_.push_back(std::make_unique<std::string>(file));
    const std::string& name = *files_.back();
    const YAML::Node root = LoadYaml(text, name);
    Context context{&name};
    if (!root.IsMap()) Fail(root, context, "a model is a map of settings and parts");
    // Decided before the key check, because a version accepts a different and much shorter set of
    // keys.
    if (root["version_of"]) return ReadVersion(root, context);
    CheckKeys(root, context, {"include", "define", "rigs", "rig", "occlusion", "tolerance", "parts"});
    // Includes come before this file's own definitions, so a template or rig defined here replaces
    // an included one of the same name.
    if (root["include"]) ReadIncludes(root["include"], context);
    if (root["define"]) ReadTemplates(root["define"], context);
    if (root["rigs"]) ReadRigTemplates(root["rigs"], context);
    // Must come before the parts, whose `bone` names are turned into indices into the finished
    // list of bones.
    if (root["rig"]) ReadRig(root["rig"], context);
    if (root["occlusion"]) model_.occlusion_radius = Number(root["occlusion"], context, 0, 1);
    if (root["tolerance"]) model_.tolerance = Number(root["tolerance"], context, 0.0001f, 0.05f);
    const YAML::Node parts = Require(root, "parts", context);
    ReadParts(parts, context);
    if (model_.parts.empty()) Fail(parts, context, "a model needs at least one part");
    // model_ is a member, so a plain return would copy every field in it.
    return std::move(model_);
  }

 private:
  // Another model baked with other settings: a coarser one for pictures where it is small.
  static Model ReadVersion(const YAML::Node& root, const Context& context) {
    CheckKeys(root, context, {"version_of", "occlusion", "tolerance"});
    // Paths are relative to the file that names them, not to the working directory.
    const fs::path path = fs::path(*context.file).parent_path() / Word(root["version_of"], context);
    if (!fs::exists(path))
      Fail(root["version_of"], context, fmt::format("'{}' does not exist", path.string()));
    // The base is read by a fresh Reader with its own file as context. Only the settings given
    // here then replace the base's; a tolerance that a single part set for itself stays as it was.
    Model model = ReadModelFile(path.string());
    if (root["occlusion"]) model.occlusion_radius = Number(root["occlusion"], context, 0, 1);
    if (root["tolerance"]) model.tolerance = Number(root["tolerance"], context, 0.0001f, 0.05f);
    return model;
  }

  [[noreturn]] static void Fail(const YAML::Node& node, const Context& context, const std::string& reason) {
    const int line = node.IsDefined() ? node.Mark().line + 1 : 0;
    throw ModelError(fmt::format("{}:{}: {}", *context.file, line, reason));
  }

  // Catches misspelt keys, which would otherwise be ignored without a word. A key that the code
  // learns to read must be added to the list passed here as well, or it is rejected before it is
  // read.
  static void CheckKeys(const YAML::Node& map, const Context& context,
                        std::initializer_list<const char*> keys) {
    for (const auto& entry : map) {
      const std::string key = entry.first.as<std::string>();
      bool known = false;
      for (const char* k : keys) known = known || key == k;
      if (!known) Fail(entry.first, context, fmt::format("unknown key '{}'", key));
    }
  }

  static YAML::Node Require(const YAML::Node& map, const char* key, const Context& context) {
    const YAML::Node node = map[key];
    // A key written without a value is defined as null and passes here; the reader of the value
    // then rejects it for its type.
    if (!node) Fail(map, context, fmt::format("missing '{}'", key));
    return node;
  }

  // A value, or the value of the parameter it names ("$name").
  static YAML::Node Value(const YAML::Node& node, const Context& context) {
    // Looks up once and returns the stored node as it is. With `size` bound to 0.2, `$size` gives
    // the node 0.2. Lists come back unchanged, and their items are resolved when each is read in
    // turn, so `[0, $h, 0]` works.
    if (node.IsScalar()) {
      const std::string text = node.Scalar();
      if (!text.empty() && text[0] == '$') {
        if (!context.params) Fail(node, context, fmt::format("parameter '{}' outside a template", text));
        const auto it = context.params->find(text.substr(1));
        if (it == context.params->end()) Fail(node, context, fmt::format("unknown parameter '{}'", text));
        return it->second;
      }
    }
    return node;
  }

  // Failures are reported at `raw`, where the value is used, because the resolved node may come
  // from another file and its line would not fit the file name in the context.
  static float Number(const YAML::Node& raw, const Context& context, float low = -1e4f, float high = 1e4f) {
    const YAML::Node node = Value(raw, context);
    float value = 0;
    // YAML accepts .inf and .nan as floats. NaN has to be stopped here, since both comparisons of
    // the range check below are false for it.
    if (!node.IsScalar() || !YAML::convert<float>::decode(node, value) || !std::isfinite(value))
      Fail(raw, context, "expected a number");
    if (value < low || value > high)
      Fail(raw, context, fmt::format("{} is outside {} to {}", value, low, high));
    return value;
  }

  static int Count(const YAML::Node& raw, const Context& context, int low, int high) {
    const float value = Number(raw, context, float(low), float(high));
    // 3.0 counts as whole and passes, while 2.5 fails even when it is within the range.
    if (value != std::floor(value)) Fail(raw, context, "expected a whole number");
    return int(value);
  }

  // Leaves the length to the caller, since an empty list simply gives an empty vector.
  static std::vector<float> Numbers(const YAML::Node& raw, const Context& context) {
    const YAML::Node node = Value(raw, context);
    if (!node.IsSequence()) Fail(raw, context, "expected a list of numbers");
    std::vector<float> out;
    for (const YAML::Node& item : node) out.push_back(Number(item, context));
    return out;
  }

  // Three numbers, or one for all three when `broadcast` allows it.
  static glm::vec3 Vec3(const YAML::Node& raw, const Context& context, bool broadcast = false) {
    const YAML::Node node = Value(raw, context);
    // With broadcast 0.1 becomes (0.1, 0.1, 0.1), which suits sizes and scales. Without it a lone
    // number falls through to Numbers and fails, so a position cannot lose two of its coordinates
    // unnoticed.
    if (broadcast && node.IsScalar()) return glm::vec3(Number(node, context));
    const std::vector<float> v = Numbers(node, context);
    if (v.size() != 3) Fail(raw, context, "expected three numbers");
    return {v[0], v[1], v[2]};
  }

  // Guards scales as well as sizes: a zero scale would flatten a frame, and a part's frame has to
  // be invertible when a later `skin` shape refers to it.
  static glm::vec3 Positive(glm::vec3 v, const YAML::Node& raw, const Context& context) {
    if (v.x <= 0 || v.y <= 0 || v.z <= 0) Fail(raw, context, "sizes must be above zero");
    return v;
  }

  static glm::vec3 Colour(const YAML::Node& raw, const Context& context) {
    const YAML::Node node = Value(raw, context);
    if (!node.IsScalar()) Fail(raw, context, "expected a colour");
    const std::string text = node.Scalar();
    // Palette names are tried first, so a name that could also be read as hex digits means the
    // palette colour.
    if (const auto named = PaletteColour(text)) return *named;
    if (const auto hex = HexColour(text)) return *hex;
    Fail(raw, context, fmt::format("'{}' is neither a palette name nor six hex digits", text));
  }

  static std::string Word(const YAML::Node& raw, const Context& context) {
    const YAML::Node node = Value(raw, context);
    if (!node.IsScalar()) Fail(raw, context, "expected a word");
    // An unquoted number is a scalar too, so `name: 12` gives the word "12".
    return node.Scalar();
  }

  void ReadIncludes(const YAML::Node& list, const Context& context) {
    if (!list.IsSequence()) Fail(list, context, "include takes a list of files");
    for (const YAML::Node& item : list) {
      const fs::path path = fs::path(*context.file).parent_path() / Word(item, context);
      // The canonical path makes two spellings of one file count as the same. It is recorded
      // before the file is read, so a file reached twice is read once and included files that
      // include each other do not recurse for ever.
      if (!included_.insert(fs::weakly_canonical(path).string()).second) continue;
      files_.push_back(std::make_unique<std::string>(path.string()));
      const std::string& name = *files_.back();
      if (!fs::exists(path)) Fail(item, context, fmt::format("included file '{}' does not exist", name));
      const YAML::Node root = LoadYaml(ReadText(name), name);
      Context inner{&name};
      if (!root.IsMap()) Fail(root, inner, "an included file is a map of 'include', 'define' and 'rigs'");
      CheckKeys(root, inner, {"include", "define", "rigs"});
      // The same order as in Read: what a file includes goes in first, so its own definitions win
      // over those.
      if (root["include"]) ReadIncludes(root["include"], inner);
      if (root["define"]) ReadTemplates(root["define"], inner);
      if (root["rigs"]) ReadRigTemplates(root["rigs"], inner);
    }
  }

  void ReadTemplates(const YAML::Node& map, const Context& context) {
    if (!map.IsMap()) Fail(map, context, "define takes a map of template names");
    for (const auto& entry : map) {
      const YAML::Node& body = entry.second;
      if (!body.IsMap()) Fail(body, context, "a template has 'params' and either 'shapes' or 'parts'");
      CheckKeys(body, context, {"params", "shapes", "parts"});
      Template t;
      t.file = *context.file;
      if (body["params"]) {
        if (!body["params"].IsMap()) Fail(body["params"], context, "params is a map of names to defaults");
        for (const auto& p : body["params"]) t.defaults[p.first.as<std::string>()] = p.second;
      }
      t.makes_parts = bool(body["parts"]);
      // Equal flags mean that both keys are present or that both are missing, and either case is
      // an error.
      if (t.makes_parts == bool(body["shapes"]))
        Fail(body, context, "a template has either 'shapes' or 'parts'");
      t.body = t.makes_parts ? body["parts"] : body["shapes"];
      // Assignment replaces an earlier template of the same name, which is how the including file
      // overrides an included one.
      templates_[entry.first.as<std::string>()] = std::move(t);
    }
  }

  void ReadRigTemplates(const YAML::Node& map, const Context& context) {
    if (!map.IsMap()) Fail(map, context, "rigs takes a map of rig names to lists of bones");
    for (const auto& entry : map) {
      if (!entry.second.IsSequence()) Fail(entry.second, context, "a rig is a list of bones");
      rigs_[entry.first.as<std::string>()] = {*context.file, entry.second};
    }
  }

  // The model's rig: a list of bones, or a rig from `rigs:` placed, scaled, with bones moved and added.
  void ReadRig(const YAML::Node& node, const Context& context) {
    // The steps below depend on their order: bones from the named rig, then moves, then added
    // bones, and last the tails given by name, which need the final heads.
    if (node.IsSequence()) {
      ReadBones(node, context, glm::mat4(1));
    } else if (node.IsMap()) {
      CheckKeys(node, context, {"use", "at", "scale", "move", "bones"});
      if (node["use"]) {
        const std::string name = Word(node["use"], context);
        const auto it = rigs_.find(name);
        if (it == rigs_.end()) Fail(node["use"], context, fmt::format("unknown rig '{}'", name));
        // Translation times scale, so a point is scaled before it is moved: with at (0, 1, 0) and
        // scale 2, a head at (0, 0.5, 0) lands at (0, 2, 0).
        glm::mat4 frame = glm::translate(glm::mat4(1), node["at"] ? Vec3(node["at"], context) : glm::vec3(0));
        if (node["scale"])
          frame = glm::scale(frame, Positive(Vec3(node["scale"], context, true), node["scale"], context));
        // The rig's own file serves as context, so errors in its bones point there.
        const Context inner{&it->second.file};
        ReadBones(it->second.bones, inner, frame);
      }
      if (const YAML::Node move = node["move"]) {
        if (!move.IsMap()) Fail(move, context, "move takes a map of bone names to rest positions");
        // Positions here are in model space and skip the rig's `at` and `scale`. Heads are stored
        // as absolute positions, so moving a bone does not carry its children along. Only bones of
        // the used rig can be named, as the added ones are read afterwards.
        for (const auto& entry : move) {
          const int bone = BoneIndex(entry.first, context);
          model_.bones[size_t(bone)].head = Vec3(entry.second, context);
        }
      }
      // Added bones are given in model space too, and may take any bone of the used rig as parent.
      if (node["bones"]) ReadBones(node["bones"], context, glm::mat4(1));
    } else {
      Fail(node, context, "rig takes a list of bones or a map with use, at, scale, move and bones");
    }
    if (model_.bones.empty()) Fail(node, context, "a rig needs at least one bone");
    // Tails named by bone follow that bone's (possibly moved) head.
    for (const auto& [bone, tail] : tail_names_) {
      // Resolved only now, so a tail may name a bone listed further down.
      const int target = BoneIndex(tail.node, tail.context);
      model_.bones[size_t(bone)].tail = model_.bones[size_t(target)].head;
    }
    tail_names_.clear();
  }

  // Appends to the bones already read, so one rig can be built by several calls. Each bone is
  // stored only after its checks and its parent lookup.
  void ReadBones(const YAML::Node& list, const Context& context, const glm::mat4& frame) {
    if (!list.IsSequence()) Fail(list, context, "bones is a list");
    for (const YAML::Node& node : list) {
      if (!node.IsMap()) Fail(node, context, "a bone is a map of name, parent, at, tail and blend");
      CheckKeys(node, context, {"name", "parent", "at", "tail", "blend"});
      Bone bone;
      bone.name = Word(Require(node, "name", context), context);
      // Bones are found by name, so a second one with the same name could never be reached.
      for (const Bone& other : model_.bones)
        if (other.name == bone.name)
          Fail(node["name"], context, fmt::format("bone '{}' is named twice", bone.name));
      // The lookup sees only bones already stored, which keeps parents ahead of their children and
      // makes it impossible for a bone to be its own ancestor.
      if (node["parent"])
        bone.parent = BoneIndex(node["parent"], context);
      else if (!model_.bones.empty())
        Fail(node, context, "only the first bone goes without a parent");
      bone.head = glm::vec3(frame * glm::vec4(Vec3(Require(node, "at", context), context), 1));
      // A written blend grows with the rig, measured along the frame's x axis: 0.05 under scale 2
      // becomes 0.1. A bone that leaves it out keeps the default unscaled.
      if (node["blend"])
        bone.blend = Number(node["blend"], context, 0, kMaxBlend) * glm::length(glm::vec3(frame[0]));
      if (const YAML::Node tail = node["tail"]) {
        // A list is a position and goes through the frame. Anything else is a bone name, noted
        // under the index this bone is about to get, which equals the current size because the
        // bone is pushed last.
        if (Value(tail, context).IsSequence())
          bone.tail = glm::vec3(frame * glm::vec4(Vec3(tail, context), 1));
        else
          tail_names_.emplace_back(int(model_.bones.size()), NamedTail{tail, context});
      }
      if (model_.bones.size() >= std::size_t(engine::MeshData::kMaxBones))
        Fail(node, context, fmt::format("a rig has at most {} bones", engine::MeshData::kMaxBones));
      model_.bones.push_back(std::move(bone));
    }
  }

  int BoneIndex(const YAML::Node& raw, const Context& context) const {
    const std::string name = Word(raw, context);
    for (std::size_t i = 0; i < model_.bones.size(); ++i)
      if (model_.bones[i].name == name) return int(i);
    Fail(raw, context, fmt::format("unknown bone '{}'", name));
  }

  // A part's `bone`: one bone name or a list of them.
  std::vector<int> BoneList(const YAML::Node& raw, const Context& context) const {
    const YAML::Node node = Value(raw, context);
    std::vector<int> out;
    if (node.IsSequence()) {
      for (const YAML::Node& item : node) out.push_back(BoneIndex(item, context));
      // An empty list must fail, because Part takes an empty `bones` to mean the rig's root.
      if (out.empty()) Fail(raw, context, "bone takes a name or a list of names");
    } else {
      out.push_back(BoneIndex(node, context));
    }
    return out;
  }

  // The frame a node asks for from at / turn / scale, without its copies.
  static glm::mat4 LocalFrame(const YAML::Node& node, const Context& context, glm::vec3 offset) {
    // Builds translation times turn times scale, so a point is scaled first, turned next and moved
    // last. With scale 2 and at (1, 0, 0), the point (0.5, 0, 0) lands at (2, 0, 0). `offset` is
    // added to `at`, so a stuck shape can still be nudged off the surface.
    glm::vec3 at = offset;
    if (node["at"]) at += Vec3(node["at"], context);
    glm::mat4 m = glm::translate(glm::mat4(1), at);
    if (node["turn"]) m *= glm::mat4_cast(engine::EulerToQuat(Vec3(node["turn"], context)));
    if (node["scale"])
      m = glm::scale(m, Positive(Vec3(node["scale"], context, true), node["scale"], context));
    return m;
  }

  // Mirror, repeat and scatter turn one node into several copies, each a frame before its own.
  static std::vector<glm::mat4> Copies(const YAML::Node& node, const Context& context) {
    // Starts with one identity, so a node without modifiers yields exactly one copy. Each modifier
    // multiplies the list: repeat 3, scatter 2 and a mirror give 12. Later modifiers go on the
    // left and so act on whole groups of earlier copies.
    std::vector<glm::mat4> copies{glm::mat4(1)};
    if (const YAML::Node repeat = node["repeat"]) {
      if (!repeat.IsMap()) Fail(repeat, context, "repeat takes count and an offset or a turn");
      CheckKeys(repeat, context, {"count", "offset", "turn"});
      const int count = Count(Require(repeat, "count", context), context, 1, kMaxCopies);
      const glm::vec3 offset = repeat["offset"] ? Vec3(repeat["offset"], context) : glm::vec3(0);
      const glm::vec3 turn = repeat["turn"] ? Vec3(repeat["turn"], context) : glm::vec3(0);
      std::vector<glm::mat4> next;
      for (int i = 0; i < count; ++i) {
        // Copy 0 is left in place: with count 3 and offset (0.1, 0, 0) the copies sit at 0, 0.1
        // and 0.2. Callers apply the node's own frame after this one, so a turn swings the node's
        // `at` round the parent's origin and can lay copies out in a ring.
        const glm::mat4 step = glm::mat4_cast(engine::EulerToQuat(turn * float(i)));
        for (const glm::mat4& c : copies)
          next.push_back(glm::translate(glm::mat4(1), offset * float(i)) * step * c);
      }
      copies = std::move(next);
    }
    if (const YAML::Node scatter = node["scatter"]) {
      if (!scatter.IsMap()) Fail(scatter, context, "scatter takes count, seed, within and turn");
      CheckKeys(scatter, context, {"count", "seed", "within", "turn"});
      const int count = Count(Require(scatter, "count", context), context, 1, kMaxCopies);
      SeededRandom random(std::uint64_t(Count(Require(scatter, "seed", context), context, 0, 1 << 30)));
      const glm::vec3 within = Vec3(Require(scatter, "within", context), context, true);
      const glm::vec3 turn = scatter["turn"] ? Vec3(scatter["turn"], context, true) : glm::vec3(0);
      std::vector<glm::mat4> next;
      for (int i = 0; i < count; ++i) {
        const glm::vec3 at(random.Signed() * within.x, random.Signed() * within.y,
                           random.Signed() * within.z);
        // These draws are made even when `turn` is zero, so adding a turn later leaves the
        // scattered positions where they were.
        const glm::vec3 angles(random.Signed() * turn.x, random.Signed() * turn.y, random.Signed() * turn.z);
        const glm::mat4 m = glm::translate(glm::mat4(1), at) * glm::mat4_cast(engine::EulerToQuat(angles));
        // Every earlier copy gets the same random frame, so a repeated row is scattered as one
        // piece.
        for (const glm::mat4& c : copies) next.push_back(m * c);
      }
      copies = std::move(next);
    }
    if (const YAML::Node mirror = node["mirror"]) {
      if (Word(mirror, context) != "x") Fail(mirror, context, "only 'mirror: x' is known");
      // The count is fixed beforehand because the loop appends to the list it reads. The flip goes
      // on the left, across the parent's x = 0 and not the node's own centre: a node at (0.2, 0,
      // 0) gains a twin at (-0.2, 0, 0).
      const std::size_t n = copies.size();
      for (std::size_t i = 0; i < n; ++i) copies.push_back(glm::scale(glm::mat4(1), {-1, 1, 1}) * copies[i]);
    }
    // Checks the product: 300 repeats pass the limit for a single count, but with a mirror they
    // make 600 and fail.
    if (copies.size() > std::size_t(kMaxCopies)) Fail(node, context, "too many copies");
    return copies;
  }

  // The last part read under that name, or -1.
  int EarlierPart(const std::string& name) const {
    // Searches backwards so that the nearest earlier part wins when copies of a template share a
    // name. The part being read is not in the list yet, so it cannot refer to itself.
    for (size_t i = model_.parts.size(); i-- > 0;)
      if (model_.parts[i].name == name) return int(i);
    return -1;
  }

  // The front surface (from -z) of an earlier part under x, y of the frame, as an offset in the frame.
  glm::vec3 Stick(const YAML::Node& stick, const Context& context) const {
    if (!stick.IsMap()) Fail(stick, context, "stick takes part, x and y");
    CheckKeys(stick, context, {"part", "x", "y"});
    const std::string name = Word(Require(stick, "part", context), context);
    const int index = EarlierPart(name);
    if (index < 0) Fail(stick, context, fmt::format("stick names no earlier part '{}'", name));
    const Part* part = &model_.parts[size_t(index)];
    const float x = Number(Require(stick, "x", context), context);
    const float y = Number(Require(stick, "y", context), context);
    // Sphere tracing along the frame's +z; distances shrink by the frame's scale along z.
    constexpr float kStart = -4;
    // In metres of model space, like the distance it is compared with.
    constexpr float kHit = 1e-4f;
    constexpr int kSteps = 400;
    // The field answers in model metres while z advances in frame units: under scale 2, a distance
    // of 0.4 allows a step of 0.2.
    const float z_scale = glm::length(glm::vec3(context.frame[2]));
    float z = kStart;
    // The search ends without a hit when z reaches 4 in frame units or the steps run out, and both
    // count as a miss.
    for (int i = 0; i < kSteps && z < -kStart; ++i) {
      const float d = part->field.Distance(glm::vec3(context.frame * glm::vec4(x, y, z, 1)));
      if (d < kHit) return {x, y, z};
      z += d / z_scale;
    }
    Fail(stick, context, fmt::format("stick at {}, {} misses part '{}'", x, y, name));
  }

  // Fills only the fields that belong to the kind, in the shape's own units; the caller places the
  // result. The chain has no final else because ReadShapeNode lets through only the kinds in
  // IsShapeKind, so a new kind needs an entry there and a branch here.
  Shape ReadShape(const std::string& kind, const YAML::Node& raw, const Context& context) const {
    const YAML::Node p = Value(raw, context);
    if (!p.IsMap()) Fail(raw, context, fmt::format("{} takes a map of its sizes", kind));
    Shape s;
    if (kind == "ellipsoid") {
      CheckKeys(p, context, {"radii"});
      s.kind = Shape::Kind::kEllipsoid;
      s.radii = Positive(Vec3(Require(p, "radii", context), context, true), p, context);
    } else if (kind == "box") {
      CheckKeys(p, context, {"half", "round"});
      s.kind = Shape::Kind::kRoundedBox;
      s.half_size = Positive(Vec3(Require(p, "half", context), context, true), p, context);
      s.rounding = p["round"] ? Number(p["round"], context, 0, 10) : 0;
      // With half sizes 0.1, 0.2 and 0.3 the rounding may be at most 0.1. A box without `round`
      // has rounding 0 and cannot get here, so the node that is blamed exists.
      if (s.rounding > std::min({s.half_size.x, s.half_size.y, s.half_size.z}))
        Fail(p["round"], context, "round is larger than the box");
    } else if (kind == "cylinder") {
      CheckKeys(p, context, {"radius", "top", "half_height", "round"});
      s.kind = Shape::Kind::kCylinder;
      s.radius_bottom = Number(Require(p, "radius", context), context, 1e-4f);
      // Without `top` both ends share one radius and the sides run straight.
      s.radius_top = p["top"] ? Number(p["top"], context, 1e-4f) : s.radius_bottom;
      s.half_height = Number(Require(p, "half_height", context), context, 1e-4f);
      s.rounding = p["round"] ? Number(p["round"], context, 0, 10) : 0;
    } else if (kind == "torus") {
      CheckKeys(p, context, {"radius", "thickness"});
      s.kind = Shape::Kind::kTorus;
      s.ring_radius = Number(Require(p, "radius", context), context, 1e-4f);
      s.thickness = Number(Require(p, "thickness", context), context, 1e-4f);
    } else if (kind == "tube") {
      CheckKeys(p, context, {"points", "radius", "steps"});
      s.kind = Shape::Kind::kTube;
      const YAML::Node points = Value(Require(p, "points", context), context);
      // -1 stands for no radius shared by the tube, which makes a point of three numbers an error
      // below. With radius 0.05, the point [0, 0, 0] gets 0.05 while [0, 1, 0, 0.02] keeps its own
      // 0.02.
      const float radius = p["radius"] ? Number(p["radius"], context, 1e-4f) : -1;
      std::vector<glm::vec4> control;
      if (!points.IsSequence() || points.size() < 2) Fail(points, context, "a tube needs two points or more");
      for (const YAML::Node& q : points) {
        const std::vector<float> v = Numbers(q, context);
        if (v.size() == 3 && radius > 0)
          control.emplace_back(v[0], v[1], v[2], radius);
        else if (v.size() == 4 && v[3] > 0)
          control.emplace_back(v[0], v[1], v[2], v[3]);
        else
          Fail(q, context, "a tube point is x, y, z and a radius (or the tube's radius)");
      }
      const int steps = p["steps"] ? Count(p["steps"], context, 1, 32) : kDefaultTubeSteps;
      s.points = CatmullRom(control, steps);
    } else if (kind == "extrude") {
      CheckKeys(p, context, {"outline", "star", "heart", "half_depth", "round"});
      s.kind = Shape::Kind::kExtrusion;
      s.half_height = Number(Require(p, "half_depth", context), context, 1e-4f);
      // Rounding may not exceed half the depth, so that value has to be read first.
      s.rounding = p["round"] ? Number(p["round"], context, 0, s.half_height) : 0;
      if (p["outline"]) {
        for (const YAML::Node& q : Value(p["outline"], context)) {
          const std::vector<float> v = Numbers(q, context);
          if (v.size() != 2) Fail(q, context, "an outline point is x, y");
          s.outline.emplace_back(v[0], v[1]);
        }
      } else if (p["star"]) {
        const YAML::Node star = Value(p["star"], context);
        CheckKeys(star, context, {"points", "radius", "inner"});
        const int n = Count(Require(star, "points", context), context, 3, 32);
        const float r = Number(Require(star, "radius", context), context, 1e-4f);
        const float inner = star["inner"] ? Number(star["inner"], context, 0.05f, 1) : 0.5f;
        // Tips and notches alternate, starting with a tip at +y because x takes the sine. With 5
        // points, radius 1 and inner 0.5, i = 0 gives (0, 1) and i = 1, at 36 degrees, gives about
        // (0.294, 0.405).
        for (int i = 0; i < 2 * n; ++i) {
          const float a = float(i) * glm::pi<float>() / float(n);
          const float k = i % 2 ? r * inner : r;
          s.outline.emplace_back(std::sin(a) * k, std::cos(a) * k);
        }
      } else if (p["heart"]) {
        const float r = Number(p["heart"], context, 1e-4f);
        constexpr int kSamples = 24;
        // Stops one step short of a full turn, so the first point is not repeated. The curve is 2r
        // wide; t = 0 gives the dip at y = 5/16 r, and t = pi the lower tip at y = -17/16 r.
        for (int i = 0; i < kSamples; ++i) {
          const float t = float(i) * glm::two_pi<float>() / float(kSamples);
          s.outline.emplace_back(
              r * std::pow(std::sin(t), 3.0f),
              r * (13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t)) / 16);
        }
      } else {
        Fail(p, context, "extrude takes an outline, a star or a heart");
      }
      // Only a hand-written outline can fall short, since a star has at least 6 points and a heart
      // 24.
      if (s.outline.size() < 3) Fail(p, context, "an outline needs three points or more");
    } else if (kind == "skin") {
      CheckKeys(p, context, {"part", "grow"});
      s.kind = Shape::Kind::kSkin;
      const std::string name = Word(Require(p, "part", context), context);
      const int part = EarlierPart(name);
      if (part < 0) Fail(p, context, fmt::format("skin names no earlier part '{}'", name));
      // A copy of the field, because model_.parts may reallocate as it grows and a pointer into it
      // would then dangle.
      s.skin = std::make_shared<const Field>(model_.parts[size_t(part)].field);
      // The copied field is already in model space. Keeping the part's frame lets the caller take
      // it out again, so that it is not applied twice.
      s.skin_frame = part_frames_[size_t(part)];
      s.grow = p["grow"] ? Number(p["grow"], context, -1, 1) : 0;
    } else if (kind == "stripes") {
      CheckKeys(p, context, {"period", "width"});
      s.kind = Shape::Kind::kStripes;
      s.period = Number(Require(p, "period", context), context, 1e-3f);
      // A stripe may be no wider than its period, so the period is read first.
      s.width = Number(Require(p, "width", context), context, 1e-4f, s.period);
    }
    return s;
  }

  static bool IsShapeKind(const std::string& key) {
    for (const char* k : {"ellipsoid", "box", "cylinder", "torus", "tube", "extrude", "stripes", "skin"})
      if (key == k) return true;
    return false;
  }

  const Template& Find(const YAML::Node& use, const Context& context, bool parts) const {
    const std::string name = Word(use, context);
    const auto it = templates_.find(name);
    if (it == templates_.end()) Fail(use, context, fmt::format("unknown template '{}'", name));
    // The two kinds of body are read by different functions, so a parts template in a list of
    // shapes, or the reverse, is refused here by name.
    if (it->second.makes_parts != parts)
      Fail(use, context,
           fmt::format("template '{}' makes {}", name, it->second.makes_parts ? "parts" : "shapes"));
    return it->second;
  }

  // The values a `use` gives its template: defaults, replaced by `with`.
  static Params Bind(const Template& t, const YAML::Node& node, const Context& context) {
    Params params = t.defaults;
    if (const YAML::Node with = node["with"]) {
      if (!with.IsMap()) Fail(with, context, "with takes a map of parameter values");
      for (const auto& entry : with) {
        const std::string key = entry.first.as<std::string>();
        // Only declared parameters can be given, which catches misspelt names.
        if (!params.count(key))
          Fail(entry.first, context, fmt::format("template has no parameter '{}'", key));
        // Node assignment writes through to the shared default, so replace the entry instead.
        params.erase(key);
        // Resolved in the caller's context before the template's parameters take over, so `with:
        // {size: $size}` hands on the outer `size` and does not refer to itself.
        params.emplace(key, Value(entry.second, context));
      }
    }
    return params;
  }

  // Shapes reach the sink in source order, and that order matters: a field combines them one after
  // another, so a cut works on what came before it.
  void ReadShapes(const YAML::Node& list, const Context& context, const ShapeSink& sink) const {
    if (!list.IsSequence()) Fail(list, context, "expected a list of shapes");
    for (const YAML::Node& node : list) ReadShapeNode(node, context, sink);
  }

  void ReadShapeNode(const YAML::Node& node, const Context& context, const ShapeSink& sink) const {
    if (!node.IsMap()) Fail(node, context, "a shape is a map such as 'ellipsoid: {radii: 0.1}'");
    std::string kind;
    // Every key must be a modifier or the one shape kind: `{box: ..., at: ...}` is a box, while a
    // node with both `box` and `torus` is an error.
    for (const auto& entry : node) {
      const std::string key = entry.first.as<std::string>();
      static const std::set<std::string> kModifiers{"at",      "turn",  "scale", "mirror", "repeat",
                                                    "scatter", "stick", "op",    "blend",  "with"};
      if (kModifiers.count(key)) continue;
      if (!IsShapeKind(key) && key != "group" && key != "use")
        Fail(entry.first, context, fmt::format("unknown shape '{}'", key));
      if (!kind.empty()) Fail(entry.first, context, fmt::format("'{}' and '{}' in one shape", kind, key));
      kind = key;
    }
    if (kind.empty()) Fail(node, context, "no shape named");
    if (node["with"] && kind != "use") Fail(node["with"], context, "'with' belongs to 'use'");

    Context inner = context;
    if (node["op"]) {
      const std::string op = Word(node["op"], context);
      if (op == "add")
        inner.op = Field::Op::kAdd;
      else if (op == "cut")
        inner.op = Field::Op::kCut;
      else if (op == "intersect")
        inner.op = Field::Op::kIntersect;
      else
        Fail(node["op"], context, fmt::format("unknown op '{}' (add, cut, intersect)", op));
    }
    if (node["blend"]) inner.blend = Number(node["blend"], context, 0, 1);

    for (const glm::mat4& copy : Copies(node, context)) {
      Context placed = inner;
      // The full chain is parent frame, then copy, then the node's own at, turn and scale.
      placed.frame = context.frame * copy;
      // Probed with the copy applied but before the node's own frame, so each copy finds its own
      // spot on the surface and a mirrored one probes the mirrored side.
      const glm::vec3 stuck = node["stick"] ? Stick(node["stick"], placed) : glm::vec3(0);
      placed.frame = placed.frame * LocalFrame(node, context, stuck);
      if (kind == "group") {
        ReadShapes(node["group"], placed, sink);
      } else if (kind == "use") {
        if (context.depth >= kMaxTemplateDepth) Fail(node, context, "templates nest too deep");
        const Template& t = Find(node["use"], context, false);
        // Lives until the end of this loop turn, which is long enough because ReadShapes is done
        // with the body by then. Values on the node itself are still read in the caller's context.
        const Params params = Bind(t, node, context);
        placed.file = &t.file;
        placed.params = &params;
        placed.depth = context.depth + 1;
        ReadShapes(t.body, placed, sink);
      } else {
        // Read again for each copy, since Place alters the shape. It uses `context`, as sizes are
        // meant in the shape's own units and do not depend on the frame.
        Shape shape = ReadShape(kind, node[kind], context);
        // A skin lies where its part does, moved only as this frame differs from the part's own.
        shape.Place(kind == "skin" ? placed.frame * glm::inverse(shape.skin_frame) : placed.frame);
        // The blend is handed on in metres as written, whatever the scale of the frame.
        sink(shape, placed.op, placed.blend);
      }
    }
  }

  void ReadParts(const YAML::Node& list, const Context& context) {
    if (!list.IsSequence()) Fail(list, context, "parts is a list");
    for (const YAML::Node& node : list) {
      if (!node.IsMap()) Fail(node, context, "a part is a map");
      // Such a node adds no part of its own; it places a group or a template, and each copy adds
      // its own parts to the model, under the same names if they are named.
      if (node["use"] || node["parts"]) {
        CheckKeys(node, context,
                  {"use", "with", "parts", "at", "turn", "scale", "mirror", "repeat", "scatter", "bone"});
        for (const glm::mat4& copy : Copies(node, context)) {
          Context placed = context;
          // Parts below inherit these bones unless they name their own. The names are looked up
          // here, before a template's parameters replace the caller's.
          if (node["bone"]) placed.bones = BoneList(node["bone"], context);
          placed.frame = context.frame * copy * LocalFrame(node, context, glm::vec3(0));
          if (node["parts"]) {
            // A plain group keeps the caller's file, parameters and depth; only its frame and
            // perhaps its bones change.
            ReadParts(node["parts"], placed);
            continue;
          }
          if (context.depth >= kMaxTemplateDepth) Fail(node, context, "templates nest too deep");
          const Template& t = Find(node["use"], context, true);
          const Params params = Bind(t, node, context);
          placed.file = &t.file;
          placed.params = &params;
          placed.depth = context.depth + 1;
          ReadParts(t.body, placed);
        }
        continue;
      }
      ReadPart(node, context);
    }
  }

  void ReadPart(const YAML::Node& node, const Context& outer) {
    // `mirror`, `repeat` and `scatter` are missing on purpose: a single part takes no copies, and
    // they belong on a group or `use` around it.
    CheckKeys(node, outer,
              {"name", "colour", "material", "shading", "cell", "tolerance", "occludes", "occluded", "shapes",
               "paint", "follow", "at", "turn", "scale", "bone"});
    Context context = outer;
    context.frame = outer.frame * LocalFrame(node, outer, glm::vec3(0));
    Part part;
    // The number is the part's index in the model, so an unnamed third part is called "part2".
    part.name = node["name"] ? Word(node["name"], context) : fmt::format("part{}", model_.parts.size());
    // A part that follows another wears its colour and needs none of its own.
    if (!node["follow"] || node["colour"]) part.colour = Colour(Require(node, "colour", context), context);
    if (node["material"]) {
      static const std::map<std::string, MaterialKind> kKinds{
          {"matte", MaterialKind::kMatte}, {"felt", MaterialKind::kFelt}, {"gloss", MaterialKind::kGloss},
          {"glow", MaterialKind::kGlow},   {"eye", MaterialKind::kEye},   {"ink", MaterialKind::kInk}};
      const std::string kind = Word(node["material"], context);
      const auto it = kKinds.find(kind);
      if (it == kKinds.end()) Fail(node["material"], context, fmt::format("unknown material '{}'", kind));
      part.material = it->second;
    }
    // The material sets the default first, so an explicit `shading` below always has the last
    // word.
    part.shading = DefaultShading(part.material);
    if (node["shading"]) {
      const std::string shading = Word(node["shading"], context);
      if (shading == "vertex")
        part.shading = engine::Shading::kMatte;
      else if (shading == "pixel")
        part.shading = engine::Shading::kPerPixel;
      else
        Fail(node["shading"], context, fmt::format("unknown shading '{}' (vertex, pixel)", shading));
    }
    part.bones = node["bone"] ? BoneList(node["bone"], context) : context.bones;
    if (node["cell"]) part.cell = Number(node["cell"], context, kMinCell, kMaxCell);
    // 0 cannot be written here; leaving the key out keeps the default 0, which defers to the
    // model's tolerance.
    if (node["tolerance"]) part.tolerance = Number(node["tolerance"], context, 0.0001f, 0.05f);
    if (node["occludes"]) part.casts_occlusion = Value(node["occludes"], context).as<bool>();
    if (node["occluded"]) part.takes_occlusion = Value(node["occluded"], context).as<bool>();
    if (const YAML::Node follow = node["follow"]) {
      if (!follow.IsMap()) Fail(follow, context, "follow takes part and depth");
      CheckKeys(follow, context, {"part", "depth"});
      const std::string name = Word(Require(follow, "part", context), context);
      const int index = EarlierPart(name);
      if (index < 0) Fail(follow, context, fmt::format("follow names no earlier part '{}'", name));
      const Part& followed = model_.parts[size_t(index)];
      // Copied for the same reason as a skin's field. The reference `followed` itself holds only
      // until this part is pushed.
      part.follow = std::make_shared<const Field>(followed.field);
      part.follow_depth = Number(Require(follow, "depth", context), context, 1e-4f, 1);
      // The followed skin's colour and soft paint come first, so the part reads as that skin; crisp
      // details (freckles, stripes) stay on the skin rather than cut the part's coarser mesh.
      part.colour = followed.colour;
      for (const Paint& paint : followed.paints)
        if (paint.soft > 0) part.paints.push_back(paint);
    }
    // The shapes are read in the part's frame, each going straight into the field as it is placed.
    ReadShapes(Require(node, "shapes", context), context,
               [&](const Shape& s, Field::Op op, float blend) { part.field.Combine(s, op, blend); });
    // Reached with `shapes: []` or with groups that hold nothing.
    if (part.field.Empty()) Fail(node, context, "a part needs shapes");
    if (const YAML::Node paints = node["paint"]) {
      if (!paints.IsSequence()) Fail(paints, context, "paint is a list of colour regions");
      for (const YAML::Node& p : paints) {
        if (!p.IsMap()) Fail(p, context, "a paint has colour, shapes and maybe soft");
        CheckKeys(p, context, {"colour", "shapes", "soft"});
        Paint paint;
        paint.colour = Colour(Require(p, "colour", context), context);
        if (p["soft"]) paint.soft = Number(p["soft"], context, 0, 1);
        // Paint shapes use the part's context as well, so painted regions move, turn and scale
        // with the part.
        ReadShapes(Require(p, "shapes", context), context,
                   [&](const Shape& s, Field::Op op, float blend) { paint.region.Combine(s, op, blend); });
        // Lands after any paint taken over from a followed part.
        part.paints.push_back(std::move(paint));
      }
    }
    // Pushed only when complete, so later parts can rely on its field and paint. The frame must be
    // pushed along with it, as both lists share one index.
    model_.parts.push_back(std::move(part));
    part_frames_.push_back(context.frame);
  }

  // A tail given as a bone's name, resolved once the rig is whole.
  struct NamedTail {
    YAML::Node node;
    // A copy, because the context that ReadBones was given may be gone when the tails are
    // resolved; the file name it points at lives on in the Reader.
    Context context;
  };

  Model model_;
  std::vector<glm::mat4> part_frames_;  // the frame each of model_.parts was written in
  std::map<std::string, Template> templates_;
  std::map<std::string, RigTemplate> rigs_;
  // The int is the index of the bone that waits for its tail.
  std::vector<std::pair<int, NamedTail>> tail_names_;
  // Canonical paths of the included files already taken up.
  std::set<std::string> included_;
  // File names live here so contexts can point at them.
  std::vector<std::unique_ptr<std::string>> files_;
};

// Follows the same relative paths as the Reader but tolerates faults, since it only gathers names.
// Files are listed depth first, each ahead of those it includes.
void CollectIncludes(const fs::path& file, std::set<std::string>& seen, std::vector<std::string>& out) {
  YAML::Node root;
  try {
    root = YAML::LoadFile(file.string());
  } catch (const YAML::Exception&) {
    return;  // the bake itself reports the fault
  }
  if (!root.IsMap()) return;
  YAML::Node includes = root["include"];
  if (root["version_of"]) {
    // A version depends directly on its base alone, so the base is treated as its single include
    // and the recursion finds the rest.
    includes = YAML::Node(YAML::NodeType::Sequence);
    includes.push_back(root["version_of"]);
  }
  if (!includes || !includes.IsSequence()) return;
  for (const YAML::Node& item : includes) {
    if (!item.IsScalar()) continue;
    const fs::path path = file.parent_path() / item.Scalar();
    const std::string key = fs::weakly_canonical(path).string();
    // Ends loops of includes and keeps a file reached by two routes from being listed twice.
    if (!seen.insert(key).second) continue;
    // A missing file is listed too; only the descent into it is skipped.
    out.push_back(path.string());
    if (fs::exists(path)) CollectIncludes(path, seen, out);
  }
}

}  // namespace

// Each call gets a fresh Reader, so nothing carries over between models. `file` is used in error
// messages and as the base for relative paths.
Model ReadModelText(const std::string& text, const std::string& file) { return Reader().Read(text, file); }

Model ReadModelFile(const std::string& path) { return ReadModelText(ReadText(path), path); }

// The file at `path` is not put in the list itself, unless something it depends on refers back to
// it.
std::vector<std::string> ModelIncludes(const std::string& path) {
  std::set<std::string> seen;
  std::vector<std::string> out;
  CollectIncludes(path, seen, out);
  return out;
}

}  // namespace bake
