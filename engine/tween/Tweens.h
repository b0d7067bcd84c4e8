#pragma once
// The ready-made tweens. Each animates one property of a target and stops silently
// when the target is destroyed; the ease is quad out unless set. They start running
// at once (see Tween.h for the chained settings).
//
//   TweenScale(popup, 1.f, 0.5).SetEase(Ease::OutBack);            // grow in
//   TweenPosition(camera, focus, 0.5).SetEase(Ease::InOutQuad).OnComplete(...);
//   TweenFloat(group, [group] { return group->Alpha(); },
//              [group](float a) { group->SetAlpha(a); }, 0.f, 1.0);  // fade out
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/PropertyNode.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace detail {
// Hands a new tween to the running runtime's tween system. One without a target or
// without its getter and setter is refused with an error and comes back stopped.
Tween Launch(std::shared_ptr<TweenNode> node, std::string_view what);

template <class T>
Tween LaunchProperty(Object* target, std::function<T()> get, std::function<void(T)> set, T to,
                     double duration, std::string_view what) {
    return Launch(
        std::make_shared<PropertyNode<T>>(target, duration, std::move(get), std::move(set), to),
        what);
}
}  // namespace detail

// Any value with a Lerp(T, T, float) (float, Vec2, Color, ...), through a getter and a
// setter; `target` is the object whose life bounds the tween.
template <class T>
Tween TweenValue(Object* target, std::type_identity_t<std::function<T()>> get,
                 std::type_identity_t<std::function<void(T)>> set, T to, double duration) {
    return detail::LaunchProperty<T>(target, std::move(get), std::move(set), to, duration,
                                     "TweenValue");
}

// Alpha, a slider's value, a camera's orthographic size, a volume...
Tween TweenFloat(Object* target, std::function<float()> get, std::function<void(float)> set,
                 float to, double duration);
Tween TweenColor(Object* target, std::function<Color()> get, std::function<void(Color)> set,
                 Color to, double duration);

// World position.
Tween TweenPosition(SceneObject* object, Vec2 to, double duration);
Tween TweenLocalPosition(SceneObject* object, Vec2 to, double duration);
// The local y alone, so a move along x at the same time is not undone.
Tween TweenLocalY(SceneObject* object, float y, double duration);
// Local scale.
Tween TweenScale(SceneObject* object, Vec2 to, double duration);
Tween TweenScale(SceneObject* object, float to, double duration);

}  // namespace engine
