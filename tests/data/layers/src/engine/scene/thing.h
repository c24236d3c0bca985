// A tree whose includes break the layers' order twice, for the check of the order itself.
#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "game/core/game_character.h"
