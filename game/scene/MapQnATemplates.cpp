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
#include "game/calendar/HoldToHide.h"
#include "game/scene/PanelParts.h"
#include "game/scene/PopupCard.h"

namespace game {

using namespace engine;

namespace {

constexpr float kInner = kPopupCardWidth - 80;  // what the card holds inside its margins
constexpr float kPortrait = 200;
constexpr float kNameHeight = 60;
constexpr float kQuestionHeight = 230;
constexpr float kStripHeight = 130;
constexpr float kStripSpacing = 20;
constexpr float kDescriptionHeight = 200;

constexpr Color kSoftGrey = Color::FromRgb(0xF1F4F8);
constexpr Color kStripFace = Color::FromRgb(0xEEF4FE);

void PlaceTop(SceneObject& o, float top, Vec2 size) {
    RectTransform::Of(o).Place({0.5f, 1}, size, {0, -top}, {0.5f, 1});
}

Text& CentredLabel(SceneObject& parent, const char* name, const style::TextStyle& look, float top, Vec2 size) {
    Text& t = CreateText(parent, name, "");
    style::Apply(t, look);
    t.SetAlignment(HAlign::Center, VAlign::Middle);
    t.SetWrap(true);
    t.SetRaycastTarget(false);
    PlaceTop(t.Owner(), top, size);
    return t;
}

// The round portrait in a white ring, centred under the title bar.
Image& Portrait(SceneObject& card, float top) {
    Image& ring = CreateImage(card, "Ring", Color::White(), LoadSprite("art/ui/disc.svg"));
    ring.SetRaycastTarget(false);
    PlaceTop(ring.Owner(), top, {kPortrait, kPortrait});
    SoftShadow(ring.Owner(), 6);
    Image& portrait = CreateImage(ring.Owner(), "Portrait", Color::White());
    portrait.SetPreserveAspect(true);
    portrait.SetRaycastTarget(false);
    RectTransform::Of(portrait.Owner()).Stretch(12, 12, 12, 12);
    return portrait;
}

// The eye in the title bar's left corner: the card goes transparent while it is held.
SceneObject& HideButton(SceneObject& card, TeacherCardPopup& popup) {
    Image& eye = CreateImage(card, "HideButton", Color::White(), LoadSprite("art/ui/eye.svg"));
    eye.SetPreserveAspect(true);
    RectTransform::Of(eye.Owner()).Place({0, 1}, {90, 90}, {30, -25}, {0, 1});
    eye.Owner().AddComponent<HoldToHide>().popup = &popup;
    popup.hideButton = &eye.Owner();
    return eye.Owner();
}

VerticalLayoutGroup& Stack(SceneObject& card, const char* name, float top, float spacing) {
    SceneObject& holder = CreateUiObject(card, name);
    PlaceTop(holder, top, {kInner, 0});
    auto& stack = holder.AddComponent<VerticalLayoutGroup>();
    stack.SetSpacing(spacing);
    stack.SetControlChildWidth(true);
    stack.SetControlChildHeight(false);
    return stack;
}

}  // namespace

SceneObject* BuildMapAnswerStrip(SceneObject& parent) {
    ButtonParts parts = CreateButton(parent, "MapAnswerHolder", "", kStripFace);
    parts.face->SetSprite(art::Panel());
    parts.face->SetType(ImageType::Sliced);
    SceneObject& strip = parts.button->Owner();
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
    constexpr float kPortraitTop = kPopupTitleBarHeight + 30;
    constexpr float kNameTop = kPortraitTop + kPortrait + 10;
    constexpr float kQuestionTop = kNameTop + kNameHeight + 20;
    constexpr float kStripsTop = kQuestionTop + kQuestionHeight + 30;
    PopupCard card = BuildPopupCard(parent, "MapQnAPopup", kStripsTop + 3 * kStripHeight + 160, "");
    auto& popup = card.root->AddComponent<MapQnAPopup>();
    popup.canvasGroup = &card.root->AddComponent<CanvasGroup>();
    popup.titleText = card.title;
    HideButton(*card.card, popup);
    popup.teacherIcon = &Portrait(*card.card, kPortraitTop);
    popup.playerName = &CentredLabel(*card.card, "PlayerName", style::bodyText.Colored(style::secondaryColor), kNameTop,
                                     {kInner, kNameHeight});
    Image& box = Rounded(*card.card, "QuestionBox", kSoftGrey);
    box.SetRaycastTarget(false);
    PlaceTop(box.Owner(), kQuestionTop, {kInner, kQuestionHeight});
    popup.QuestionText = &CentredLabel(box.Owner(), "Question", style::bodyText.Sized(38), 0,
                                       {kInner - 60, kQuestionHeight});
    popup.messageStripHolder = &Stack(*card.card, "MessageStripHolder", kStripsTop, kStripSpacing);
    popup.evenMsgTemplate = BuildMapAnswerStrip;
    popup.card = card.card;
    popup.cardHeightAboveStrips = kStripsTop;
    popup.cardMarginBelowStrips = 50;
    return card.root;
}

SceneObject* BuildMapQnARewards(SceneObject& parent) {
    constexpr float kPortraitTop = kPopupTitleBarHeight + 30;
    constexpr float kNameTop = kPortraitTop + kPortrait + 10;
    constexpr float kDescriptionTop = kNameTop + kNameHeight + 20;
    constexpr float kRowsTop = kDescriptionTop + kDescriptionHeight + 20;
    constexpr float kBelowRows = 200;  // room for OK
    PopupCard card = BuildPopupCard(parent, "MapQnARewards", kRowsTop + kBelowRows, "");
    auto& popup = card.root->AddComponent<MapQnARewards>();
    popup.canvasGroup = &card.root->AddComponent<CanvasGroup>();
    popup.titleText = card.title;
    HideButton(*card.card, popup);
    popup.teacherIcon = &Portrait(*card.card, kPortraitTop);
    popup.playerName = &CentredLabel(*card.card, "PlayerName", style::bodyText.Colored(style::secondaryColor), kNameTop,
                                     {kInner, kNameHeight});
    popup.ansDiscriptionText = &CentredLabel(*card.card, "Description", style::bodyText.Sized(38), kDescriptionTop,
                                             {kInner, kDescriptionHeight});
    popup.container = &Stack(*card.card, "Container", kRowsTop, 12).Owner();
    // The school's outcome rows.
    popup.resultPatch1 = BuildChangeRow;
    popup.resultPatch2 = BuildRateRow;
    LoadOutcomeIcons(popup);
    popup.okButton = &AddCardButton(*card.card, "OkButton", "OK", 50);
    popup.card = card.card;
    popup.cardHeightAboveRows = kRowsTop;
    popup.cardMarginBelowRows = kBelowRows;
    return card.root;
}

std::vector<SceneTemplate> MapQnAPartTemplates() {
    return {{"MapAnswerHolder", BuildMapAnswerStrip}};
}

}  // namespace game
