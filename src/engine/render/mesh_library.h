#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/mesh_data.h"

namespace engine {

// Meshes shared by every renderer of them: baked mesh files read once through the resources while
// something holds them, and the built-in primitives made once. Null (with a logged reason) when a file is
// missing or damaged, or a primitive unknown.
class MeshLibrary {
 public:
  static std::shared_ptr<const MeshData> File(std::string_view path);
  static std::shared_ptr<const MeshData> Primitive(std::string_view name);
  // Forgets the meshes that nothing else holds (their GPU copies go with them); a later File or
  // Primitive reads them again. Failures stay remembered.
  static void ReleaseUnused();
  static size_t Count() { return Cache().size(); }
  static void Reset();

 private:
  static std::map<std::string, std::shared_ptr<const MeshData>, std::less<>>& Cache();
};

}  // namespace engine
