#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The pool's list of what it can make: a name to ask by, how many to make in advance and the
// template to copy. Read from the resource "PoolManagerDB.yaml":
//
//   AllPoolItemsList:
//     - {ItemName: Spark, PrespawnAmmount: 3, ItemObject: props/spark}
struct PoolManagerDB {
  struct PoolItem {
    std::string ItemName;
    int PrespawnAmmount = 1;
    std::string ItemObject;  // a template path
  };

  bool PrespawnPoolItems = false;
  std::vector<PoolItem> AllPoolItemsList;

  // None when the resource is missing or malformed (logged).
  static std::optional<PoolManagerDB> Load();
};

}  // namespace engine
