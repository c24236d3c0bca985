/*
 * Hands out shared, read-only meshes from one map kept for the whole run, keyed by resource path
 * for files and by a colon-prefixed name for primitives. A request looks in the map first, builds
 * the mesh on a miss and stores the result, null included. The map's own reference is what the
 * release step counts against to tell whether a mesh is still in use.
 */
#include "engine/render/mesh_library.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/trace_events.h"
#include "engine/render/mesh_file.h"
#include "engine/render/primitive_meshes.h"
#include "engine/resources/resources.h"

namespace engine {

std::map<std::string, std::shared_ptr<const MeshData>, std::less<>>& MeshLibrary::Cache() {
  static std::map<std::string, std::shared_ptr<const MeshData>, std::less<>> cache;
  return cache;
}

std::shared_ptr<const MeshData> MeshLibrary::File(std::string_view path) {
  // The transparent std::less<> lets the lookup take the string_view as it is; a std::string is
  // built only on insertion.
  auto& cache = Cache();
  // Failures are kept too, so that a missing file is reported once, not every frame.
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::shared_ptr<const MeshData> mesh;
  if (std::optional<std::string> bytes = Resources::ReadText(path)) {
    // Decoded into a separate object, so a file refused halfway leaves mesh null.
    auto data = std::make_shared<MeshData>();
    std::string error;
    if (MeshFile::Decode(std::vector<std::uint8_t>(bytes->begin(), bytes->end()), *data, error))
      mesh = std::move(data);
    else
      Log::Error(fmt::format("mesh {}: {}", path, error));
  } else {
    Log::Error(fmt::format("mesh {}: no such resource", path));
    TraceEvents::Missing(path);
  }
  cache.emplace(std::string(path), mesh);
  return mesh;
}

std::shared_ptr<const MeshData> MeshLibrary::Primitive(std::string_view name) {
  auto& cache = Cache();
  // A colon keeps primitive names apart from resource paths.
  const std::string key = fmt::format(":{}", name);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  std::shared_ptr<const MeshData> mesh;
  if (std::optional<MeshData> made = MakePrimitive(name))
    mesh = std::make_shared<const MeshData>(std::move(*made));
  else
    Log::Error(fmt::format("no built-in mesh '{}'", name));
  cache.emplace(key, mesh);
  return mesh;
}

void MeshLibrary::ReleaseUnused() {
  // A count of 1 means the map holds the last reference. Null entries are passed over, so a failed
  // name is not tried again.
  std::erase_if(Cache(), [](const auto& entry) { return entry.second && entry.second.use_count() == 1; });
}

// Drops remembered failures as well, so the next request tries them afresh; meshes held elsewhere
// live on with their holders.
void MeshLibrary::Reset() { Cache().clear(); }

}  // namespace engine
