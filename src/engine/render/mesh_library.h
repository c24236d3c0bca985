#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/mesh_data.h"

namespace engine {

// Meshes shared by every renderer of them: baked mesh files read once through the resources,
// and the built-in primitives made once. Null (with a logged reason) when a file is missing or
// damaged, or a primitive unknown.
class MeshLibrary {
 public:
  static std::shared_ptr<const MeshData> File(std::string_view path);
  static std::shared_ptr<const MeshData> Primitive(std::string_view name);
  static void Reset();

 private:
  static std::map<std::string, std::shared_ptr<const MeshData>, std::less<>>& Cache();
};

}  // namespace engine
