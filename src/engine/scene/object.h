#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/tracked.h"
#include "engine/scene/transform.h"

namespace engine {

class Component;
class Scene;
struct ComponentHooks;

// A named thing in a scene: a place in the tree with a transform and components. Owned by its
// parent, or by its scene when it is a root. Destruction is deferred to the end of the frame.
class Object : public Tracked {
 public:
  // A new root object in the given scene (the active scene when none).
  static Object* Create(std::string name, Scene* scene = nullptr);
  ~Object() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) {
    name_ = std::move(name);
    ++tree_version_;
  }
  // Changes whenever any tree of objects changes shape (a name, a parent, the order of siblings,
  // a removal), so that what was found by path can be kept until it does.
  static uint64_t TreeVersion() { return tree_version_; }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool ActiveSelf() const { return active_self_; }
  bool ActiveInHierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);
  bool IsDestroying() const { return destroying_; }

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  Scene* GetScene() const { return scene_; }

  Object* Parent() const { return parent_; }
  size_t ChildCount() const { return children_.size(); }
  Object* Child(size_t i) const { return children_[i].get(); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  // Null parent makes it a root of its scene. world_stays keeps where it is in the world.
  void SetParent(Object* parent, bool world_stays = true);
  bool IsChildOf(const Object& ancestor) const;
  // A descendant by path of names, "Door/Handle"; the first match at each step.
  Object* Find(std::string_view path) const;
  // The first descendant with this name, depth first, inactive ones included.
  Object* FindDeep(std::string_view name) const;
  // "Root/Child/This", for messages.
  std::string Path() const;

  template <class T>
  T* AddComponent();
  // For the component registry: adds a made component with the hooks its class overrides.
  Component* AddComponent(std::unique_ptr<Component> component, const ComponentHooks& hooks);

  template <class T>
  T* GetComponent() const;
  template <class T>
  void GetComponents(std::vector<T*>& out) const;
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool include_inactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  size_t ComponentCount() const { return components_.size(); }
  Component* ComponentAt(size_t i) const { return components_[i].get(); }

 private:
  friend class World;
  friend class Scene;
  Object(std::string name, Scene* scene);
  void SetScene(Scene* scene);
  void RefreshActive(bool parent_active);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool destroying_ = false;
  Object* parent_ = nullptr;
  Scene* scene_ = nullptr;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Object>> children_;
  static inline uint64_t tree_version_ = 0;
};

}  // namespace engine

#include "engine/scene/component.h"

namespace engine {

template <class T>
T* Object::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>);
  return static_cast<T*>(AddComponent(std::make_unique<T>(), Component::HooksOf<T>()));
}

namespace object_detail {

// The component as a T, or null. Whether a run-time class is a T is remembered by the class: the
// same few dozen classes are asked about over and over, and a failed dynamic_cast is dear.
template <class T>
T* As(Component* c) {
  thread_local std::vector<signed char> answers;  // -1 not asked yet
  const auto index = static_cast<size_t>(c->ClassIndex());
  if (index >= answers.size()) answers.resize(index + 1, -1);
  if (answers[index] < 0) answers[index] = dynamic_cast<T*>(c) != nullptr ? 1 : 0;
  if (answers[index] == 0) return nullptr;
  if constexpr (std::is_base_of_v<Component, T>)
    return static_cast<T*>(c);
  else
    return dynamic_cast<T*>(c);  // an interface beside Component
}

}  // namespace object_detail

template <class T>
T* Object::GetComponent() const {
  for (auto& c : components_)
    if (!c->destroying_)
      if (T* t = object_detail::As<T>(c.get())) return t;
  return nullptr;
}

template <class T>
void Object::GetComponents(std::vector<T*>& out) const {
  for (auto& c : components_)
    if (!c->destroying_)
      if (T* t = object_detail::As<T>(c.get())) out.push_back(t);
}

template <class T>
T* Object::GetComponentInChildren(bool include_inactive) const {
  if (!include_inactive && !active_in_hierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (auto& child : children_)
    if (T* t = child->GetComponentInChildren<T>(include_inactive)) return t;
  return nullptr;
}

template <class T>
void Object::GetComponentsInChildren(std::vector<T*>& out, bool include_inactive) const {
  if (!include_inactive && !active_in_hierarchy_) return;
  GetComponents<T>(out);
  for (auto& child : children_) child->GetComponentsInChildren<T>(out, include_inactive);
}

template <class T>
T* Object::GetComponentInParent() const {
  for (const Object* o = this; o; o = o->parent_)
    if (T* t = o->GetComponent<T>()) return t;
  return nullptr;
}

}  // namespace engine
