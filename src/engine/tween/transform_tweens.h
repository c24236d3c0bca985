#pragma once
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/color.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/value_tween.h"

namespace engine {

class Object;

enum class Space { Local, World };

// Makers of the common tweens, each running at once and belonging to what it moves. The object's
// tweens die with it.
ValueTween<glm::vec3>& Move(Object& object, glm::vec3 end, float duration, Space space = Space::Local);
// Euler degrees, as the transform takes them; 360 turns all the way round.
ValueTween<glm::vec3>& Rotate(Object& object, glm::vec3 end_degrees, float duration);
ValueTween<glm::vec3>& Scale(Object& object, glm::vec3 end, float duration);
// The colour of anything with a colour getter and setter, owned by `owner`.
ValueTween<glm::vec4>& TweenColour(const Tracked* owner, std::function<Color()> get,
                                   std::function<void(Color)> set, Color end, float duration);
// Only the alpha of such a colour.
ValueTween<float>& Fade(const Tracked* owner, std::function<Color()> get, std::function<void(Color)> set,
                        float end_alpha, float duration);
PathTween& MovePath(Object& object, std::vector<glm::vec3> points, float duration_or_speed,
                    PathOptions options = {});

}  // namespace engine
