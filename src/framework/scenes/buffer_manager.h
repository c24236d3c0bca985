#pragma once
#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace engine {

// Values that one scene leaves for the next (the episode a map button opens, say), kept in memory
// for the life of the process. Keys are enumeration members: a member of one enumeration never
// equals a member of another with the same number. Values keep their own type, and a read in
// another type gives the caller's default rather than a conversion.
class BufferManager {
 public:
  template <class E>
  requires std::is_enum_v<E>
  static void SetVar(E key, std::any value) {
    auto& table = Table();
    if (!table) table.emplace();
    (*table)[MakeKey(key)] = std::move(value);
  }

  template <class T, class E>
  requires std::is_enum_v<E>
  static T GetVar(E key, T default_value = T{}) {
    const auto& table = Table();
    if (!table) return default_value;
    auto it = table->find(MakeKey(key));
    if (it == table->end()) return default_value;
    if (const T* value = std::any_cast<T>(&it->second)) return *value;
    return default_value;
  }

  // An emptied table is dropped; the next SetVar makes a new one.
  template <class E>
  requires std::is_enum_v<E>
  static void RemoveVar(E key) {
    auto& table = Table();
    if (!table) return;
    table->erase(MakeKey(key));
    if (table->empty()) table.reset();
  }

  static bool HasTable() { return Table().has_value(); }

 private:
  using Key = std::pair<std::type_index, int64_t>;

  template <class E>
  static Key MakeKey(E key) {
    return {std::type_index(typeid(E)), static_cast<int64_t>(key)};
  }
  static std::optional<std::map<Key, std::any>>& Table();
};

// The keys this game hands over between scenes.
enum class BufferManagerVars : int32_t {
  Scores = 0,
  HighScore = 1,
  LevelGrumokHouse = 2,        // int: the ground floor's first episode (0 living room, 1 kitchen, 2 bedroom)
  IsLevelCompleted = 3,        // bool: the location opens in its completed state
  ShowRateMe = 4,              // bool: the rate-me offer may show
  SecondFlourPictureStep = 5,  // int: the picture step of the upper floor
};

}  // namespace engine
