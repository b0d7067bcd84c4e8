/*
 * Builds the rounded art that the bars and controls share: sliced sprites, images shaped as pills,
 * and drop shadows.
 */
#include "game/scene/Art.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteLoader.h"
#include "game/interface/Style.h"

namespace game::art {

engine::SpriteRef Sliced(const std::string& path, float border) {
    engine::SpriteOptions o;
    o.border = {border, border, border, border};
    return engine::LoadSprite(path, o);
}

engine::SpriteRef Pill() { return Sliced("art/ui/pill.svg", 30); }

engine::SpriteRef Panel() { return Sliced("art/ui/panel.svg", 44); }

// With across at 120 the multiplier is 0.5, so each 30-pixel end is drawn 60 units wide and the
// two together span the 120.
void PillImage(engine::Image& image, engine::Color color, float across) {
    image.SetSprite(Pill());
    image.SetType(engine::ImageType::Sliced);
    // The pill sprite's ends are 30 of its pixels.
    image.SetPixelsPerUnitMultiplier(60 / across);
    image.SetColor(color);
}

void DropShadow(engine::SceneObject& object, float distance) {
    auto& shadow = object.AddComponent<engine::Shadow>();
    shadow.SetEffectColor(style::panelShadowColor);
    // A positive distance becomes a negative y, which is downward here.
    shadow.SetEffectDistance({0, -distance});
}

}  // namespace game::art
