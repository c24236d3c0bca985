#pragma once
#include <yaml-cpp/yaml.h>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/scene_error.h"

namespace engine {

class Object;
class Scene;
class Tracked;

// The state of one scene or template while it is read: where object paths are resolved,
// the references that can only be set once every object exists, and the errors found.
class LoadContext {
 public:
  std::string file;
  Scene* scene = nullptr;   // paths resolve from its roots
  Object* scope = nullptr;  // or from this template root
  bool validate_only = false;

  void Fail(const YAML::Node& at, std::string message);
  bool Ok() const { return errors.empty(); }
  // "Room/Fridge/Door" from the roots of the scene (or the template's root).
  Object* Resolve(std::string_view path) const;
  // Runs once every object of the file exists.
  void Later(std::function<void()> fixup) { fixups.push_back(std::move(fixup)); }
  void RunFixups();

  std::vector<SceneError> errors;

 private:
  std::vector<std::function<void()>> fixups;
};

// Maps the things of a template to their copies, so that references inside a copied tree
// point into the copy and references outside it stay as they are.
class CloneMap {
 public:
  void Add(const Tracked* from, Tracked* to) { map_[from] = to; }
  template <class T>
  T* Map(T* from) const {
    if (!from) return nullptr;
    const Tracked* t;
    if constexpr (std::is_base_of_v<Tracked, T>) {
      t = from;
    } else {
      t = dynamic_cast<const Tracked*>(from);
    }
    auto it = map_.find(t);
    if (it == map_.end()) return from;
    if constexpr (std::is_base_of_v<Tracked, T>) {
      return static_cast<T*>(it->second);
    } else {
      return dynamic_cast<T*>(it->second);
    }
  }

 private:
  std::unordered_map<const Tracked*, Tracked*> map_;
};

}  // namespace engine
