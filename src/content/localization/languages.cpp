/*
 * Checks at compile time that the Language name table has 30 entries.
 */
#include "content/localization/languages.h"

namespace engine::Languages {

static_assert(std::size(EnumNames<Language>::kNames) == 30, "every language has its name");

}  // namespace engine::Languages
