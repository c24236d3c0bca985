/*
 * Turns YAML text into objects in a scene and copies object trees. Parsed text goes to ReadObject,
 * which makes one object, fills in its transform, components and overrides, and calls itself for
 * the children. An entry with a template is copied from an original that is read once and kept in
 * the template scene. Hooks are suspended while a tree is built or copied. Mistakes in the content
 * are gathered in the LoadContext while reading goes on, so one pass can report several.
 */
#include "engine/scene/scene_file.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <map>
#include <memory>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layers.h"
#include "engine/scene/load_context.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Keyed by template path without the extension. The values are plain pointers to objects that the
// template scene owns, so an entry must not outlive that scene. The std::less<> comparison lets a
// string_view be looked up without making a string.
std::map<std::string, Object*, std::less<>>& TemplateCache() {
  static std::map<std::string, Object*, std::less<>> cache;
  return cache;
}

// A missing key leaves the value as it is, so a copy of a template keeps the template's own local
// placement unless the entry overrides it.
void ReadTransform(const YAML::Node& n, Object& o, LoadContext& c) {
  Transform& t = o.GetTransform();
  if (auto p = n["position"]) {
    glm::vec3 v{0};
    FieldCodec<glm::vec3>::Read(p, v, c);
    t.SetLocalPosition(v);
  }
  if (auto e = n["euler"]) {
    glm::vec3 v{0};
    FieldCodec<glm::vec3>::Read(e, v, c);
    t.SetLocalEuler(v);
  }
  if (auto s = n["scale"]) {
    glm::vec3 v{1};
    FieldCodec<glm::vec3>::Read(s, v, c);
    t.SetLocalScale(v);
  }
}

// Shared by new components and overrides: only the fields that are named are written, the others
// keep their value. Empty fields are fine, as in "- BoxCollider:". An unknown field is recorded
// and the rest are still read.
void ReadFields(const YAML::Node& fields, const ComponentType& type, Component& comp, LoadContext& c) {
  if (!fields || fields.IsNull()) return;
  if (!fields.IsMap()) return c.Fail(fields, fmt::format("the fields of {} must be a map", type.name));
  for (const auto& kv : fields) {
    std::string key = kv.first.as<std::string>();
    // Handled before the field lookup, so a registered field called "enabled" would not be reached
    // from a file. A value that is not a bool counts as true.
    if (key == "enabled") {
      comp.SetEnabled(kv.second.as<bool>(true));
      continue;
    }
    const auto* field = type.FindField(key);
    if (!field) {
      c.Fail(kv.first, fmt::format("{} has no field '{}'", type.name, key));
      continue;
    }
    field->read(comp, kv.second, c);
  }
}

void ReadComponents(const YAML::Node& list, Object& o, LoadContext& c) {
  if (!list) return;
  if (!list.IsSequence()) return c.Fail(list, "components must be a list");
  for (const auto& entry : list) {
    // Each entry holds exactly one type: {A: {}, B: {}} has size 2 and is refused, while two list
    // entries are accepted and keep their order.
    if (!entry.IsMap() || entry.size() != 1) {
      c.Fail(entry, "a component is written as 'TypeName: {fields}'");
      continue;
    }
    auto kv = entry.begin();
    std::string type_name = kv->first.as<std::string>();
    const ComponentType* type = ComponentRegistry::Get().Find(type_name);
    if (!type) {
      c.Fail(kv->first, fmt::format("unknown component '{}'", type_name));
      continue;
    }
    Component* comp = o.AddComponent(type->make(), type->hooks);
    ReadFields(kv->second, *type, *comp, c);
  }
}

Object* ReadObject(const YAML::Node& n, Scene& scene, Object* parent, LoadContext& c);

// A key is tried as a component type first and as a path only when no such type is registered.
// With {Stalk: {Leaf: {Size: 1}}}, Stalk is no type, so the object found by that path is entered,
// and there Leaf is the component whose Size becomes 1. When an object has several components of
// one type, the first one is set.
void ApplyOverrides(const YAML::Node& set, Object& o, LoadContext& c) {
  if (!set) return;
  if (!set.IsMap()) return c.Fail(set, "set must map component names to fields");
  for (const auto& kv : set) {
    std::string type_name = kv.first.as<std::string>();
    const ComponentType* type = ComponentRegistry::Get().Find(type_name);
    Component* target = nullptr;
    for (size_t i = 0; type && i < o.ComponentCount() && !target; ++i)
      if (ComponentRegistry::Get().Of(*o.ComponentAt(i)) == type) target = o.ComponentAt(i);
    if (!target) {
      // Not a component of this object: a path to one of the template's own objects below it,
      // whose components the entry sets in turn.
      if (Object* below = type ? nullptr : o.Find(type_name)) {
        ApplyOverrides(kv.second, *below, c);
        continue;
      }
      c.Fail(kv.first, fmt::format("the template has no component '{}'", type_name));
      continue;
    }
    ReadFields(kv.second, *type, *target, c);
  }
}

