#include "game/scene/Art.h"

#include "engine/world/SpriteLoader.h"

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

}  // namespace game::art
