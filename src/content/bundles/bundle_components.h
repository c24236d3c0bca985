#pragma once

namespace engine {
class ComponentRegistry;

// Registers the components that show bundle content under the names scene data uses.
void RegisterBundleComponents(ComponentRegistry& registry);

}  // namespace engine
