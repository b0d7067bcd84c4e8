/*
 * Builds the popups of the teachers' life events and the strips and rows that go inside them.
 * CardWithHide makes the card, attaches the popup component and wires the hide button; CardHeader
 * then adds the portrait, name and boxed text and reports where the box ends, so the next part can
 * be placed below it. The life-event and outcome popups receive an empty stack, the builders of
 * its strips or rows as functions, and the card's heights above and below the stack.
 */
#include "game/scene/LifeEventTemplates.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/SpriteLoader.h"
#include "game/calendar/EventMsgHolder.h"
#include "game/calendar/HoldToHide.h"
#include "game/calendar/ResultHolder.h"
#include "game/calendar/TeacherHire.h"
#include "game/calendar/TeacherLifeEventPopup.h"
#include "game/calendar/TeacherQnARewardPopup.h"
#include "game/calendar/TeacherRetirePopup.h"
#include "game/interface/Style.h"
#include "game/scene/Art.h"
#include "game/scene/PopupCard.h"
#include "game/scene/PopupParts.h"

namespace game {

using namespace engine;
using parts::Label;

namespace {

constexpr float kInner = 840;  // strips, rows and boxes, centred on the 920 card
constexpr float kSide = (kPopupCardWidth - kInner) / 2;
constexpr float kTop = kPopupTitleBarHeight;
constexpr float kStripHeight = 130;
constexpr float kCandidateHeight = 210;
constexpr float kRowHeight = 96;
constexpr float kSpacing = 18;

}  // namespace

// Links both ways: the HoldToHide component knows the popup it acts on, and the popup knows its
// button.
SceneObject& AddHideButton(SceneObject& card, TeacherCardPopup& popup) {
    SceneObject& hide = parts::TitleBarIcon(card, "HideButton", "art/ui/eye.svg", true);
    hide.AddComponent<HoldToHide>().popup = &popup;
    popup.hideButton = &hide;
    return hide;
}

// The popup's type comes in through attach, so this function works on the TeacherCardPopup base,
// and callers fetch their own type from the root afterwards.
PopupCard CardWithHide(SceneObject& parent, const char* name, float height, const char* title,
                       TeacherCardPopup& (*attach)(SceneObject&)) {
    PopupCard card = BuildPopupCard(parent, name, height, title);
    TeacherCardPopup& popup = attach(*card.root);
    popup.titleText = card.title;
    // Placed on the root, above the card, so that one alpha covers the card and its children.
    popup.canvasGroup = &card.root->AddComponent<CanvasGroup>();
    AddHideButton(*card.card, popup);
    // The title keeps clear of the button.
    RectTransform::Of(card.title->Owner()).Stretch(parts::kTitleBarIconRoom, 0, parts::kTitleBarIconRoom, 0);
    return card;
}

// Lays the parts out downwards from the title bar, deriving a part's top from the one above it. A
// portrait of 220 and a box of 280 put the name at kTop + 36 + 220 + 24 = kTop + 280, the box at
// kTop + 360 and bottom at kTop + 640.
Text& CardHeader(TeacherCardPopup& popup, PopupCard& card, float portrait, float boxHeight, const char* boxed,
                 const style::TextStyle& look, float& bottom) {
    const float nameTop = kTop + 36 + portrait + 24;
    popup.teacherIcon = &parts::Portrait(*card.card, kPopupCardWidth / 2, kTop + 36, portrait);
    popup.playerName = &Label(*card.card, "Name", style::bodyText.Sized(34).Colored(style::textColor), kSide, nameTop, kInner,
                              60, HAlign::Center);
    popup.playerName->SetWeight(FontWeight::Bold);
    parts::Box(*card.card, std::string(boxed) + "Box", parts::kSoftGrey, kSide, nameTop + 80, kInner, boxHeight);
    bottom = nameTop + 80 + boxHeight;
    // The text is inset in its box by 30 at the sides and 10 at top and bottom, which leaves it
    // 780 wide.
    return Label(*card.card, boxed, look, kSide + 30, nameTop + 90, kInner - 60, boxHeight - 20, HAlign::Center);
}

namespace {

// A vertical stack of strips or rows, `top` below the card's top, growing downwards.
VerticalLayoutGroup& Stack(SceneObject& card, const char* name, float top) {
    SceneObject& holder = CreateUiObject(card, name);
    // The height of 10 is a starting value; the fitter added below takes the height from the
    // children.
    parts::PlaceTopLeft(holder, kSide, top, kInner, 10);
    auto& layout = holder.AddComponent<VerticalLayoutGroup>();
    layout.SetSpacing(kSpacing);
    layout.SetControlChildWidth(true);
    // Since the stack sets the height of its children, a strip or row has to state its height
    // through a LayoutElement; its rect size alone would not hold.
    layout.SetControlChildHeight(true);
    layout.SetChildAlignment(ChildAlignment::UpperCenter);
    holder.AddComponent<ContentSizeFitter>();
    return layout;
}

// A strip's rounded face that lifts a little while pressed; returns its button.
Button& StripFace(SceneObject& root, float height, Color face) {
    root.AddComponent<LayoutElement>().SetPreferredHeight(height);
    auto& image = root.AddComponent<Image>();
    image.SetSprite(art::Panel());
    image.SetType(ImageType::Sliced);
    image.SetColor(face);
    auto& shadow = root.AddComponent<Shadow>();
    shadow.SetEffectColor(style::panelShadowColor);
    shadow.SetEffectDistance({0, -5});
    auto& button = root.AddComponent<Button>();
    button.SetTargetGraphic(&image);
    // Sets the pressed tint alone; the other states keep ColorBlock's defaults.
    ColorBlock colors;
    colors.pressed = Color::FromRgb(0xDCE7FB);
    button.SetColors(colors);
    return button;
}

}  // namespace

SceneObject* BuildAnswerStrip(SceneObject& parent) {
    SceneObject& root = CreateUiObject(parent, "AnswerStrip");
    RectTransform::Of(root).Place({0.5f, 1}, {kInner, kStripHeight});
    auto& strip = root.AddComponent<EventMsgHolder>();
    strip.onClockBtn = &StripFace(root, kStripHeight, parts::kStripFace);
    Text& text = CreateText(root, "Message", "");
    style::Apply(text, style::bodyText.Sized(34));
    text.SetAlignment(HAlign::Center, VAlign::Middle);
    text.SetWrap(true);
    // Leaves pointer hits to the face behind the text, which carries the button.
    text.SetRaycastTarget(false);
    RectTransform::Of(text.Owner()).Stretch(30, 8, 30, 8);
    strip.messageText = &text;
    strip.redColor = style::negativeColor;
    strip.greenColor = style::positiveColor;
    return &root;
}

// Laid out on a strip of 840 x 210. The portrait, centred at 100, runs from 25 to 175, the texts
// start at 200, and the stats line ends at 560 + 70 = 630. The Hire button is 180 wide and 30 from
// the right edge, so it starts at that same 630, and a wider stats line would run into it.
SceneObject* BuildCandidateStrip(SceneObject& parent) {
    SceneObject& root = CreateUiObject(parent, "CandidateStrip");
    RectTransform::Of(root).Place({0.5f, 1}, {kInner, kCandidateHeight});
    root.AddComponent<LayoutElement>().SetPreferredHeight(kCandidateHeight);
    auto& face = root.AddComponent<Image>();
    face.SetSprite(art::Panel());
    face.SetType(ImageType::Sliced);
    face.SetColor(Color::FromRgb(0xF6F8FB));
    auto& shadow = root.AddComponent<Shadow>();
    shadow.SetEffectColor(style::panelShadowColor);
    shadow.SetEffectDistance({0, -5});
    auto& strip = root.AddComponent<TeacherHire>();

    strip.profileIcon = &parts::Portrait(root, 100, 30, 150);
    strip.nameText = &Label(root, "Name", style::bodyText.Sized(38).Colored(style::textColor), 200, 18, 400, 56);
    strip.nameText->SetWeight(FontWeight::Bold);
    strip.iqText = &Label(root, "IQ", style::bodyText.Sized(32), 200, 82, 150, 50);
    const auto caption = style::smallText.Sized(28);
    Label(root, "PersonaCaption", caption, 350, 82, 110, 50).SetText("Rep.");
    strip.personaText = &Label(root, "Persona", style::bodyText.Sized(32), 420, 82, 70, 50);
    Label(root, "SkillCaption", caption, 490, 82, 70, 50).SetText("Skill");
    strip.skillText = &Label(root, "Skill", style::bodyText.Sized(32), 560, 82, 70, 50);
    strip.incomeText = &Label(root, "Salary", style::bodyText.Sized(32).Colored(style::negativeColor), 200, 140, 400, 50);
    strip.incomeText->SetWeight(FontWeight::Bold);
    strip.negativeColor = style::negativeColor;

    ButtonParts hire = CreateButton(root, "HireButton", "Hire", style::positiveColor);
    hire.face->SetSprite(art::Pill());
    hire.face->SetType(ImageType::Sliced);
    style::Apply(*hire.label, style::buttonText.Sized(40));
    RectTransform::Of(hire.button->Owner()).Place({1, 0.5f}, {180, 96}, {-30, 0}, {1, 0.5f});
    auto& hireShadow = hire.button->Owner().AddComponent<Shadow>();
    hireShadow.SetEffectColor(style::panelShadowColor);
    hireShadow.SetEffectDistance({0, -5});
    strip.button = hire.button;
    return &root;
}

SceneObject* BuildLifeEventPopup(SceneObject& parent) {
    PopupCard card = CardWithHide(parent, "TeacherLifeEventPopup", 1300, "", AttachCardPopup<TeacherLifeEventPopup>);
    // CardWithHide returns the card and not the component, so the popup is fetched by type; it is
    // there because attach has just added it.
    auto& popup = *card.root->GetComponent<TeacherLifeEventPopup>();
    popup.popupType = PopupType::teacherLifeEventPopup;
    float boxBottom = 0;
    // Fills boxBottom, so it has to run before the top of the strips is worked out.
    popup.QuestionText = &CardHeader(popup, card, 220, 280, "Question", style::bodyText.Sized(36), boxBottom);
    // A hire question's inset of -25 stays clear of the question.
    const float stripsTop = boxBottom + 50;
    // With these sizes the box ends at kTop + 640 and the strips start at kTop + 690; moved up by
    // 25, they would still leave a gap of 25.
    popup.messageStripHolder = &Stack(*card.card, "Strips", stripsTop);
    popup.evenMsgTemplate = BuildAnswerStrip;
    popup.hireTeacherTemplate = BuildCandidateStrip;
    popup.card = card.card;
    // The fixed parts of the card's height, above and below a stack whose own height varies: three
    // answer strips take 3 x 130 + 2 x 18 = 426, three candidates 3 x 210 + 2 x 18 = 666.
    popup.cardHeightAboveStrips = stripsTop;
    popup.cardMarginBelowStrips = 50;
    return card.root;
}

namespace {

// A row of the outcome: a soft grey band with the icon at its left.
ResultHolder& Row(SceneObject& parent, const char* name) {
    SceneObject& root = CreateUiObject(parent, name);
    // The height is given twice, here and in the LayoutElement. The stack in this popup set reads
    // the LayoutElement, while the map's outcome popup uses the same rows in a stack that leaves
    // heights alone and so relies on the rect.
    RectTransform::Of(root).Place({0.5f, 1}, {kInner, kRowHeight});
    root.AddComponent<LayoutElement>().SetPreferredHeight(kRowHeight);
    auto& back = root.AddComponent<Image>();
    back.SetSprite(art::Panel());
    back.SetType(ImageType::Sliced);
    back.SetColor(parts::kSoftGrey);
    back.SetRaycastTarget(false);
    auto& row = root.AddComponent<ResultHolder>();
    row.resultIcon = &CreateImage(root, "Icon");
    row.resultIcon->SetPreserveAspect(true);
    row.resultIcon->SetRaycastTarget(false);
    // (96 - 72) / 2 = 12 centres the icon vertically; it ends at 22 + 72 = 94, ahead of the texts
    // that start at 112.
    parts::PlaceTopLeft(row.resultIcon->Owner(), 22, (kRowHeight - 72) / 2, 72, 72);
    return row;
}

}  // namespace

SceneObject* BuildChangeRow(SceneObject& parent) {
    ResultHolder& row = Row(parent, "ChangeRow");
    row.impactedValueText = &Label(row.Owner(), "Change", style::bodyText.Sized(34), 112, 8, 300, 80);
    row.impactedValueText->SetWeight(FontWeight::Bold);
    row.valueText = &Label(row.Owner(), "Value", style::bodyText.Sized(32), 400, 8, 420, 80, HAlign::Right);
    return &row.Owner();
}

// Wires valueText alone, so impactedValueText keeps ResultHolder's initial value; code that fills
// rows has to know which kind it holds.
SceneObject* BuildRateRow(SceneObject& parent) {
    ResultHolder& row = Row(parent, "RateRow");
    row.valueText = &Label(row.Owner(), "Value", style::bodyText.Sized(36), 112, 8, 700, 80, HAlign::Center);
    row.valueText->SetWeight(FontWeight::Bold);
    return &row.Owner();
}

SceneObject* BuildRewardPopup(SceneObject& parent) {
    PopupCard card = CardWithHide(parent, "TeacherQnARewardPopup", 1200, "", AttachCardPopup<TeacherQnARewardPopup>);
    auto& popup = *card.root->GetComponent<TeacherQnARewardPopup>();
    popup.popupType = PopupType::teacherQnARewardPopup;
    float boxBottom = 0;
    // A portrait of 180 and a box of 250 end the box at kTop + 570, so the next-step line and the
    // rows both start at kTop + 590.
    popup.ansDiscriptionText = &CardHeader(popup, card, 180, 250, "Result", style::bodyText.Sized(36), boxBottom);
    popup.nextQnAText = &Label(*card.card, "NextStep", style::bodyText.Sized(34).Colored(style::accentColor), kSide,
                               boxBottom + 20, kInner, 60, HAlign::Center);
    popup.nextQnAText->SetText("The conversation goes on...");
    // The rows take the place of the next-step line, which shows only when there are none.
    const float rowsTop = boxBottom + 20;
    popup.container = &Stack(*card.card, "Rows", rowsTop).Owner();
    popup.resultPatch1 = BuildChangeRow;
    popup.resultPatch2 = BuildRateRow;
    LoadOutcomeIcons(popup);
    popup.okButton = &AddCardButton(*card.card, "OkButton", "OK", 50);
    popup.card = card.card;
    popup.cardHeightAboveRows = rowsTop;
    popup.cardMarginBelowRows = 200;
    return card.root;
}

// There is no stack here, so the popup gets neither a card reference nor heights around one. A
// portrait of 240 and a box of 220 end the box at kTop + 600, and the button has the rest of the
// card.
SceneObject* BuildRetirePopup(SceneObject& parent) {
    PopupCard card = CardWithHide(parent, "TeacherRetirePopup", 1000, "Retire", AttachCardPopup<TeacherRetirePopup>);
    auto& popup = *card.root->GetComponent<TeacherRetirePopup>();
    popup.popupType = PopupType::TeacherRetirePopup;
    float boxBottom = 0;
    popup.QuestionText = &CardHeader(popup, card, 240, 220, "Notice", style::bodyText, boxBottom);
    popup.continueButton = &AddCardButton(*card.card, "ContinueButton", "Continue", 60);
    return card.root;
}

// Lists by name the same builders that the popups take directly. The names are plain strings that
// the compiler cannot check against the fields, so renaming a field means changing its entry too.
std::vector<SceneTemplate> LifeEventPartTemplates() {
    return {{"evenMsgTemplate", BuildAnswerStrip},
            {"hireTeacherTemplate", BuildCandidateStrip},
            {"resultPatch1", BuildChangeRow},
            {"resultPatch2", BuildRateRow}};
}

}  // namespace game
