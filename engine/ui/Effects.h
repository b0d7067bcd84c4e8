#pragma once
// Effects on the graphic of the same object. A shadow draws the graphic again offset
// behind it; an outline draws it around. On labels they become the label's own shadow
// and outline; on images, extra copies behind the image.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Shadow : public Behaviour {
public:
    Color EffectColor() const { return color_; }
    void SetEffectColor(Color c) { color_ = c; }
    // Canvas units, y up.
    Vec2 EffectDistance() const { return distance_; }
    void SetEffectDistance(Vec2 d) { distance_ = d; }

private:
    Color color_{0, 0, 0, 0.5f};
    Vec2 distance_{1, -1};
};

class Outline : public Shadow {};

// The enabled effects on an object, read once per draw.
struct EffectSettings {
    bool hasShadow = false;
    Color shadowColor;
    Vec2 shadowDistance;
    bool hasOutline = false;
    Color outlineColor;
    Vec2 outlineDistance;
    bool operator==(const EffectSettings&) const = default;
};

class SceneObject;
EffectSettings ReadEffects(const SceneObject& object);

}  // namespace engine
