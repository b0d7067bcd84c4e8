/*
 * Builds the campus popups and the rows they show, and lists them in two tables, one by popup type
 * and one by name. Each popup function makes a card, puts its popup component on the card's root,
 * and stores in it the texts, buttons and sprites it will drive. Rows that appear while a popup is
 * open are passed as builder functions, not as ready objects, so the popup can call them for its
 * own container. The root object is what each function returns.
 */
#include "game/scene/CampusPopups.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/SpriteLoader.h"
#include "game/campus/BuilderHirePopup.h"
#include "game/campus/MapBuildingUpgradePatch.h"
#include "game/campus/MapTeacherSelectionPopup.h"
#include "game/campus/RemoveTeacherPopup.h"
#include "game/campus/TeacherSelectOnMapPopup.h"
#include "game/interface/PopupActions.h"
#include "game/interface/Style.h"
#include "game/scene/Art.h"
#include "game/scene/LifeEventTemplates.h"
#include "game/scene/PanelParts.h"
#include "game/scene/PopupCard.h"
#include "game/scene/PopupControls.h"
#include "game/scene/SectionArea.h"
#include "game/sections/TeacherSelection.h"

namespace game {

using namespace engine;

namespace {

// The strip and slot heights are used twice, as the box's size and as the height asked of the
// layout. The builder popup also works out its card height from the strip's.
constexpr float kStripWidth = 840;
constexpr float kStripHeight = 230;
constexpr float kSlotHeight = 260;

// A caption over a value, without the chip's box (for rows on grey).
Text& Stat(SceneObject& parent, const char* caption, Vec2 topLeft, float width = 110) {
    // The caption is also the object's name, so two stats with the same caption under one parent
    // could not be told apart by name.
    SceneObject& o = CreateUiObject(parent, caption);
    Place(o, topLeft, {width, 70});
    Label(o, "Caption", caption, style::smallText.Sized(24), {0, 0}, {width, 28});
    // Only the value's text is returned, as the caption never changes. Heights 28 and 42 fill the
    // 70 of the box.
    return Label(o, "Value", "", style::counterText.Sized(36), {0, 28}, {width, 42});
}

// One candidate builder. The component sits on the strip's root, so whoever calls this can get it
// from the returned object.
SceneObject* BuildBuilderStrip(SceneObject& parent) {
    Image& strip = Rounded(parent, "BuilderHire", kChipColor);
    RectTransform::Of(strip.Owner()).SetSizeDelta({kStripWidth, kStripHeight});
    // A layout group goes by the preferred height and the size delta sets the box itself; keep the
    // two the same.
    strip.Owner().AddComponent<LayoutElement>().SetPreferredHeight(kStripHeight);
    auto& hire = strip.Owner().AddComponent<BuilderHire>();
    PortraitParts portrait = Portrait(strip.Owner(), {20, 35}, 160, style::brownColor);
    // Hides the whole age badge, two levels above its text, and so depends on how Portrait nests
    // its parts.
    portrait.age->Owner().Parent()->Parent()->SetActive(false);
    hire.profileIcon = portrait.portrait;
    hire.nameText = &Label(strip.Owner(), "Name", "", style::bodyText, {200, 18}, {380, 54});
    hire.nameText->SetWeight(FontWeight::Bold);
    hire.iqText = &Stat(strip.Owner(), "IQ", {200, 80});
    hire.personaText = &Stat(strip.Owner(), "Persona", {320, 80});
    hire.skillText = &Stat(strip.Owner(), "Skill", {440, 80});
    Image& clock = Rounded(strip.Owner(), "BuildTime", Color::White());
    Place(clock.Owner(), {200, 160}, {360, 54});
    Icon(clock.Owner(), "Hourglass", "art/ui/hourglass.svg", style::accentColor, {12, 7}, {40, 40});
    hire.buildTimerText = &Label(clock.Owner(), "Timer", "", style::counterText.Sized(32).Colored(style::accentColor),
                                 {60, 0}, {290, 54});
    Button& button = PillButton(strip.Owner(), "HireButton", "", style::positiveColor, {230, 110});
    RectTransform::Of(button.Owner()).Place({1, 0.5f}, {230, 110}, {-24, 0}, {1, 0.5f});
    // The price goes into the button's own label, found by the name "Label" that PillButton gives
    // it. "Hire" is only the text until then, and the caption above reads "Hire for".
    hire.incomeText = button.Owner().Find("Label")->GetComponent<Text>();
    hire.incomeText->SetText("Hire");
    // Lines up with the button: its left edge is 840 - 24 - 230 = 586, which is also kStripWidth -
    // 254, and both are 230 wide.
    Label(strip.Owner(), "HireCaption", "Hire for", style::smallText.Sized(26), {kStripWidth - 254, 30}, {230, 30},
          HAlign::Center);
    hire.button = &button;
    return &strip.Owner();
}

// One post for a head. Two full-size layers share the face, the head's details and the invitation
// to appoint one, and the component holds both so it can switch between them.
SceneObject* BuildHeadSlot(SceneObject& parent) {
    Image& slotFace = Rounded(parent, "HeadSlot", kChipColor);
    RectTransform::Of(slotFace.Owner()).SetSizeDelta({kStripWidth, kSlotHeight});
    slotFace.Owner().AddComponent<LayoutElement>().SetPreferredHeight(kSlotHeight);
    auto& slot = slotFace.Owner().AddComponent<MapBuildingUpgradePatch>();

    SceneObject& detail = CreateUiObject(slotFace.Owner(), "TeacherDetailPanel");
    RectTransform::Of(detail).Stretch();
    slot.teacherDetailPanel = &detail;
    PortraitParts portrait = Portrait(detail, {24, 40}, 180, style::accentColor);
    slot.teacherIcon = portrait.portrait;
    slot.teacherAgeText = portrait.age;
    slot.teacherNameText = &Label(detail, "Name", "", style::bodyText, {230, 16}, {400, 52});
    slot.teacherNameText->SetWeight(FontWeight::Bold);
    slot.jobTitleText = &Label(detail, "JobTitle", "", style::smallText, {230, 66}, {400, 40});
    slot.teacherIQText = &Stat(detail, "IQ", {230, 112}, 100);
    slot.teacherPersonaText = &Stat(detail, "Persona", {340, 112}, 110);
    slot.teacherSkillText = &Stat(detail, "Skill", {460, 112}, 100);
    // The second row of stats starts at 184, just under the first, which ends at 112 + 70 = 182,
    // and ends at 254 inside the slot's 260.
    slot.teacherPrestigeText = &Stat(detail, "Prestige", {230, 184}, 160);
    slot.teacherEnrollText = &Stat(detail, "Enrollment", {400, 184}, 160);
    Button& remove = PillButton(detail, "RemoveButton", "Remove", style::negativeColor, {200, 96});
    RectTransform::Of(remove.Owner()).Place({1, 0.5f}, {200, 96}, {-24, 0}, {1, 0.5f});
    slot.removeButton = &remove;

    SceneObject& add = CreateUiObject(slotFace.Owner(), "AddPanel");
    RectTransform::Of(add).Stretch();
    slot.addPanel = &add;
    Icon(add, "Seat", "art/ui/students.svg", style::inactiveColor, {40, 70}, {120, 120});
    Label(add, "Hint", "An open post", style::bodyText.Colored(style::secondaryColor), {190, 60}, {330, 60});
    Label(add, "SubHint", "Appoint a head to earn more", style::smallText.Sized(26), {190, 124}, {330, 70});
    Button& addButton = PillButton(add, "AddButton", "Appoint", style::accentColor, {240, 110});
    RectTransform::Of(addButton.Owner()).Place({1, 0.5f}, {240, 110}, {-24, 0}, {1, 0.5f});
    slot.addButton = &addButton;
    // A new slot starts as an open post. Without this both layers would show, one over the other.
    detail.SetActive(false);
    return &slotFace.Owner();
}

// A title that leaves room for the close mark, small enough for a long building name.
void TitleBesideCloseMark(Text& title) {
    title.SetFontSize(46);
    // Equal insets on both sides keep the title centred on the card, though the close mark needs
    // the room on one side only.
    RectTransform::Of(title.Owner()).Stretch(120, 0, 120, 0);
}

// A scrolling list on the card between `top` and `bottom` units from its edges.
ScrollListParts AddList(SceneObject& card, float top, float bottom) {
    ScrollListParts list = CreateScrollList(card, "List");
    // Stretch takes left, bottom, right, top, while this function takes `top` before `bottom`;
    // mind the order when editing either.
    RectTransform::Of(list.scroll->Owner()).Stretch(40, bottom, 40, top);
    list.layout->SetSpacing(18);
    list.layout->SetPadding({0, 0, 6, 12});
    return list;
}

}  // namespace

SceneObject* BuildBuilderHirePopup(SceneObject& parent) {
    PopupCard card = CardWithHide(parent, "BuilderHirePopup", 1400, "", AttachCardPopup<BuilderHirePopup>);
    // AttachCardPopup has already put the component on the root, so it is fetched here, not added
    // a second time.
    auto& popup = *card.root->GetComponent<BuilderHirePopup>();
    // CardHeader fills this in with the lower edge of the question box, and the positions below
    // are measured from it.
    float boxBottom = 0;
    popup.QuestionText = &CardHeader(popup, card, 150, 170, "Question", style::bodyText.Sized(36), boxBottom);
    Label(*card.card, "Choose", "Choose your builder", style::smallText, {0, boxBottom + 10}, {kPopupCardWidth, 44},
          HAlign::Center);

    // The line "Choose your builder" takes 10 + 44 = 54 units under the box, and 10 more separate
    // it from the strips.
    const float stripsTop = boxBottom + 64;
    auto& holder = CreateUiObject(*card.card, "MessageStripHolder").AddComponent<VerticalLayoutGroup>();
    RectTransform::Of(holder.Owner()).Stretch(40, 40, 40, stripsTop);
    holder.SetChildAlignment(ChildAlignment::UpperCenter);
    holder.SetControlChildWidth(true);
    holder.SetSpacing(18);
    popup.messageStripHolder = &holder;
    // The function itself is stored, and makes a new strip under the parent it is given on each
    // call.
    popup.hireBuilderTemplate = BuildBuilderStrip;
    RectTransform& rect = RectTransform::Of(*card.card);
    // Replaces the height of 1400 given above with one that fits three strips: 3 * 230 + 2 * 18 +
    // 50 = 776 below `stripsTop`. The 50 covers the holder's bottom inset of 40 and 10 to spare.
    // More than three strips would need a taller card.
    rect.SetSizeDelta({rect.SizeDelta().x, stripsTop + 3 * kStripHeight + 2 * 18 + 50});

    // Leaving without a builder: the building stays for sale and the map clock goes on.
    AddCloseMark(*card.card, "CloseButton").onClick.AddListener([self = &popup] {
        // Runs while this popup is still open, before Hide; swapping the two would change the
        // state it looks at.
        RestartShownCalendarIfLast();
        self->Hide();
    });
    return card.root;
}

// The panel for a building's heads: three chips on top, the scrolling slots in the middle and the
// button for another post at the bottom. The title starts empty, for the popup to fill with the
// building's name.
SceneObject* BuildMapTeacherSelectionPopup(SceneObject& parent) {
    constexpr float kHeight = 1260;
    PopupCard card = BuildPopupCard(parent, "MapTeacherSelectionPopup", kHeight, "");
    auto& popup = card.root->AddComponent<MapTeacherSelectionPopup>();
    popup.buildingNameTitle = card.title;
    TitleBesideCloseMark(*card.title);
    popup.closeBtn = &AddCloseMark(*card.card, "CloseButton");

    const float top = kPopupTitleBarHeight + 24;
    // The three chips stand in a row with gaps of 20: 40 to 290, 310 to 560 and 580 to 880.
    popup.buildingLevel = &Chip(*card.card, "Level", "Level", {40, top}, {250, 110}, 40);
    popup.listCountText = &Chip(*card.card, "Heads", "Heads", {310, top}, {250, 110}, 40);
    popup.upgradeUpCostText = &Chip(*card.card, "Earnings", "Heads earn", {580, top}, {300, 110}, 40);
    popup.upgradeUpCostText->SetColor(style::positiveColor);
    // Stored in the chips' value labels; the level chip shows "Level n" whole.
    popup.buildingLevel->Owner().Parent()->Find("Caption")->SetActive(false);
    // With the caption gone, the value takes the whole chip instead of the part under the caption.
    RectTransform::Of(popup.buildingLevel->Owner()).Stretch();

    // Starts 30 units below the chips, which are 110 high, and stops 200 above the card's lower
    // edge to leave room for the button.
    ScrollListParts list = AddList(*card.card, top + 140, 200);
    popup.parentContainor = &list.content->Owner();
    popup.buildingTeachrAddTemplate = BuildHeadSlot;

    Button& upgrade = AddCardButton(*card.card, "UpgradeButton", "Add a post", 50);
    ColorBlock colors = upgrade.Colors();
    // The inactive sprite already shows the disabled state, so a disabled tint on top would darken
    // it twice.
    colors.disabled = Color::White();
    upgrade.SetColors(colors);
    popup.upgradeBtn = &upgrade;
    popup.upgradeBg = upgrade.Owner().GetComponent<Image>();
    popup.upgradeBg->SetColor(Color::White());
    popup.upgradeBg->SetType(ImageType::Sliced);
    popup.activeBG = art::Sliced("art/ui/button_active.svg", 30);
    popup.inActiveBG = art::Sliced("art/ui/button_inactive.svg", 30);
    // Starts on the inactive sprite; the popup holds both and can swap them.
    popup.upgradeBg->SetSprite(popup.inActiveBG);
    return card.root;
}

SceneObject* BuildTeacherSelectOnMapPopup(SceneObject& parent) {
    constexpr float kHeight = 980;
    PopupCard card = BuildPopupCard(parent, "TeacherSelectOnMapPopup", kHeight, "");
    auto& popup = card.root->AddComponent<TeacherSelectOnMapPopup>();
    popup.titleText = card.title;
    TitleBesideCloseMark(*card.title);
    popup.closeBtn = &AddCloseMark(*card.card, "CloseButton");
    Label(*card.card, "Hint", "A head's price and earnings follow its stats", style::smallText,
          {0, kPopupTitleBarHeight + 14}, {kPopupCardWidth, 50}, HAlign::Center);
    ScrollListParts list = AddList(*card.card, kPopupTitleBarHeight + 80, 40);
    popup.container = &list.content->Owner();
    popup.teacherTemplate = BuildTeacherSelectionRow;
    // Three rows are made ahead and kept in the pool, switched off, so they take no room until
    // used. The pool's order is the order of the rows in the list.
    for (int i = 0; i < 3; ++i) {
        SceneObject* row = BuildTeacherSelectionRow(*popup.container);
        row->SetActive(false);
        auto* selection = row->GetComponent<TeacherSelection>();
        // Sets the sprite on the pooled rows only; a row made through `teacherTemplate` does not
        // pass this line.
        selection->inActiveBtn = art::Sliced("art/ui/button_inactive.svg", 30);
        popup.pool.push_back(selection);
    }
    return card.root;
}

SceneObject* BuildRemoveTeacherPopup(SceneObject& parent) {
    PopupCard card = BuildPopupCard(parent, "RemoveTeacherPopup", 560, "Remove head");
    auto& popup = card.root->AddComponent<RemoveTeacherPopup>();
    popup.confirmText = &AddCardText(*card.card, "ConfirmText", kPopupTitleBarHeight + 30, 200);
    // The cancel button serves as the popup's close button, as this card has no close mark.
    const RemoveButtons buttons = AddRemoveCancelButtons(*card.card);
    popup.confirmBtn = buttons.remove;
    popup.closeBtn = buttons.cancel;
    return card.root;
}

std::vector<PopupTemplate> CampusPopupTemplates() {
    return {
        {PopupType::MapTeacherSelectionPopup, BuildMapTeacherSelectionPopup},
        {PopupType::removeTeacherPopup, BuildRemoveTeacherPopup},
        {PopupType::TeacherSelectOnMapPopup, BuildTeacherSelectOnMapPopup},
        {PopupType::BuilderHirePopup, BuildBuilderHirePopup},
    };
}

// The names are spelled exactly like the popup fields that take the same builders, "Teachr"
// included, so rename both together.
std::vector<SceneTemplate> CampusTemplates() {
    return {{"hireBuilderTemplate", BuildBuilderStrip}, {"buildingTeachrAddTemplate", BuildHeadSlot}};
}

}  // namespace game
