#include "engine/scene/thing.h"
#include "framework/services/service_container.h"

#include <SDL.h>
