/*
 * Builds the common popup frame and the texts and buttons that go on it. BuildPopupCard comes
 * first and returns the root, the card and the title; the Add functions then take the card, not
 * the root, because their offsets are measured from the card's edges. The caller adds its own
 * component to the root and points it at the returned widgets.
 */
#include "game/scene/PopupCard.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/interface/Style.h"
#include "game/scene/Art.h"

namespace game {

using namespace engine;

namespace {

// Must equal the corner size of the art::Panel() sprite. The strip over the title bar's lower
// corners is 140 - 100 = 40 high, just enough to cover them.
constexpr float kCornerRadius = 40;

}  // namespace

Image& Rounded(SceneObject& parent, const std::string& name, Color color) {
    Image& image = CreateImage(parent, name, color, art::Panel());
    image.SetType(ImageType::Sliced);  // its corners keep the sprite's radius of 40
    return image;
}

// The root fills the parent while the card keeps a fixed size in its middle. `height` includes the
// title bar, so content has 140 less to use.
PopupCard BuildPopupCard(SceneObject& parent, const std::string& name, float height,
                         const std::string& title) {
    PopupCard out;
    out.root = &CreateUiObject(parent, name);
    RectTransform::Of(*out.root).Stretch();

    Image& card = Rounded(*out.root, "Card", style::panelColor);
    RectTransform::Of(card.Owner()).Place({0.5f, 0.5f}, {kPopupCardWidth, height});
    auto& shadow = card.Owner().AddComponent<Shadow>();
    shadow.SetEffectColor(style::panelShadowColor);
    shadow.SetEffectDistance({0, -8});
    out.card = &card.Owner();

    Image& bar = Rounded(card.Owner(), "TitleBar", style::accentColor);
    RectTransform::Of(bar.Owner()).Place({0.5f, 1}, {kPopupCardWidth, kPopupTitleBarHeight}, {},
                                         {0.5f, 1});
    // Squares the bar's lower corners where it meets the card's body.
    Image& lower = CreateImage(bar.Owner(), "Lower", style::accentColor);
    // Stretched along the bar so both share their side edges to the pixel.
    RectTransform::Of(lower.Owner()).Stretch(0, 0, 0, kPopupTitleBarHeight - kCornerRadius);
    lower.SetRaycastTarget(false);

    Text& label = CreateText(bar.Owner(), "Title", title);
    style::Apply(label, style::titleText.Colored(Color::White()));
    label.SetAlignment(HAlign::Center, VAlign::Middle);
    label.SetRaycastTarget(false);
    RectTransform::Of(label.Owner()).Stretch(40, 0, 40, 0);
    out.title = &label;
    return out;
}

// Starts empty for the popup to fill. The width is 920 - 120 = 800, which leaves 60 on each side,
// and longer text wraps within it.
Text& AddCardText(SceneObject& card, const std::string& name, float top, float height) {
    Text& text = CreateText(card, name, "");
    style::Apply(text, style::bodyText);
    text.SetAlignment(HAlign::Center, VAlign::Middle);
    text.SetWrap(true);
    text.SetRaycastTarget(false);
    RectTransform::Of(text.Owner()).Place({0.5f, 1}, {kPopupCardWidth - 120, height}, {0, -top},
                                          {0.5f, 1});
    return text;
}

// Always 400 by 120; a caller that wants another size or position places the returned button
// again, as AddRemoveCancelButtons does.
Button& AddCardButton(SceneObject& card, const std::string& name, const std::string& label,
                      float bottom) {
    ButtonParts parts = CreateButton(card, name, label, style::accentColor);
    parts.face->SetSprite(art::Pill());
    parts.face->SetType(ImageType::Sliced);
    style::Apply(*parts.label, style::buttonText.Sized(44));
    SceneObject& object = parts.button->Owner();
    RectTransform::Of(object).Place({0.5f, 0}, {400, 120}, {0, bottom}, {0.5f, 0});
    auto& shadow = object.AddComponent<Shadow>();
    shadow.SetEffectColor(style::panelShadowColor);
    shadow.SetEffectDistance({0, -6});
    return *parts.button;
}

RemoveButtons AddRemoveCancelButtons(SceneObject& card) {
    Button& yes = AddCardButton(card, "ConfirmButton", "Remove", 60);
    yes.Owner().GetComponent<Image>()->SetColor(style::negativeColor);
    // Replaces the centred placement. At 380 wide and 210 off centre, this button spans 20 to 400
    // and the other -400 to -20: a gap of 40 between them and 60 to the card's sides.
    RectTransform::Of(yes.Owner()).Place({0.5f, 0}, {380, 120}, {210, 60}, {0.5f, 0});
    Button& no = AddCardButton(card, "CloseButton", "Cancel", 60);
    no.Owner().GetComponent<Image>()->SetColor(style::inactiveColor);
    // Depends on CreateButton naming its text child "Label"; a new name there would break this
    // lookup.
    no.Owner().Find("Label")->GetComponent<Text>()->SetColor(style::textColor);
    RectTransform::Of(no.Owner()).Place({0.5f, 0}, {380, 120}, {-210, 60}, {0.5f, 0});
    return {&yes, &no};
}

}  // namespace game
