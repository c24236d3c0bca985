#pragma once
#include <map>
#include <string>

#include <glm/vec4.hpp>

#include "engine/render/texture_ref.h"

namespace engine {

// How one draw of a mesh looks beyond its vertices; stories animate these values over time.
// The lit shaders read these names:
//   colour "tint" (multiplies vertex colour and alpha), float "emission" (adds glow, 0..1),
//   float "gloss" (multiplies vertex gloss), texture "albedo" (multiplies colour; uv from the mesh),
//   float "albedo_alpha" (1: the albedo's alpha also fades the surface, which is then drawn with
//   the translucent ones; 0 by default).
// Unknown names are ignored, so a material can carry values for shaders to come.
struct Material {
  std::map<std::string, glm::vec4> colours;
  std::map<std::string, float> floats;
  std::map<std::string, TextureRef> textures;

  Material& SetColour(const std::string& name, glm::vec4 value);
  Material& SetFloat(const std::string& name, float value);
  Material& SetTexture(const std::string& name, TextureRef texture);
  glm::vec4 Colour(const std::string& name, glm::vec4 fallback) const;
  float Float(const std::string& name, float fallback) const;
  TextureRef Texture(const std::string& name) const;
};

}  // namespace engine
