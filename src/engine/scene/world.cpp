/*
 * Owns the scenes and drives the life of their components. A component gets OnCreate and OnEnable
 * when its object is active in a live scene, then waits in the start queue; after OnStart it
 * enters the update lists its hooks ask for. Destroy only marks and queues, and FlushDestroyed
 * later runs the last hooks and frees. Hooks may change the world at any moment, so state is set
 * before a hook is called and tested again after it.
 */
#include "engine/scene/world.h"

#include <fmt/format.h>

#include <algorithm>
#include <typeinfo>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace engine {

// An exception ends here as a log line, so one failing component doesn't keep the others from
// their hooks.
void CallHook(Component& c, void (Component::*hook)(), const char* what) {
  try {
    (c.*hook)();
  } catch (const std::exception& e) {
    Log::Error(
        fmt::format("{} of {} on \"{}\" failed: {}", what, typeid(c).name(), c.GetObject().Path(), e.what()));
  } catch (...) {
    Log::Error(fmt::format("{} of {} on \"{}\" failed", what, typeid(c).name(), c.GetObject().Path()));
  }
}

World& World::Get() {
  static World world;
  return world;
}

// Choosing the scene that is already active succeeds without raising the event.
bool World::SetActiveScene(Scene* scene, bool notify) {
  if (!scene || !scene->live_ || !scene->loaded_ || scene == templates_) return false;
  if (scene == active_) return true;
  Scene* old = active_;
  active_ = scene;
  if (notify) active_scene_changed(old, scene);
  return true;
}

Scene* World::CreateScene(std::string name, int build_index, bool live) {
  scenes_.push_back(std::make_unique<Scene>(std::move(name), build_index, live));
  return scenes_.back().get();
}

Scene* World::PersistentScene() {
  if (!persistent_) persistent_ = CreateScene("KeepAcrossScenes");
  return persistent_;
}

Scene* World::TemplateScene() {
  if (!templates_) templates_ = CreateScene("Templates", -1, false);
  return templates_;
}

Scene* World::FindScene(std::string_view name) const {
  for (auto& s : scenes_)
    if (s->name_ == name && s.get() != persistent_ && s.get() != templates_) return s.get();
  return nullptr;
}

// Works on the root above the object, so the whole tree moves. The components get no hooks for it.
void World::KeepAcrossScenes(Object& object) {
  Object* root = &object;
  while (root->parent_) root = root->parent_;
  Scene* target = PersistentScene();
  if (root->scene_ == target) return;
  auto& from = root->scene_->roots_;
  auto it = std::find_if(from.begin(), from.end(), [root](auto& p) { return p.get() == root; });
  if (it == from.end()) return;
  // Ownership is taken out before the erase, which would otherwise free the tree.
  std::unique_ptr<Object> owned = std::move(*it);
  from.erase(it);
  root->SetScene(target);
  target->roots_.push_back(std::move(owned));
}

void World::Destroy(Object& object) {
  if (object.destroying_) return;
  // Set at once, so a second call is ignored and the queue holds the object only once.
  object.destroying_ = true;
  doomed_objects_.push_back(&object);
}

void World::Destroy(Component& component) {
  if (component.destroying_) return;
  component.destroying_ = true;
  doomed_components_.push_back(&component);
}

void World::Create(Component& c) {
  c.created_ = true;
  CallHook(c, &Component::OnCreate, "OnCreate");
}

// The first time, the component is queued for OnStart; when enabled again after its start, it goes
// straight back to the update lists.
void World::Enable(Component& c) {
  c.running_ = true;
  CallHook(c, &Component::OnEnable, "OnEnable");
  // OnEnable may have disabled the component again, and then it must not be queued or registered.
  if (!c.running_) return;
  if (c.started_) {
    Register(c);
  } else if (!c.start_queued_) {
    c.start_queued_ = true;
    start_queue_.push_back(&c);
  }
}

void World::Disable(Component& c) {
  c.running_ = false;
  Unregister(c);
  CallHook(c, &Component::OnDisable, "OnDisable");
}

// update_slot_ holds the component's index in each list, or -1 when it is not in it. The test on
// it keeps a component from being listed twice.
void World::Register(Component& c) {
  const bool wants[kLists] = {c.hooks_.update, c.hooks_.late_update, c.hooks_.fixed_update};
  for (int l = 0; l < kLists; ++l) {
    if (!wants[l] || c.update_slot_[l] >= 0) continue;
    c.update_slot_[l] = static_cast<int>(lists_[l].size());
    lists_[l].push_back(&c);
  }
}

