#pragma once
#include <array>

#include <glm/vec3.hpp>

namespace engine {

// A small extra light (a candle, a firefly): warm wrapped light that fades over its radius.
struct PointLight {
  glm::vec3 position{0};
  glm::vec3 colour{1, 0.8f, 0.5f};
  float radius = 1;  // metres where it has fallen to a quarter
};

// The light of a place at dusk, handed in with every frame. Colours are linear and may exceed 1.
struct Look {
  static constexpr int kMaxPointLights = 4;

  // Ambient fill, blended by the surface normal from straight down to straight up.
  glm::vec3 fill_below{0.17f, 0.14f, 0.32f};
  glm::vec3 fill_above{0.17f, 0.235f, 0.64f};
  // Warm key; direction points toward the light. It pools on the hero and falls off around.
  glm::vec3 key_direction{0.5f, 0.62f, -0.7f};
  glm::vec3 key_colour{1.36f, 1.06f, 0.68f};
  glm::vec3 pool_centre{0, 0.9f, 0};
  glm::vec3 pool_radius{4.9f, 2.9f, 3.0f};  // per axis, metres
  // The lamp; intensity 0 puts it out, and its baked shadow share dims only its own light.
  glm::vec3 lamp_position{1.25f, 1.42f, 0.4f};
  glm::vec3 lamp_colour{2.6f, 1.5f, 0.55f};
  float lamp_intensity = 1;
  // Cool rim on felt, seen at grazing angles.
  glm::vec3 rim_direction{-0.75f, 0.5f, 0.4f};
  glm::vec3 rim_colour{0.5f, 0.65f, 1.2f};
  // How much each channel darkens at the corners; more red and green than blue reads violet.
  glm::vec3 vignette{0.42f, 0.44f, 0.3f};
  std::array<PointLight, kMaxPointLights> points{};
  int point_count = 0;
};

}  // namespace engine
