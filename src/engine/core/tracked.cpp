/*
 * Gives each Tracked object a table slot and checks handles against the slot's generation, so a
 * stale handle resolves to null even after its slot is reused.
 */
#include "engine/core/tracked.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
  Tracked* target = nullptr;
  uint32_t generation = 0;
};

// Slot 0 is never handed out, so a zero index means "no target".
struct Table {
  std::vector<Slot> slots{1};
  std::vector<uint32_t> free;
};

Table& GetTable() {
  static Table table;
  return table;
}

}  // namespace

Tracked::Tracked() {
  Table& t = GetTable();
  // Freed slots are reused before the table grows, the last freed first.
  if (!t.free.empty()) {
    index_ = t.free.back();
    t.free.pop_back();
  } else {
    index_ = static_cast<uint32_t>(t.slots.size());
    t.slots.emplace_back();
  }
  Slot& slot = t.slots[index_];
  slot.target = this;
  // A new slot starts at generation 1; destruction makes it 2 and reuse 3, so handles holding 1
  // stay empty.
  generation_ = ++slot.generation;
}

Tracked::Tracked(const Tracked&) : Tracked() {}

Tracked& Tracked::operator=(const Tracked&) { return *this; }

Tracked::~Tracked() {
  Table& t = GetTable();
  Slot& slot = t.slots[index_];
  slot.target = nullptr;
  ++slot.generation;
  t.free.push_back(index_);
}

Tracked* Tracked::Resolve(uint32_t index, uint32_t generation) {
  Table& t = GetTable();
  if (index == 0 || index >= t.slots.size()) return nullptr;
  const Slot& slot = t.slots[index];
  return slot.generation == generation ? slot.target : nullptr;
}

}  // namespace engine
