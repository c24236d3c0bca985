/*
 * Owns the one table, made on first use, and registers once the process reset that empties it.
 */
#include "framework/scenes/buffer_manager.h"

#include "engine/engine.h"

namespace engine {

std::optional<std::map<BufferManager::Key, std::any>>& BufferManager::Table() {
  static std::optional<std::map<Key, std::any>> table;
  static const bool registered = (AddProcessReset([] { table.reset(); }), true);
  (void)registered;
  return table;
}

}  // namespace engine
