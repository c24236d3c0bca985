/*
 * Reads built-in resources and tests for them. Both calls first need a platform and a path that
 * passes the relative-path check; otherwise they give nullopt or false without touching the files.
 */
#include "engine/resources/resources.h"

#include "engine/application.h"
#include "platform/platform.h"

namespace engine {

std::optional<std::string> Resources::ReadText(std::string_view path) {
  if (!Application::HasPlatform() || !platform::IsSafeRelativePath(path)) return std::nullopt;
  return Application::GetPlatform().GetFiles().ReadResource(path);
}

bool Resources::Exists(std::string_view path) {
  if (!Application::HasPlatform() || !platform::IsSafeRelativePath(path)) return false;
  return Application::GetPlatform().GetFiles().ResourceExists(path);
}

}  // namespace engine
