#pragma once
#include <string>

namespace engine {

// GLSL ES 3.00 sources of the renderer's programs, put together from shared pieces.
struct ShaderSources {
  // The lit look for meshes with that many of the look's point lights (0 to Look::kMaxPointLights);
  // per_pixel lights each fragment, otherwise each vertex. An untextured fragment takes white for
  // its picture without sampling one; one that is not glossy leaves out the highlights, which its
  // zero gloss would multiply away. A skinned vertex on two_bones reads only its first two bones
  // (its other weights are zero).
  static std::string LitVertex(int point_lights, bool per_pixel, bool skinned, bool glossy = true,
                               bool two_bones = false);
  static std::string LitFragment(int point_lights, bool per_pixel, bool textured = true, bool glossy = true);
  // Textured, coloured quads: sprites, lines, particles and the 2D layer; untextured ones take
  // their colour without sampling white.
  static std::string QuadVertex();
  static std::string QuadFragment(bool textured = true);
};

}  // namespace engine
