#include "game/scene/Art.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteLoader.h"
#include "game/interface/Style.h"

namespace game::art {

engine::SpriteRef Pill() {
    engine::SpriteOptions o;
    o.border = {30, 30, 30, 30};
    return engine::LoadSprite("art/ui/pill.svg", o);
}

engine::SpriteRef Panel() {
    engine::SpriteOptions o;
    o.border = {44, 44, 44, 44};
    return engine::LoadSprite("art/ui/panel.svg", o);
}

void Pill(engine::Image& image, engine::Color color, float height) {
    image.SetSprite(Pill());
    image.SetType(engine::ImageType::Sliced);
    // The sprite's ends are 30 of its pixels.
    image.SetPixelsPerUnitMultiplier(60 / height);
    image.SetColor(color);
}

void DropShadow(engine::SceneObject& object, float distance) {
    auto& shadow = object.AddComponent<engine::Shadow>();
    shadow.SetEffectColor(style::panelShadowColor);
    shadow.SetEffectDistance({0, -distance});
}

}  // namespace game::art
