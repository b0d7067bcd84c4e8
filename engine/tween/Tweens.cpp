/*
 * Builds the property tweens that are not templates, and holds the gate through which they start.
 * A wrapper hands LaunchProperty a getter and a setter over its target; that makes the node and
 * passes it to Launch, which checks it, adds it to the current TweenSystem and returns the Tween
 * handle. The name passed along serves only the error messages.
 */
#include "engine/tween/Tweens.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace detail {
Tween Launch(std::shared_ptr<TweenNode> node, std::string_view what) {
    // The target is tested first, so a node that lacks both target and accessors logs one error,
    // not two.
    if (!node->Target()) {
        Log::Error(std::string(what) + " needs a target; the tween was not started");
        node->Drop();
        return Tween(std::move(node));
    }
    if (!node->Valid()) {
        Log::Error(std::string(what) + " needs a getter and a setter; the tween was not started");
        node->Drop();
        return Tween(std::move(node));
    }
    // Add gets a copy of the pointer, so the system and the returned handle share the node; moving
    // it here would leave the handle empty.
    TweenSystem::Current().Add(node);
    return Tween(std::move(node));
}
}  // namespace detail

Tween TweenFloat(Object* target, std::function<float()> get, std::function<void(float)> set,
                 float to, double duration) {
    return detail::LaunchProperty<float>(target, std::move(get), std::move(set), to, duration,
                                         "TweenFloat");
}

Tween TweenColor(Object* target, std::function<Color()> get, std::function<void(Color)> set,
                 Color to, double duration) {
    return detail::LaunchProperty<Color>(target, std::move(get), std::move(set), to, duration,
                                         "TweenColor");
}

Tween TweenPosition(SceneObject* o, Vec2 to, double duration) {
    return detail::LaunchProperty<Vec2>(
        o, [o] { return o->Position(); }, [o](Vec2 p) { o->SetPosition(p); }, to, duration,
        "TweenPosition");
}

Tween TweenLocalPosition(SceneObject* o, Vec2 to, double duration) {
    return detail::LaunchProperty<Vec2>(
        o, [o] { return o->LocalPosition(); }, [o](Vec2 p) { o->SetLocalPosition(p); }, to,
        duration, "TweenLocalPosition");
}

Tween TweenLocalY(SceneObject* o, float y, double duration) {
    return detail::LaunchProperty<float>(
        o, [o] { return o->LocalPosition().y; },
        [o](float v) {
            // x is read again at each step: if another tween has just moved x to 3, this writes
            // {3, v}.
            o->SetLocalPosition({o->LocalPosition().x, v});
        },
        y, duration, "TweenLocalY");
}

Tween TweenScale(SceneObject* o, Vec2 to, double duration) {
    return detail::LaunchProperty<Vec2>(
        o, [o] { return o->LocalScale(); }, [o](Vec2 s) { o->SetLocalScale(s); }, to, duration,
        "TweenScale");
}

Tween TweenScale(SceneObject* o, float to, double duration) {
    // One number sets both axes, so 0.5 ends at {0.5, 0.5} even from an uneven scale.
    return TweenScale(o, {to, to}, duration);
}

}  // namespace engine
