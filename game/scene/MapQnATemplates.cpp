/*
 * Builds the question and outcome popups of the campus map and the strip for one answer. The card,
 * hide button, header and outcome rows come from the school's life-event templates, so a change
 * there shows here too. Local to the map are the answer strip and a stack that leaves its
 * children's heights alone.
 */
#include "game/scene/MapQnATemplates.h"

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
#include "game/campus/MapAnswerHolder.h"
#include "game/campus/MapQnAPopup.h"
#include "game/campus/MapQnARewards.h"
#include "game/interface/Style.h"
#include "game/scene/Art.h"
#include "game/scene/LifeEventTemplates.h"
#include "game/scene/PanelParts.h"
#include "game/scene/PopupCard.h"
#include "game/scene/PopupParts.h"

namespace game {

using namespace engine;

namespace {

constexpr float kInner = kPopupCardWidth - 80;  // what the card holds inside its margins
constexpr float kPortrait = 200;
constexpr float kQuestionHeight = 230;
constexpr float kStripHeight = 130;
constexpr float kStripSpacing = 20;
constexpr float kDescriptionHeight = 200;

// Anchor and pivot are both at the top centre and y grows upwards, so a distance down from the top
// is negated.
void PlaceTop(SceneObject& o, float top, Vec2 size) {
    RectTransform::Of(o).Place({0.5f, 1}, size, {0, -top}, {0.5f, 1});
}

VerticalLayoutGroup& Stack(SceneObject& card, const char* name, float top, float spacing) {
    SceneObject& holder = CreateUiObject(card, name);
    PlaceTop(holder, top, {kInner, 0});
    auto& stack = holder.AddComponent<VerticalLayoutGroup>();
    stack.SetSpacing(spacing);
    stack.SetControlChildWidth(true);
    // Because heights are not controlled here, whatever goes into the stack needs the right height
    // in its own rect.
    stack.SetControlChildHeight(false);
    return stack;
}

}  // namespace

SceneObject* BuildMapAnswerStrip(SceneObject& parent) {
    // The local variable hides the namespace of the same name, yet parts::kStripFace still
    // resolves, since a lookup before :: ignores variables.
    ButtonParts parts = CreateButton(parent, "MapAnswerHolder", "", parts::kStripFace);
    parts.face->SetSprite(art::Panel());
    parts.face->SetType(ImageType::Sliced);
    SceneObject& strip = parts.button->Owner();
    // The height given here is the one that counts in the stack; no LayoutElement is needed for
    // it.
    RectTransform::Of(strip).SetSizeDelta({kInner, kStripHeight});
    auto& shadow = strip.AddComponent<Shadow>();
    shadow.SetEffectColor(style::panelShadowColor);
    shadow.SetEffectDistance({0, -4});
    style::Apply(*parts.label, style::bodyText.Sized(36));
    parts.label->SetWrap(true);
    parts.label->SetAlignment(HAlign::Center, VAlign::Middle);
    RectTransform::Of(parts.label->Owner()).Stretch(30, 0, 30, 0);
    auto& holder = strip.AddComponent<MapAnswerHolder>();
    holder.messageText = parts.label;
    holder.onClockBtn = parts.button;
    return &strip;
}

SceneObject* BuildMapQnAPopup(SceneObject& parent) {
    PopupCard card = CardWithHide(parent, "MapQnAPopup", 1300, "", AttachCardPopup<MapQnAPopup>);
    auto& popup = *card.root->GetComponent<MapQnAPopup>();
    float boxBottom = 0;
    popup.QuestionText = &CardHeader(popup, card, kPortrait, kQuestionHeight, "Question", style::bodyText.Sized(38),
                                     boxBottom);
    // A portrait of 200 and a box of 230 end the box 570 below the title bar, so the strips start
    // at 610.
    const float stripsTop = boxBottom + 40;
    popup.messageStripHolder = &Stack(*card.card, "MessageStripHolder", stripsTop, kStripSpacing);
    popup.evenMsgTemplate = BuildMapAnswerStrip;
    popup.card = card.card;
    // What the card needs besides the strips themselves; three strips add 3 x 130 + 2 x 20 = 430
    // between these two heights.
    popup.cardHeightAboveStrips = stripsTop;
    popup.cardMarginBelowStrips = 50;
    return card.root;
}

SceneObject* BuildMapQnARewards(SceneObject& parent) {
    constexpr float kBelowRows = 200;  // room for OK
    PopupCard card = CardWithHide(parent, "MapQnARewards", 1200, "", AttachCardPopup<MapQnARewards>);
    auto& popup = *card.root->GetComponent<MapQnARewards>();
    float boxBottom = 0;
    popup.ansDiscriptionText = &CardHeader(popup, card, kPortrait, kDescriptionHeight, "Description",
                                           style::bodyText.Sized(38), boxBottom);
    // With a box of 200 the rows start 36 + 200 + 24 + 80 + 200 + 20 = 560 below the title bar.
    const float rowsTop = boxBottom + 20;
    popup.container = &Stack(*card.card, "Container", rowsTop, 12).Owner();
    // The school's outcome rows.
    popup.resultPatch1 = BuildChangeRow;
    // Both row builders set a height in their rect, which is what lets them stand in this stack.
    popup.resultPatch2 = BuildRateRow;
    LoadOutcomeIcons(popup);
    popup.okButton = &AddCardButton(*card.card, "OkButton", "OK", 50);
    popup.card = card.card;
    popup.cardHeightAboveRows = rowsTop;
    popup.cardMarginBelowRows = kBelowRows;
    return card.root;
}

// The entry goes by the strip's object name, not by the evenMsgTemplate field that holds it, which
// the school's table already uses for its own answer strip.
std::vector<SceneTemplate> MapQnAPartTemplates() {
    return {{"MapAnswerHolder", BuildMapAnswerStrip}};
}

}  // namespace game
