#include "platform/files.h"

namespace platform {}
