/*
 * Reads rotations and colours, whose form in scene data differs from the stored one: angles become
 * a quaternion, and hex text or a list of numbers becomes a colour.
 */
#include "engine/scene/field_codec.h"

#include "engine/core/rotation.h"

namespace engine {

void FieldCodec<glm::quat>::Read(const YAML::Node& n, glm::quat& q, LoadContext& c) {
  glm::vec3 euler{0};
  FieldCodec<glm::vec3>::Read(n, euler, c);
  q = EulerToQuat(euler);
}

void FieldCodec<Color>::Read(const YAML::Node& n, Color& v, LoadContext& c) {
  if (n.IsScalar()) {
    if (auto color = Color::FromHex(n.Scalar())) {
      v = *color;
    } else {
      c.Fail(n, "expected a colour such as \"#FFF0D8\"");
    }
    return;
  }
  if (!n.IsSequence() || (n.size() != 3 && n.size() != 4)) return c.Fail(n, "expected a colour");
  // Starting from ones makes alpha optional: [0.5, 0, 0] gives (0.5, 0, 0, 1).
  glm::vec4 rgba{1};
  try {
    for (size_t i = 0; i < n.size(); ++i) rgba[static_cast<int>(i)] = n[i].as<float>();
  } catch (const YAML::Exception&) {
    return c.Fail(n, "expected a colour");
  }
  v = Color::FromVec(rgba);
}

}  // namespace engine
