#pragma once
#include <string_view>

namespace engine {

class Object;

// The object a curve animates, by its path below the animated one ("" for itself). A rig's clip
// names its bones by the shared rig's paths; a character that adds a bone between two of them
// (a knee between a leg and a foot) still takes those curves: the path's names are then looked
// for in order, each below the one before. Null when nothing matches.
Object* CurveTarget(Object& root, std::string_view path);

}  // namespace engine