void World::Unregister(Component& c) {
  for (int l = 0; l < kLists; ++l) {
    if (c.update_slot_[l] < 0) continue;
    // The entry is blanked and not erased, because Run may be walking the list and the other
    // components' slots must stay right. Run closes the gaps afterwards.
    lists_[l][c.update_slot_[l]] = nullptr;
    c.update_slot_[l] = -1;
  }
}

void World::Activated(Object& o) {
  if (!o.scene_->live_ || o.destroying_ || suspended_ > 0) return;
  // Goes by index because a hook may add components to this object. Each hook may also deactivate
  // the object or doom a component, hence the repeated tests.
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (!o.active_in_hierarchy_) return;
    if (c.destroying_) continue;
    if (!c.created_) Create(c);
    if (c.enabled_ && !c.running_ && o.active_in_hierarchy_ && !c.destroying_) Enable(c);
  }
}

// Tasks are stopped for each component, running or not. The active test is repeated since an
// earlier OnDisable may have activated the object again.
void World::Deactivated(Object& o) {
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    TaskScheduler::Get().StopAll(&c);
    if (c.running_ && !o.active_in_hierarchy_) Disable(c);
  }
}

void World::Added(Component& c) {
  Object& o = *c.object_;
  // What is passed over here is caught up by Activated, when the scene goes live or the tree's
  // hooks are run.
  if (!o.scene_->live_ || !o.active_in_hierarchy_ || o.destroying_ || suspended_ > 0) return;
  Create(c);
  if (c.enabled_ && !c.running_ && o.active_in_hierarchy_ && !c.destroying_) Enable(c);
}

void World::EnabledChanged(Component& c) {
  Object& o = *c.object_;
  if (!o.scene_->live_ || !o.active_in_hierarchy_ || !c.created_ || c.destroying_) return;
  if (c.enabled_ && !c.running_) {
    Enable(c);
  } else if (!c.enabled_ && c.running_) {
    Disable(c);
  }
}

namespace {
// Parents come before their children: A with children B and C, and D under B, gives A, B, D, C.
void Collect(Object& o, std::vector<Object*>& order) {
  order.push_back(&o);
  for (size_t i = 0; i < o.ChildCount(); ++i) Collect(*o.Child(i), order);
}
}  // namespace

void World::MakeLive(Scene& scene) {
  // Must come first, as Activated ignores objects in a scene that is not live. The objects are
  // listed before any hook runs, because hooks may change the tree.
  scene.live_ = true;
  std::vector<Object*> order;
  for (auto& r : scene.roots_) Collect(*r, order);
  for (Object* o : order)
    if (o->active_in_hierarchy_) Activated(*o);
}

void World::RunHooks(Object& root) {
  std::vector<Object*> order;
  Collect(root, order);
  for (Object* o : order)
    if (o->active_in_hierarchy_) Activated(*o);
}

void World::RunStarts() {
  for (int round = 0; round < 8 && !start_queue_.empty(); ++round) {
    std::vector<Component*> queue;
    // Components queued by an OnStart land in the fresh queue and start in the next round. After
    // eight rounds the remainder waits for the next call.
    queue.swap(start_queue_);
    for (Component* c : queue) {
      if (!c) continue;
      c->start_queued_ = false;
      // A component disabled while it waited is skipped; enabling it later queues it again.
      if (!c->running_ || c->started_) continue;
      c->started_ = true;
      CallHook(*c, &Component::OnStart, "OnStart");
      if (c->running_) Register(*c);
    }
  }
}

void World::Run(List list, void (Component::*hook)()) {
  static const char* const kNames[kLists] = {"OnUpdate", "OnLateUpdate", "OnFixedUpdate"};
  auto& items = lists_[list];
  // Fixed before the loop, so a component registered by one of these hooks gets its first call in
  // the next run.
  size_t count = items.size();
  for (size_t i = 0; i < count; ++i)
    if (Component* c = items[i]) CallHook(*c, hook, kNames[list]);
  // Closes the gaps and corrects the slots: [A, null, C] becomes [A, C], and C's slot goes from 2
  // to 1.
  size_t kept = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    if (!items[i]) continue;
    items[i]->update_slot_[list] = static_cast<int>(kept);
    items[kept++] = items[i];
  }
  items.resize(kept);
}

void World::RunFixedUpdates() { Run(kFixedUpdate, &Component::OnFixedUpdate); }
void World::RunUpdates() { Run(kUpdate, &Component::OnUpdate); }
void World::RunLateUpdates() { Run(kLateUpdate, &Component::OnLateUpdate); }

void World::CollectDisable(Object& o, std::vector<Component*>& out) {
  for (auto& c : o.components_) out.push_back(c.get());
  for (auto& child : o.children_) CollectDisable(*child, out);
}

