#include "game/pool/pool_manager_db.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace engine {

std::optional<PoolManagerDB> PoolManagerDB::Load() {
  constexpr const char* kResource = "PoolManagerDB.yaml";
  auto text = Resources::ReadText(kResource);
  if (!text) return std::nullopt;
  try {
    YAML::Node doc = YAML::Load(*text);
    PoolManagerDB db;
    for (const auto& entry : doc["AllPoolItemsList"]) {
      PoolItem item;
      item.ItemName = entry["ItemName"].as<std::string>("");
      item.PrespawnAmmount = entry["PrespawnAmmount"].as<int>(1);
      item.ItemObject = entry["ItemObject"].as<std::string>("");
      db.AllPoolItemsList.push_back(std::move(item));
    }
    return db;
  } catch (const YAML::Exception& e) {
    Log::Error(fmt::format("{}: {}", kResource, e.what()));
    return std::nullopt;
  }
}

}  // namespace engine
