#include "engine/animation/curve_target.h"

#include "engine/scene/object.h"

namespace engine {

namespace {

// The first object at or below `from` whose name is `name`, searched breadth-first so that the
// nearest one wins.
Object* Below(Object& from, std::string_view name) {
  for (size_t i = 0; i < from.ChildCount(); ++i)
    if (from.Child(i)->Name() == name) return from.Child(i);
  for (size_t i = 0; i < from.ChildCount(); ++i)
    if (Object* found = Below(*from.Child(i), name)) return found;
  return nullptr;
}

}  // namespace

Object* CurveTarget(Object& root, std::string_view path) {
  if (path.empty()) return &root;
  if (Object* exact = root.Find(path)) return exact;
  Object* at = &root;
  while (!path.empty() && at) {
    const size_t slash = path.find('/');
    at = Below(*at, path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return at;
}

}  // namespace engine
