#include "game/pool/pool_manager.h"

#include <vector>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/scene/scene_file.h"
#include "platform/platform.h"

namespace engine {
namespace {

Ref<PoolManager>& Current() {
  static Ref<PoolManager> current;
  static const bool registered = (AddProcessReset([] { Current().Reset(); }), true);
  (void)registered;
  return current;
}

}  // namespace

PoolManager* PoolManager::Instance() { return Current().Get(); }

void PoolManager::OnCreate() { Current() = this; }

void PoolManager::OnStart() {
  pool_items_parent_ = Object::Create("Pool_Items_Parent", GetObject().GetScene());
  pool_db_ = PoolManagerDB::Load();
  if (!pool_db_) return;
  pool_db_->PrespawnPoolItems = Application::GetPlatform().GetDevice().SystemMemoryMiB() > kPrespawnMemoryMiB;
  if (!pool_db_->PrespawnPoolItems) return;
  for (const auto& entry : pool_db_->AllPoolItemsList)
    for (int i = 0; i < entry.PrespawnAmmount; ++i) MakeItem(entry, [](const Object&) { return true; });
}

Object* PoolManager::FreeItem(std::string_view item_name, bool (*has)(const Object&)) {
  if (!pool_db_) return nullptr;
  auto& items = pool_items_dict_[std::string(item_name)];
  for (auto& item : items) {
    if (item && !item->ActiveInHierarchy()) {
      if (has(*item)) return item.Get();
      break;
    }
  }
  for (const auto& entry : pool_db_->AllPoolItemsList)
    if (entry.ItemName == item_name) return MakeItem(entry, has);
  return nullptr;
}

Object* PoolManager::MakeItem(const PoolManagerDB::PoolItem& entry, bool (*has)(const Object&)) {
  std::vector<SceneError> errors;
  const Object* prefab = SceneFile::Template(entry.ItemObject, errors);
  if (!prefab || !has(*prefab) || !pool_items_parent_) return nullptr;
  Object* item = Instantiate(*prefab, pool_items_parent_.Get());
  item->SetName(entry.ItemName);
  item->SetActive(false);
  pool_items_dict_[entry.ItemName].emplace_back(item);
  return item;
}

}  // namespace engine
