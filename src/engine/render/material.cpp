/*
 * Stores a material's values by name in three separate maps, so one name may hold a colour, a
 * float and a texture at once.
 */
#include "engine/render/material.h"

namespace engine {

// Overwrites an earlier value of that name and returns the material, so calls can be chained.
Material& Material::SetColour(const std::string& name, glm::vec4 value) {
  colours[name] = value;
  return *this;
}

Material& Material::SetFloat(const std::string& name, float value) {
  floats[name] = value;
  return *this;
}

Material& Material::SetTexture(const std::string& name, TextureRef texture) {
  textures[name] = texture;
  return *this;
}

glm::vec4 Material::Colour(const std::string& name, glm::vec4 fallback) const {
  // Uses find rather than [], which would insert the missing name.
  const auto it = colours.find(name);
  return it == colours.end() ? fallback : it->second;
}

float Material::Float(const std::string& name, float fallback) const {
  const auto it = floats.find(name);
  return it == floats.end() ? fallback : it->second;
}

TextureRef Material::Texture(const std::string& name) const {
  const auto it = textures.find(name);
  return it == textures.end() ? TextureRef{} : it->second;
}

}  // namespace engine
