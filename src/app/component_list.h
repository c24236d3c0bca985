#pragma once

namespace engine {

// Names every component class that scene data may use: the one explicit list of the game.
// Safe to call more than once.
void RegisterComponents();

}  // namespace engine
