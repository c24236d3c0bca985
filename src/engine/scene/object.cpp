/*
 * Maintains the tree of objects. Each object is owned by its parent's children_, or by its scene's
 * roots_ if it has no parent, and moves between these lists as a unique_ptr. active_in_hierarchy_
 * caches an object's own flag combined with its ancestors', so SetActive and SetParent both go
 * through RefreshActive, which updates the subtree and then tells the world.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/core/trace_events.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {

Object::Object(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene), transform_(*this) {}

Object::~Object() = default;

// The scene is the one given, else the active one, else a new "Untitled" scene that becomes
// active. The object is added as the last root.
Object* Object::Create(std::string name, Scene* scene) {
  World& world = World::Get();
  if (!scene) scene = world.ActiveScene();
  if (!scene) {
    scene = world.CreateScene("Untitled");
    world.SetActiveScene(scene);
  }
  auto object = std::unique_ptr<Object>(new Object(std::move(name), scene));
  Object* raw = object.get();
  scene->roots_.push_back(std::move(object));
  return raw;
}

void Object::SetActive(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  RefreshActive(parent_ ? parent_->active_in_hierarchy_ : true);
  // Tested after the hooks have run, since one may have switched the object off again. An object
  // under an inactive parent is not reported.
  if (active && active_in_hierarchy_ && TraceEvents::Listening()) TraceEvents::Shown(Path());
}

// Every state in the subtree changes first; then the hooks run in tree order, each checking
// the state again, since a hook may switch things back.
void Object::RefreshActive(bool parent_active) {
  std::vector<Object*> changed;
  auto update = [&changed](auto& self, Object& o, bool above) -> void {
    bool now = above && o.active_self_;
    // Children depend only on this value and their own flags, so an unchanged object means an
    // unchanged subtree and the walk can stop.
    if (now == o.active_in_hierarchy_) return;
    o.active_in_hierarchy_ = now;
    changed.push_back(&o);
    for (auto& c : o.children_) self(self, *c, now);
  };
  update(update, *this, parent_active);
  World& world = World::Get();
  for (Object* o : changed) {
    if (o->active_in_hierarchy_) {
      world.Activated(*o);
    } else {
      world.Deactivated(*o);
    }
  }
}

int Object::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void Object::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  int from = SiblingIndex();
  if (from < 0) return;
  // The index is the place after the move: in A, B, C, D, moving A to 2 gives B, C, A, D.
  // Out-of-range values go to the nearest end.
  int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  auto self = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(self));
  ++tree_version_;
}

bool Object::IsChildOf(const Object& ancestor) const {
  // The walk starts at the object itself, so it counts as its own child; SetParent relies on this
  // to refuse an object as its own parent, besides refusing its descendants.
  for (const Object* o = this; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

void Object::SetScene(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->SetScene(scene);
}

void Object::SetParent(Object* parent, bool world_stays) {
  if (parent == parent_ || (parent && parent->IsChildOf(*this))) return;
  // World values are read before the move, while they still come from the old parent.
  glm::vec3 position = transform_.Position();
  glm::quat rotation = transform_.Rotation();
  glm::vec3 scale = transform_.LossyScale();
  glm::vec3 euler = transform_.Euler();

  auto& from = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
  // Ownership is taken out before the erase, which would otherwise destroy this object.
  std::unique_ptr<Object> self = std::move(*it);
  from.erase(it);
  parent_ = parent;
  ++tree_version_;
  if (parent) {
    SetScene(parent->scene_);
    parent->children_.push_back(std::move(self));
  } else {
    scene_->roots_.push_back(std::move(self));
  }
  transform_.MarkDirty();
  // Without world_stays the local values are left alone, and the object takes its place relative
  // to the new parent.
  if (world_stays) {
    if (parent) {
      transform_.SetPosition(position);
      transform_.SetRotation(rotation);
      glm::vec3 ps = parent->transform_.LossyScale();
      // A world scale of 6 under a parent scale of 2 gives a local 3. The floor avoids dividing by
      // a parent scale of zero.
      transform_.SetLocalScale(scale / glm::max(ps, glm::vec3(1e-6f)));
    } else {
      // With no parent, local and world values are the same, so the saved ones are stored
      // directly.
      transform_.SetLocalPosition(position);
      transform_.SetLocalEuler(euler);
      transform_.SetLocalScale(scale);
    }
  }
  // Comes last, so that hooks see the finished tree and transform.
  RefreshActive(parent ? parent->active_in_hierarchy_ : true);
}

// Takes one path part per level: "Fridge/Door" looks for a child Fridge, then for Door among its
// children. The first match in sibling order wins, a missing part gives null, and an empty path
// gives this object.
Object* Object::Find(std::string_view path) const {
  const Object* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const Object* next = nullptr;
    for (auto& c : at->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    at = next;
  }
  return const_cast<Object*>(at);
}

// Depth first: a child's whole subtree is searched before its next sibling, so a deeper match can
// win over a shallower one.
Object* Object::FindDeep(std::string_view name) const {
  for (auto& c : children_) {
    if (c->name_ == name) return c.get();
    if (Object* found = c->FindDeep(name)) return found;
  }
  return nullptr;
}

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

Component* Object::AddComponent(std::unique_ptr<Component> component, const ComponentHooks& hooks) {
  Component* raw = component.get();
  // The owner and hooks are set before the world is told, since component code such as
  // GetTransform dereferences object_.
  raw->object_ = this;
  raw->hooks_ = hooks;
  components_.push_back(std::move(component));
  World::Get().Added(*raw);
  return raw;
}

}  // namespace engine
