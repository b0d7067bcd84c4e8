#include "game/scene/PopupCard.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/scene/Art.h"

namespace game {

using namespace engine;

namespace {

constexpr Color kShadow = Color::FromRgb(0x000000, float(0x22) / 255.f);
constexpr float kCornerRadius = 40;

Image& Rounded(SceneObject& parent, const std::string& name, Color color) {
    Image& image = CreateImage(parent, name, color, art::Panel());
    image.SetType(ImageType::Sliced);  // its corners keep the sprite's radius of 40
    return image;
}

}  // namespace

PopupCard BuildPopupCard(SceneObject& parent, const std::string& name, float height,
                         const std::string& title) {
    PopupCard out;
    out.root = &CreateUiObject(parent, name);
    RectTransform::Of(*out.root).Stretch();

    Image& card = Rounded(*out.root, "Card", Color::White());
    RectTransform::Of(card.Owner()).Place({0.5f, 0.5f}, {kPopupCardWidth, height});
    auto& shadow = card.Owner().AddComponent<Shadow>();
    shadow.SetEffectColor(kShadow);
    shadow.SetEffectDistance({0, -8});
    out.card = &card.Owner();

    Image& bar = Rounded(card.Owner(), "TitleBar", art::kAccent);
    RectTransform::Of(bar.Owner()).Place({0.5f, 1}, {kPopupCardWidth, kPopupTitleBarHeight}, {},
                                         {0.5f, 1});
    // Squares the bar's lower corners where it meets the card's body.
    Image& lower = CreateImage(bar.Owner(), "Lower", art::kAccent);
    RectTransform::Of(lower.Owner()).Place({0.5f, 0}, {kPopupCardWidth, kCornerRadius}, {},
                                           {0.5f, 0});
    lower.SetRaycastTarget(false);

    Text& label = CreateText(bar.Owner(), "Title", title, 56);
    label.SetWeight(FontWeight::Black);
    label.SetColor(Color::White());
    label.SetAlignment(HAlign::Center, VAlign::Middle);
    label.SetRaycastTarget(false);
    RectTransform::Of(label.Owner()).Stretch(40, 0, 40, 0);
    out.title = &label;
    return out;
}

Text& AddCardText(SceneObject& card, const std::string& name, float top, float height) {
    Text& text = CreateText(card, name, "", 40);
    text.SetColor(art::kText);
    text.SetAlignment(HAlign::Center, VAlign::Middle);
    text.SetWrap(true);
    text.SetRaycastTarget(false);
    RectTransform::Of(text.Owner()).Place({0.5f, 1}, {kPopupCardWidth - 120, height}, {0, -top},
                                          {0.5f, 1});
    return text;
}

Button& AddCardButton(SceneObject& card, const std::string& name, const std::string& label,
                      float bottom) {
    Button& button = CreateButton(card, name, label, art::kAccent);
    auto* image = button.Owner().GetComponent<Image>();
    image->SetSprite(art::Pill());
    image->SetType(ImageType::Sliced);
    button.Owner().Find("Label")->GetComponent<Text>()->SetFontSize(44);
    RectTransform::Of(button.Owner()).Place({0.5f, 0}, {400, 120}, {0, bottom}, {0.5f, 0});
    auto& shadow = button.Owner().AddComponent<Shadow>();
    shadow.SetEffectColor(kShadow);
    shadow.SetEffectDistance({0, -6});
    return button;
}

}  // namespace game
