/*
 * Builds the popup in which the player picks one of two principals and then continues.
 * BuildTeacherSelectionPopup makes the popup card, calls BuildCard once for each candidate and
 * adds the continue button. It then fills a TeacherSelectionPopup component on the popup's root
 * with the pieces and with active and inactive sprites for cards and button. Everything starts out
 * with the inactive sprites.
 */
#include "game/scene/TeacherSelectionTemplate.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/SpriteLoader.h"
#include "game/interface/Style.h"
#include "game/interface/panels/ChooseCharacter.h"
#include "game/interface/panels/TeacherSelectionPopup.h"
#include "game/scene/Art.h"
#include "game/scene/PopupCard.h"

namespace game {

using namespace engine;

namespace {

constexpr float kHeight = 1060;
// The cards are centred 380 / 2 + 20 = 210 either side of the middle, which leaves a gap of 40
// between them and spans 800 in all.
constexpr float kCardWidth = 380;
constexpr float kCardHeight = 560;
constexpr float kPortrait = 260;

// The pivot is at the top, so y is where the label's upper edge lies below the card's top edge, as
// a negative number.
Text& Label(SceneObject& parent, const char* name, const std::string& text, const style::TextStyle& look,
            float y, float height) {
    Text& label = CreateText(parent, name, text);
    style::Apply(label, look);
    label.SetAlignment(HAlign::Center, VAlign::Middle);
    label.SetRaycastTarget(false);
    RectTransform::Of(label.Owner()).Place({0.5f, 1}, {kCardWidth - 40, height}, {0, y}, {0.5f, 1});
    return label;
}

struct Card {
    ChooseCharacter* character = nullptr;
    Image* background = nullptr;
    Button* button = nullptr;
};

// A candidate's card: the whole card is the button that selects the candidate.
Card BuildCard(SceneObject& popupCard, const char* name, const char* caption, float x, SpriteRef background) {
    ButtonParts parts = CreateButton(popupCard, name, "", Color::White());
    // The card has its own captions, so the label that comes with the button is switched off.
    parts.label->Owner().SetActive(false);
    // Moves this call's own copy of the reference, so the caller can hand the same sprite to the
    // second card and to the popup.
    parts.face->SetSprite(std::move(background));
    parts.face->SetType(ImageType::Sliced);
    SceneObject& object = parts.button->Owner();
    RectTransform::Of(object).Place({0.5f, 1}, {kCardWidth, kCardHeight}, {x, -kPopupTitleBarHeight - 60},
                                    {0.5f, 1});

    // The disc is 16 wider than the portrait and lies behind it, so a rim of 8 shows all round.
    Image& ring = CreateImage(object, "Ring", style::accentColor, LoadSprite("art/ui/disc.svg"));
    ring.SetRaycastTarget(false);
    RectTransform::Of(ring.Owner()).Place({0.5f, 1}, {kPortrait + 16, kPortrait + 16}, {0, -32}, {0.5f, 1});
    Image& icon = CreateImage(ring.Owner(), "Icon", Color::White());
    icon.SetRaycastTarget(false);
    icon.SetPreserveAspect(true);
    RectTransform::Of(icon.Owner()).Place({0.5f, 0.5f}, {kPortrait, kPortrait});

    // The rows follow the portrait's size: caption from 330 to 390 below the card's top, age
    // caption from 400 to 440, age from 440 to 500. That leaves 60 free in a card of 560.
    Label(object, "Caption", caption, style::bodyText.Sized(44).Colored(style::textColor), -kPortrait - 70, 60);
    Label(object, "AgeCaption", "Age", style::smallText, -kPortrait - 140, 40);
    Text& age = Label(object, "AgeText", "", style::counterText, -kPortrait - 180, 60);

    auto& character = object.AddComponent<ChooseCharacter>();
    // The age text and the icon are still empty here; the component gets pointers to them so that
    // it can fill them in.
    character.ageText = &age;
    character.icon = &icon;
    return {&character, parts.face, parts.button};
}

}  // namespace

SceneObject* BuildTeacherSelectionPopup(SceneObject& parent) {
    PopupCard card = BuildPopupCard(parent, "TeacherSelectionPopup", kHeight, "Choose your principal");
    const SpriteRef inactiveCard = art::Sliced("art/ui/card_inactive.svg", 44);
    Card male = BuildCard(*card.card, "MaleTeacher", "Male", -(kCardWidth / 2 + 20), inactiveCard);
    Card female = BuildCard(*card.card, "FemaleTeacher", "Female", kCardWidth / 2 + 20, inactiveCard);

    const SpriteRef inactiveButton = art::Sliced("art/ui/button_inactive.svg", 30);
    Button& next = AddCardButton(*card.card, "ContinueButton", "Continue", 60);
    ColorBlock colors = next.Colors();
    colors.disabled = Color::White();  // the inactive sprite already says so
    next.SetColors(colors);
    auto* face = next.Owner().GetComponent<Image>();
    // White leaves the sprite's own colours unchanged, where the button's former tint would colour
    // them.
    face->SetColor(Color::White());
    face->SetSprite(inactiveButton);
    auto& outline = next.Owner().AddComponent<Outline>();
    outline.SetEffectColor(style::pressedColor);
    outline.SetEffectDistance({4, -4});

    auto& popup = card.root->AddComponent<TeacherSelectionPopup>();
    popup.popupType = PopupType::teacherSelectionPopup;
    popup.maleTeacher = male.character;
    popup.femaleTeacher = female.character;
    popup.maleBgImage = male.background;
    popup.femaleBgImage = female.background;
    popup.maleTeachersButton = male.button;
    popup.femaleTeachersButton = female.button;
    popup.continueBtn = &next;
    popup.continueBtnOutLine = &outline;
    popup.continueBtnSprite = face;
    // Each active sprite is sliced with the same value as its inactive partner, 30 for the button
    // and 44 for the cards, so a swap keeps the corners in proportion.
    popup.btnActiveSprite = art::Sliced("art/ui/button_active.svg", 30);
    popup.btnInActiveSprite = inactiveButton;
    popup.activeBg = art::Sliced("art/ui/card_active.svg", 44);
    popup.inActiveBg = inactiveCard;
    return card.root;
}

}  // namespace game