// Each key that ReadObject looks at must be listed here, or files that use it are reported as
// wrong.
const char* const kObjectKeys[] = {"name",  "tag",        "layer",    "active",   "position", "euler",
                                   "scale", "components", "children", "template", "set"};

// Returns null when the entry is not a map or its template can't be had; other mistakes are
// recorded and the object is still made. The parent is set before the children are read, so the
// tree grows from the top down.
Object* ReadObject(const YAML::Node& n, Scene& scene, Object* parent, LoadContext& c) {
  if (!n.IsMap()) {
    c.Fail(n, "an object must be a map");
    return nullptr;
  }
  for (const auto& kv : n) {
    std::string key = kv.first.as<std::string>();
    if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) == std::end(kObjectKeys))
      c.Fail(kv.first, fmt::format("an object has no '{}'", key));
  }
  Object* o = nullptr;
  if (auto t = n["template"]) {
    std::vector<SceneError> errors;
    // The template's errors carry its own file name. They are added to this load's errors, so a
    // broken template makes the outer file fail too.
    Object* original = SceneFile::Template(t.as<std::string>(), errors);
    for (auto& e : errors) c.errors.push_back(e);
    if (!original) {
      c.Fail(t, fmt::format("no template '{}'", t.as<std::string>()));
      return nullptr;
    }
    o = Instantiate(*original, parent, false, &scene);
  } else {
    o = Object::Create(n["name"] ? n["name"].as<std::string>() : "Object", &scene);
    if (parent) o->SetParent(parent, false);
  }
  if (auto name = n["name"]) o->SetName(name.as<std::string>());
  if (auto tag = n["tag"]) o->SetTag(tag.as<std::string>());
  if (auto layer = n["layer"]) {
    // A layer name wins over a number. For "layer: 8", if no layer is named "8", the lookup gives
    // a negative value and the text is read as the integer 8.
    int l = Layers::NameToLayer(layer.as<std::string>());
    if (l < 0) {
      try {
        l = layer.as<int>();
      } catch (const YAML::Exception&) {
        c.Fail(layer, fmt::format("unknown layer '{}'", layer.as<std::string>()));
        l = 0;
      }
    }
    o->SetLayer(l);
  }
  ReadTransform(n, *o, c);
  ReadComponents(n["components"], *o, c);
  // Comes after the components, so it can also set those this entry has just added, and before the
  // children, so its paths don't see the children listed in this entry.
  ApplyOverrides(n["set"], *o, c);
  if (auto children = n["children"]) {
    if (!children.IsSequence()) {
      c.Fail(children, "children must be a list");
    } else {
      for (const auto& child : children) ReadObject(child, scene, o, c);
    }
  }
  if (auto active = n["active"]) o->SetActive(active.as<bool>(true));
  return o;
}

bool Parse(const std::string& file, std::string_view text, YAML::Node& doc, std::vector<SceneError>& errors) {
  try {
    doc = YAML::Load(std::string(text));
  } catch (const YAML::ParserException& e) {
    errors.push_back({file, e.mark.line + 1, e.msg});
    return false;
  }
  // The map test must come first, because indexing a scalar node throws. Empty text gives a null
  // node and fails here as well.
  if (!doc.IsMap() || !doc["objects"] || !doc["objects"].IsSequence()) {
    errors.push_back({file, 1, "a scene is a map with a list of objects"});
    return false;
  }
  return true;
}

}  // namespace

// A bad object does not stop the ones after it. When the result is false, the objects that could
// be read are still in the scene.
bool SceneFile::Build(const std::string& file, std::string_view text, Scene& into,
                      std::vector<SceneError>& errors) {
  YAML::Node doc;
  if (!Parse(file, text, doc, errors)) return false;
  LoadContext c;
  c.file = file;
  c.scene = &into;
  World::Get().SuspendHooks();
  for (const auto& n : doc["objects"]) ReadObject(n, into, nullptr, c);
  // Runs when all the file's objects exist, so work put off during reading can reach objects that
  // come later in the file.
  c.RunFixups();
  World::Get().ResumeHooks();
  errors.insert(errors.end(), c.errors.begin(), c.errors.end());
  return c.Ok();
}

