#pragma once

namespace engine {
class ComponentRegistry;

// Registers the framework's components under the names scene data and templates use for them.
void RegisterFrameworkComponents(ComponentRegistry& registry);

}  // namespace engine
