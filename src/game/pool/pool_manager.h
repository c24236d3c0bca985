#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/pool/pool_manager_db.h"

namespace engine {

// The scene's pool of ready-made objects asked for by name. An item is free while its object is
// inactive: the caller switches it on to use it and off to give it back, and never destroys it.
class PoolManager : public Component {
 public:
  static constexpr int kPrespawnMemoryMiB = 550;  // devices above this make every item in advance

  // The newest pool made.
  static PoolManager* Instance();

  // A free item's component of type T, inactive; a new one when none is free. Null when there is
  // no database, no entry of this exact name, or T is not on its template.
  template <class T>
  T* GetFreePoolItem(std::string_view item_name) {
    Object* item = FreeItem(item_name, [](const Object& o) { return o.GetComponent<T>() != nullptr; });
    return item ? item->GetComponent<T>() : nullptr;
  }

  const std::optional<PoolManagerDB>& PoolDB() const { return pool_db_; }

  void OnCreate() override;
  void OnStart() override;

  template <class D>
  static void Describe(D&) {}

 private:
  Object* FreeItem(std::string_view item_name, bool (*has)(const Object&));
  Object* MakeItem(const PoolManagerDB::PoolItem& entry, bool (*has)(const Object&));

  std::map<std::string, std::vector<Ref<Object>>, std::less<>> pool_items_dict_;
  std::optional<PoolManagerDB> pool_db_;
  Ref<Object> pool_items_parent_;
};

}  // namespace engine