bool SceneFile::Validate(const std::string& file, std::string_view text, std::vector<SceneError>& errors) {
  World& world = World::Get();
  // The scene is not live, so the objects built in it get no hooks. Templates read on the way stay
  // cached, and unloading the scene raises scene_unloaded like any other.
  Scene* scratch = world.CreateScene("Validation", -1, false);
  bool ok = Build(file, text, *scratch, errors);
  world.UnloadScene(*scratch);
  return ok;
}

// Only a template without errors is cached, so a failed one is read again at the next request. The
// result belongs to the template scene and serves as an original to copy.
Object* SceneFile::Template(std::string_view path, std::vector<SceneError>& errors) {
  auto& cache = TemplateCache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::string file = std::string(path) + ".yaml";
  auto text = Resources::ReadText(file);
  if (!text) {
    errors.push_back({file, 0, "no such template"});
    return nullptr;
  }
  YAML::Node doc;
  if (!Parse(file, *text, doc, errors)) return nullptr;
  if (doc["objects"].size() != 1) {
    errors.push_back({file, 1, "a template has exactly one root object"});
    return nullptr;
  }
  LoadContext c;
  c.file = file;
  Scene* store = World::Get().TemplateScene();
  c.scene = store;
  World::Get().SuspendHooks();
  Object* root = ReadObject(doc["objects"][0], *store, nullptr, c);
  // The store scene also holds the roots of other templates, so the fixups are given this
  // template's root as their scope in place of the scene.
  c.scope = root;
  c.scene = nullptr;
  c.RunFixups();
  World::Get().ResumeHooks();
  errors.insert(errors.end(), c.errors.begin(), c.errors.end());
  if (!c.Ok() || !root) return nullptr;
  cache.emplace(std::string(path), root);
  return root;
}

void SceneFile::Reset() { TemplateCache().clear(); }

namespace {

// Copies the tree without field values. Each object and component is entered in the map beside its
// original, and each component pair is kept in comps for the caller to fill in later.
Object* CopyTree(const Object& from, Object* parent, Scene* scene, CloneMap& map,
                 std::vector<std::pair<const Component*, Component*>>& comps) {
  Object* to = Object::Create(from.Name(), scene);
  if (parent) to->SetParent(parent, false);
  to->SetTag(from.Tag());
  to->SetLayer(from.Layer());
  Transform& t = to->GetTransform();
  const Transform& f = from.GetTransform();
  t.SetLocalPosition(f.LocalPosition());
  t.SetLocalEuler(f.LocalEuler());
  t.SetLocalRotation(f.LocalRotation());
  t.SetLocalScale(f.LocalScale());
  map.Add(&from, to);
  for (size_t i = 0; i < from.ComponentCount(); ++i) {
    const Component* fc = from.ComponentAt(i);
    const ComponentType* type = ComponentRegistry::Get().Of(*fc);
    if (!type) {
      Log::Error(fmt::format("A copy of \"{}\" leaves out a component that is not registered", from.Path()));
      continue;
    }
    Component* tc = to->AddComponent(type->make(), type->hooks);
    tc->SetEnabled(fc->Enabled());
    map.Add(fc, tc);
    comps.emplace_back(fc, tc);
  }
  for (size_t i = 0; i < from.ChildCount(); ++i) CopyTree(*from.Child(i), to, scene, map, comps);
  to->SetActive(from.ActiveSelf());
  return to;
}

}  // namespace

Object* Instantiate(const Object& original, Object* parent, bool world_stays, Scene* scene) {
  World& world = World::Get();
  CloneMap map;
  std::vector<std::pair<const Component*, Component*>> comps;
  world.SuspendHooks();
  // A parent decides the scene, even when another one was passed.
  if (parent) scene = parent->GetScene();
  if (!scene) scene = world.ActiveScene();
  Object* root = CopyTree(original, nullptr, scene, map, comps);
  // The copy is still a root here, so it takes the original's world position and rotation before
  // SetParent is asked to keep them.
  if (world_stays) {
    root->GetTransform().SetPosition(original.GetTransform().Position());
    root->GetTransform().SetRotation(original.GetTransform().Rotation());
  }
  if (parent) root->SetParent(parent, world_stays);
  // Needs the whole map: a field may refer to an object or component that is copied later in the
  // tree. The type can't be null, since CopyTree leaves unregistered components out of comps.
  for (auto& [from, to] : comps) {
    const ComponentType* type = ComponentRegistry::Get().Of(*from);
    for (const auto& field : type->fields) field.copy(*from, *to, map);
  }
  world.ResumeHooks();
  // Does nothing for a scene that is not live or while an outer caller still suspends hooks, as
  // when a scene file is being read.
  world.RunHooks(*root);
  return root;
}

}  // namespace engine
