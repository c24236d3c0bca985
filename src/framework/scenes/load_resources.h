#pragma once
#include "engine/tasks/task.h"

namespace engine {

// Runs the waiting resources one after another, in the order queued, until all are done, then
// clears the list. A resource whose routine fails is logged and disposed, so that the change
// goes on without it. The progress it reports moves toward (resources done + the current one's
// progress) / count by at most the frame's game time, so it stands still during a pause. While
// a resource knows its size, the service message low on the screen tells how much of it has
// come, followed by the download message of the current language.
class LoadResources {
 public:
  static Task Run();
};

}  // namespace engine
