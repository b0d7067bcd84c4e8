/*
 * Makes clickable controls from plain images: each one creates an image, adds a Button to the same
 * object and names the image as its target graphic. Captions, faces and overlays on top have their
 * raycast target off, so a touch on them still reaches the button. Switches and link buttons hang
 * from the card's top centre, while the close mark looks for the title bar and sits in that.
 */
#include "game/scene/PopupControls.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/SpriteLoader.h"
#include "game/interface/Style.h"
#include "game/scene/Art.h"
#include "game/scene/PopupCard.h"

namespace game {

using namespace engine;

namespace {

constexpr float kSwitchSize = 190;

void Shade(SceneObject& object, float drop) {
    auto& shadow = object.AddComponent<Shadow>();
    shadow.SetEffectColor(style::panelShadowColor);
    shadow.SetEffectDistance({0, -drop});
}

}  // namespace

// The art is found by file name: a setting called "music" gives music_on.svg or music_off.svg, so
// new settings need both files under that pattern.
SpriteRef SwitchArt(const std::string& setting, bool on) {
    return LoadSprite("art/ui/settings/" + setting + (on ? "_on.svg" : "_off.svg"));
}

// The mark's centre is 70 in from the right edge, leaving 22 beside its 96 width. On a card
// without a "TitleBar" child it goes on the card itself, halfway down the right side.
Button& AddCloseMark(SceneObject& card, const std::string& name) {
    SceneObject* bar = card.Find("TitleBar");
    SceneObject& parent = bar ? *bar : card;
    Image& image = CreateImage(parent, name, Color::White(), LoadSprite("art/ui/settings/close.svg"));
    RectTransform::Of(image.Owner()).Place({1, 0.5f}, {96, 96}, {-70, 0});
    auto& button = image.Owner().AddComponent<Button>();
    button.SetTargetGraphic(&image);
    return button;
}

// The caption is the card's child, not the switch's, so hiding or moving the switch leaves it
// behind. With `center.y` at -300 the switch ends at -395 and the caption, centred at -435, starts
// at -410, a gap of 15.
Button& AddSwitch(SceneObject& card, const std::string& name, const std::string& label,
                  const SpriteRef& onArt, Vec2 center) {
    Image& image = CreateImage(card, name, Color::White(), onArt);
    image.SetPreserveAspect(true);
    RectTransform::Of(image.Owner()).Place({0.5f, 1}, {kSwitchSize, kSwitchSize}, center);
    Shade(image.Owner(), 6);
    auto& button = image.Owner().AddComponent<Button>();
    button.SetTargetGraphic(&image);

    Text& caption = CreateText(card, name + "Label", label, 34);
    caption.SetColor(style::textColor);
    caption.SetWeight(FontWeight::Bold);
    caption.SetAlignment(HAlign::Center, VAlign::Middle);
    caption.SetRaycastTarget(false);
    RectTransform::Of(caption.Owner())
        .Place({0.5f, 1}, {260, 50}, {center.x, center.y - kSwitchSize / 2 - 40});
    return button;
}

// A child of the switch that covers it fully, so it moves and hides with it. It starts inactive,
// meaning a new switch shows as on until its owner activates this.
Image& AddOffIcon(Button& onSwitch, const SpriteRef& offArt) {
    Image& off = CreateImage(onSwitch.Owner(), "OffIcon", Color::White(), offArt);
    off.SetPreserveAspect(true);
    off.SetRaycastTarget(false);
    RectTransform::Of(off.Owner()).Stretch();
    off.Owner().SetActive(false);
    return off;
}

Button& AddLinkButton(SceneObject& card, const std::string& name, const std::string& label,
                      Vec2 center, Vec2 size) {
    // The outline is the accent pill, the face a white pill inset by its width.
    Image& outline = CreateImage(card, name, style::accentColor, art::Pill());
    outline.SetType(ImageType::Sliced);
    RectTransform::Of(outline.Owner()).Place({0.5f, 1}, size, center);
    Shade(outline.Owner(), 4);
    auto& button = outline.Owner().AddComponent<Button>();
    button.SetTargetGraphic(&outline);

    Image& face = CreateImage(outline.Owner(), "Face", Color::White(), art::Pill());
    face.SetType(ImageType::Sliced);
    face.SetRaycastTarget(false);
    // This inset is the outline's visible width.
    RectTransform::Of(face.Owner()).Stretch(4, 4, 4, 4);

    Text& text = CreateText(outline.Owner(), "Label", label, 36);
    text.SetColor(style::accentColor);
    text.SetWeight(FontWeight::Bold);
    text.SetAlignment(HAlign::Center, VAlign::Middle);
    text.SetRaycastTarget(false);
    RectTransform::Of(text.Owner()).Stretch(16, 0, 16, 0);
    return button;
}

}  // namespace game
