#pragma once

namespace engine {

class ComponentRegistry;

// Makes the location scenes' own components known to scene files by name.
void RegisterLocationComponents(ComponentRegistry& registry);

}  // namespace engine
