#pragma once
// The ready-made tweens. Each animates one property of a target and stops silently
// when the target is destroyed; the ease is quad out unless set. They start running
// at once (see Tween.h for the chained settings).
//
//   TweenScale(popup, 1.f, 0.5).SetEase(Ease::OutBack);            // grow in
//   TweenPosition(camera, focus, 0.5).SetEase(Ease::InOutQuad).OnComplete(...);
//   TweenFade(group, 0.f, 1.0);                                     // fade out
//   TweenOrthographicSize(camera, 8.f, 0.5).SetEase(Ease::InOutSine);
//
// The fade, colour, slider and camera tweens take any object with the members they
// name, so this library needs neither the UI nor the world: a canvas group, image or
// label fades; an image or label changes colour; a slider moves its value.
#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"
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

// Replays a kept property tween (Tween::Replay) towards a new end value, of the type
// the tween was made for.
template <class T>
Tween& ReplayTowards(Tween& tween, std::type_identity_t<T> to) {
    auto* node = dynamic_cast<detail::PropertyNode<T>*>(tween.Node().get());
    if (!node) {
        if (tween.IsValid()) Log::Error("A tween was replayed towards a value of another type");
        return tween;
    }
    node->SetEnd(to);
    return tween.Replay();
}

// For an animation played over and over: plays `tween` again if it is kept for
// `target` (towards `to`, in the second form), else makes it with `make` and keeps it.
template <class Make>
Tween& ReplayOrMake(Tween& tween, const Object* target, Make&& make) {
    if (tween.CanReplay(target)) return tween.Replay();
    tween = make();
    return tween.KeepForReplay();
}
template <class T, class Make>
Tween& ReplayOrMake(Tween& tween, const Object* target, std::type_identity_t<T> to, Make&& make) {
    if (tween.CanReplay(target)) return ReplayTowards<T>(tween, to);
    tween = make();
    return tween.KeepForReplay();
}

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

template <class T>
concept Fadable = std::derived_from<T, Object> && requires(T& t, float a) {
    { t.Alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};
template <class T>
concept Tintable = std::derived_from<T, Object> && requires(T& t, Color c) {
    { t.GetColor() } -> std::convertible_to<Color>;
    t.SetColor(c);
};
template <class T>
concept HasValue = std::derived_from<T, Object> && requires(T& t, float v) {
    { t.Value() } -> std::convertible_to<float>;
    t.SetValue(v);
};
template <class T>
concept HasOrthographicSize =
    std::derived_from<T, Object> && requires(T& t) { t.orthographicSize = 1.f; };

// Alpha alone: a canvas group's (the whole subtree) or a graphic's own.
template <Fadable T>
Tween TweenFade(T* target, float alpha, double duration) {
    return detail::LaunchProperty<float>(
        target, [target] { return float(target->Alpha()); },
        [target](float a) { target->SetAlpha(a); }, alpha, duration, "TweenFade");
}

// A graphic's whole colour, alpha included.
template <Tintable T>
Tween TweenColor(T* target, Color to, double duration) {
    return detail::LaunchProperty<Color>(
        target, [target] { return Color(target->GetColor()); },
        [target](Color c) { target->SetColor(c); }, to, duration, "TweenColor");
}

// A slider's value through SetValue, so its listeners hear every step; the slider keeps
// the value inside its limits.
template <HasValue T>
Tween TweenSliderValue(T* slider, float to, double duration) {
    return detail::LaunchProperty<float>(
        slider, [slider] { return float(slider->Value()); },
        [slider](float v) { slider->SetValue(v); }, to, duration, "TweenSliderValue");
}

// A camera's zoom.
template <HasOrthographicSize T>
Tween TweenOrthographicSize(T* camera, float to, double duration) {
    return detail::LaunchProperty<float>(
        camera, [camera] { return float(camera->orthographicSize); },
        [camera](float size) { camera->orthographicSize = size; }, to, duration,
        "TweenOrthographicSize");
}

}  // namespace engine