// Disable everything first, then destroy everything, then free; hooks may doom more, which the
// caller's loop picks up.
void World::DestroyNow(std::vector<Object*> objects, std::vector<Component*> components) {
  // An object below another doomed one is dropped, since it is freed with its ancestor: of Door
  // and Door/Handle only Door is kept.
  std::unordered_set<const Object*> doomed(objects.begin(), objects.end());
  std::erase_if(objects, [&](Object* o) {
    for (Object* p = o->parent_; p; p = p->parent_)
      if (doomed.count(p)) return true;
    return false;
  });
  std::vector<Component*> all;
  for (Object* o : objects) {
    o->destroying_ = true;
    CollectDisable(*o, all);
  }
  // A component doomed by itself may also sit under a doomed object; it must be in the list once
  // to get its hooks once.
  std::unordered_set<const Component*> under(all.begin(), all.end());
  for (Component* c : components)
    if (!under.count(c)) all.push_back(c);
  // All are marked before the first hook, so a hook that looks for components with GetComponent no
  // longer finds the dying ones.
  for (Component* c : all) {
    c->destroying_ = true;
    TaskScheduler::Get().StopAll(c);
  }
  for (Component* c : all)
    if (c->running_) Disable(*c);
  for (Component* c : all)
    if (c->created_) CallHook(*c, &Component::OnDestroy, "OnDestroy");

  // From here on no queue or list may keep a pointer to what is about to be freed, including what
  // the hooks above have doomed a second time through a child.
  std::unordered_set<const Component*> freed(all.begin(), all.end());
  for (Component*& c : start_queue_)
    if (freed.count(c)) c = nullptr;
  for (Component* c : all) Unregister(*c);
  std::erase_if(doomed_components_, [&](Component* c) { return freed.count(c) > 0; });
  std::unordered_set<const Object*> gone;
  for (Object* o : objects) {
    auto mark = [&gone](auto& self, Object& x) -> void {
      gone.insert(&x);
      for (auto& c : x.children_) self(self, *c);
    };
    mark(mark, *o);
  }
  std::erase_if(doomed_objects_, [&](Object* o) { return gone.count(o) > 0; });

  for (Component* c : components) {
    // These are freed together with their object below.
    if (gone.count(c->object_)) continue;
    auto& list = c->object_->components_;
    std::erase_if(list, [c](auto& p) { return p.get() == c; });
  }
  for (Object* o : objects) {
    // Erasing the owning pointer frees the object and its subtree; a root is owned by its scene.
    auto& list = o->parent_ ? o->parent_->children_ : o->scene_->roots_;
    std::erase_if(list, [o](auto& p) { return p.get() == o; });
    ++Object::tree_version_;
  }
}

void World::FlushDestroyed() {
  // Hooks may doom more while a batch is destroyed. That goes into the emptied queues for the next
  // round, and what is left after eight rounds waits for the next call.
  for (int round = 0; round < 8 && (!doomed_objects_.empty() || !doomed_components_.empty()); ++round) {
    std::vector<Object*> objects;
    std::vector<Component*> components;
    objects.swap(doomed_objects_);
    components.swap(doomed_components_);
    DestroyNow(std::move(objects), std::move(components));
  }
}

// Destroys at once, without waiting for FlushDestroyed.
void World::UnloadScene(Scene& scene) {
  std::vector<Object*> roots;
  for (auto& r : scene.roots_) roots.push_back(r.get());
  DestroyNow(std::move(roots), {});
  scene.roots_.clear();
  scene.loaded_ = false;
  if (active_ == &scene) {
    active_ = nullptr;
    for (auto& s : scenes_)
      if (s.get() != &scene && s.get() != persistent_ && s.get() != templates_ && s->loaded_) {
        SetActiveScene(s.get());
        break;
      }
  }
  // Raised while the scene object still exists, so listeners can read its name. The reference is
  // dead after the erase at the end.
  scene_unloaded(&scene);
  if (persistent_ == &scene) persistent_ = nullptr;
  if (templates_ == &scene) templates_ = nullptr;
  std::erase_if(scenes_, [&scene](auto& s) { return s.get() == &scene; });
}

// Calls no component hooks itself. The lists of plain pointers are emptied before the scenes that
// own the components are freed.
void World::Reset() {
  for (auto& l : lists_) l.clear();
  start_queue_.clear();
  doomed_objects_.clear();
  doomed_components_.clear();
  active_ = persistent_ = templates_ = nullptr;
  scenes_.clear();
  suspended_ = 0;
  active_scene_changed.Clear();
  scene_unloaded.Clear();
}

}  // namespace engine
