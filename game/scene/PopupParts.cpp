/*
 * Builds placed labels, boxes, portraits and title bar icons for popup cards. All but the icon are
 * positioned through PlaceTopLeft, in units right and down from the parent's top-left corner.
 * Labels, boxes and portraits ignore touches; the icon keeps taking them, since the caller adds a
 * Button to the object it returns.
 */
#include "game/scene/PopupParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/SpriteLoader.h"
#include "game/scene/Art.h"
#include "game/scene/PopupCard.h"

namespace game::parts {

using namespace engine;

void PlaceTopLeft(SceneObject& object, float left, float top, float width, float height) {
    RectTransform::Of(object).Place({0, 1}, {width, height}, {left, -top}, {0, 1});
}

// Starts empty, and wraps, so a long value needs `height` for its extra lines.
Text& Label(SceneObject& parent, const std::string& name, const style::TextStyle& look, float left, float top,
            float width, float height, HAlign align) {
    Text& text = CreateText(parent, name, "");
    style::Apply(text, look);
    text.SetAlignment(align, VAlign::Middle);
    text.SetWrap(true);
    text.SetRaycastTarget(false);
    PlaceTopLeft(text.Owner(), left, top, width, height);
    return text;
}

Image& Box(SceneObject& parent, const std::string& name, Color color, float left, float top, float width,
           float height) {
    Image& image = CreateImage(parent, name, color, art::Panel());
    image.SetType(ImageType::Sliced);
    image.SetRaycastTarget(false);
    PlaceTopLeft(image.Owner(), left, top, width, height);
    return image;
}

// `top` is where the portrait's upper edge lies; the ring reaches 8 further on every side. With
// centreX 170 and size 240 the portrait spans 50 to 290 and the ring 42 to 298.
Image& Portrait(SceneObject& parent, float centreX, float top, float size) {
    const SpriteRef disc = LoadSprite("art/ui/disc.svg");
    const float ring = size + 16;
    Image& rim = CreateImage(parent, "PortraitRing", Color::White(), disc);
    rim.SetRaycastTarget(false);
    PlaceTopLeft(rim.Owner(), centreX - ring / 2, top - 8, ring, ring);
    auto& shadow = rim.Owner().AddComponent<Shadow>();
    shadow.SetEffectColor(style::panelShadowColor);
    shadow.SetEffectDistance({0, -6});
    Image& face = CreateImage(rim.Owner(), "Portrait", Color::White());
    face.SetRaycastTarget(false);
    face.SetPreserveAspect(true);
    RectTransform::Of(face.Owner()).Place({0.5f, 0.5f}, {size, size});
    return face;
}

// The inset is (140 - 96) / 2 = 22, which centres the icon in the bar's height; sideways it keeps
// 32 from the edge. It is a child of the card, so it must be added after the bar to draw over it.
SceneObject& TitleBarIcon(SceneObject& card, const std::string& name, const char* sprite, bool left) {
    constexpr float kSize = 96;
    constexpr float kInset = (kPopupTitleBarHeight - kSize) / 2;
    Image& icon = CreateImage(card, name, Color::White(), LoadSprite(sprite));
    icon.SetPreserveAspect(true);
    RectTransform::Of(icon.Owner())
        .Place({left ? 0.f : 1.f, 1}, {kSize, kSize}, {left ? kInset + 10 : -kInset - 10, -kInset}, {left ? 0.f : 1.f, 1});
    return icon.Owner();
}

}  // namespace game::parts
