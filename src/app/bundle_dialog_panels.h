#pragma once

namespace engine {

// Gives the bundle downloads their dialogues: the warning panel's network wait and update
// question, and the service message they hide.
void ConnectBundleDialogs();

}  // namespace engine
