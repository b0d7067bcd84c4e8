/*
 * Holds the colour shared by all graphics; a change is reported to the subclass only when the
 * value differs.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
    RectTransform::Of(Owner());
}

void Graphic::SetColor(Color color) {
    if (color == color_) return;
    color_ = color;
    OnColorChanged();
}

void Graphic::SetAlpha(float alpha) {
    Color c = color_;
    c.a = alpha;
    SetColor(c);
}

RectTransform& Graphic::GetRectTransform() const {
    return RectTransform::Of(Owner());
}

// Factors multiply per channel: an authored alpha of 0.8, a tint of 0.5 and a group at 0.5 draw at
// 0.2.
Color Graphic::DrawnColor(float groupAlpha) const {
    return {color_.r * stateTint_.r, color_.g * stateTint_.g, color_.b * stateTint_.b,
            color_.a * stateTint_.a * groupAlpha};
}

}  // namespace engine
