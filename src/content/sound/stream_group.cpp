/*
 * Maps the first three indices to fixed names and other values to a numbered one, so 3 gives "Id
 * 3".
 */
#include "content/sound/stream_group.h"

#include <fmt/format.h>

namespace engine {

std::string GetDefaultNameGroup(int index) {
  switch (index) {
    case 0:
      return "FX";
    case 1:
      return "VOICE";
    case 2:
      return "MUSIC";
    default:
      return fmt::format("Id {}", index);
  }
}

}  // namespace engine
