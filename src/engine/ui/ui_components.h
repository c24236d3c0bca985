#pragma once

namespace engine {
class ComponentRegistry;
}

namespace engine::ui {

// Registers every UI component under the name scene data uses for it ("Canvas", "Button", ...).
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine::ui
