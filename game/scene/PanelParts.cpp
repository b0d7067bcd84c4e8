/*
 * Builds small interface pieces under a parent the caller gives and returns the part the caller
 * will fill or wire up. Place is the base: it turns a top-left, y-down position into the
 * transform's y-up one, and Label, Icon, Portrait and Chip go through it. Parts that are only
 * looked at have their raycast target switched off, so they don't take touches meant for a control
 * beneath them.
 */
#include "game/scene/PanelParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/SpriteLoader.h"
#include "game/scene/Art.h"
#include "game/scene/PopupCard.h"

namespace game {

using namespace engine;

// Anchor and pivot are both the top-left corner, so size changes grow right and down. y changes
// sign on the way: {0, 38} becomes {0, -38}.
void Place(SceneObject& o, Vec2 topLeft, Vec2 size) {
    RectTransform::Of(o).Place({0, 1}, size, {topLeft.x, -topLeft.y}, {0, 1});
}

// The text stays on one line, so `size` must be wide enough for the longest value.
Text& Label(SceneObject& parent, const char* name, const std::string& text, const style::TextStyle& look,
            Vec2 topLeft, Vec2 size, HAlign align) {
    Text& t = CreateText(parent, name, text);
    style::Apply(t, look);
    t.SetAlignment(align, VAlign::Middle);
    t.SetWrap(false);
    t.SetRaycastTarget(false);
    Place(t.Owner(), topLeft, size);
    return t;
}

Image& Icon(SceneObject& parent, const char* name, const char* file, Color tint, Vec2 topLeft, Vec2 size) {
    Image& image = CreateImage(parent, name, tint, LoadSprite(file));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    Place(image.Owner(), topLeft, size);
    return image;
}

// `drop` is given as a positive distance; it is negated here to fall below the object.
void SoftShadow(SceneObject& o, float drop) {
    auto& shadow = o.AddComponent<Shadow>();
    shadow.SetEffectColor(style::panelShadowColor);
    shadow.SetEffectDistance({0, -drop});
}

// Sets the size but no position: the caller places the button afterwards.
Button& PillButton(SceneObject& parent, const char* name, const std::string& label, Color color, Vec2 size) {
    ButtonParts parts = CreateButton(parent, name, label, color);
    parts.face->SetSprite(art::Pill());
    parts.face->SetType(ImageType::Sliced);
    style::Apply(*parts.label, style::buttonText);
    RectTransform::Of(parts.button->Owner()).SetSizeDelta(size);
    SoftShadow(parts.button->Owner(), 6);
    return *parts.button;
}

// Every part is scaled from `diameter`. At 200 the portrait is inset 14 and so 172 across, and the
// badge is 72 wide with its centre 25.2 in from the ring's lower-left corner, which lets it
// overhang a little. The portrait has no sprite and the age no text until the caller sets them.
PortraitParts Portrait(SceneObject& parent, Vec2 topLeft, float diameter, Color ring) {
    const SpriteRef disc = LoadSprite("art/ui/disc.svg");
    Image& rim = CreateImage(parent, "Ring", ring, disc);
    rim.SetRaycastTarget(false);
    Place(rim.Owner(), topLeft, {diameter, diameter});
    SoftShadow(rim.Owner(), 6);
    Image& portrait = CreateImage(rim.Owner(), "Portrait", Color::White());
    portrait.SetPreserveAspect(true);
    portrait.SetRaycastTarget(false);
    RectTransform::Of(portrait.Owner()).Stretch(diameter * 0.07f, diameter * 0.07f, diameter * 0.07f, diameter * 0.07f);
    const float badge = diameter * 0.36f;
    Image& badgeRim = CreateImage(rim.Owner(), "AgeBadge", Color::White(), disc);
    badgeRim.SetRaycastTarget(false);
    RectTransform::Of(badgeRim.Owner()).Place({0, 0}, {badge, badge}, {badge * 0.35f, badge * 0.35f});
    Image& badgeFill = CreateImage(badgeRim.Owner(), "Fill", style::accentColor, disc);
    badgeFill.SetRaycastTarget(false);
    RectTransform::Of(badgeFill.Owner()).Stretch(5, 5, 5, 5);
    Text& age = CreateText(badgeFill.Owner(), "Age", "");
    style::Apply(age, style::smallText.Sized(badge * 0.42f).Colored(Color::White()));
    age.SetWeight(FontWeight::Black);
    age.SetAlignment(HAlign::Center, VAlign::Middle);
    age.SetRaycastTarget(false);
    RectTransform::Of(age.Owner()).Stretch();
    return {&portrait, &age};
}

// The caption takes 8 to 38 from the top and the value the rest down to 6 above the lower edge: a
// chip 120 high leaves the value 76. `size.y` must therefore be above 44.
Text& Chip(SceneObject& parent, const char* name, const char* caption, Vec2 topLeft, Vec2 size,
           float valueSize) {
    Image& chip = Rounded(parent, name, kChipColor);
    chip.SetRaycastTarget(false);
    Place(chip.Owner(), topLeft, size);
    Label(chip.Owner(), "Caption", caption, style::smallText.Sized(26), {0, 8}, {size.x, 30}, HAlign::Center);
    return Label(chip.Owner(), "Value", "", style::counterText.Sized(valueSize), {0, 38}, {size.x, size.y - 44},
                 HAlign::Center);
}

}  // namespace game
