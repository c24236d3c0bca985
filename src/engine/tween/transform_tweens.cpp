/*
 * Builds ready-made tweens and hands them to Tweens, which steps them from then on. Apart from the
 * path, each wraps a getter and a setter in a ValueTween: the getter supplies the start value when
 * the tween begins, not when it is made, and the setter writes the blended value.
 */
#include "engine/tween/transform_tweens.h"

#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

namespace engine {

ValueTween<glm::vec3>& Move(Object& object, glm::vec3 end, float duration, Space space) {
  // The accessors hold a bare Transform pointer, so they rely on the tween's target, the object,
  // to stop them once it is gone.
  Transform* t = &object.GetTransform();
  if (space == Space::World)
    return Tweens::Get().To<glm::vec3>(
        &object, [t] { return t->Position(); }, [t](glm::vec3 p) { t->SetPosition(p); }, end, duration);
  return Tweens::Get().To<glm::vec3>(
      &object, [t] { return t->LocalPosition(); }, [t](glm::vec3 p) { t->SetLocalPosition(p); }, end,
      duration);
}

ValueTween<glm::vec3>& Rotate(Object& object, glm::vec3 end_degrees, float duration) {
  Transform* t = &object.GetTransform();
  return Tweens::Get().To<glm::vec3>(
      &object, [t] { return t->LocalEuler(); }, [t](glm::vec3 e) { t->SetLocalEuler(e); }, end_degrees,
      duration);
}

ValueTween<glm::vec3>& Scale(Object& object, glm::vec3 end, float duration) {
  Transform* t = &object.GetTransform();
  return Tweens::Get().To<glm::vec3>(
      &object, [t] { return t->LocalScale(); }, [t](glm::vec3 s) { t->SetLocalScale(s); }, end, duration);
}

ValueTween<glm::vec4>& TweenColour(const Tracked* owner, std::function<Color()> get,
                                   std::function<void(Color)> set, Color end, float duration) {
  // Goes through vec4 because ValueTween blends with plain addition and scaling.
  return Tweens::Get().To<glm::vec4>(
      owner, [get] { return get().Vec(); }, [set](glm::vec4 c) { set(Color::FromVec(c)); }, end.Vec(),
      duration);
}

ValueTween<float>& Fade(const Tracked* owner, std::function<Color()> get, std::function<void(Color)> set,
                        float end_alpha, float duration) {
  return Tweens::Get().To<float>(
      owner, [get] { return get().a; },
      [get, set](float a) {
        // The colour is read afresh at each write, so red, green and blue changed elsewhere during
        // the fade are kept.
        Color c = get();
        c.a = a;
        set(c);
      },
      end_alpha, duration);
}

PathTween& MovePath(Object& object, std::vector<glm::vec3> points, float duration_or_speed,
                    PathOptions options) {
  return Tweens::Get().Add(
      std::make_unique<PathTween>(object, std::move(points), duration_or_speed, options));
}

}  // namespace engine
