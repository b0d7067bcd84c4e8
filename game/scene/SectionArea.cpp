/*
 * Builds the section-head screen as a canvas of its own, plus the picker row that other code can
 * reuse. BuildSectionArea lays a background between the two bars, stacks one slot card per entry
 * in the scene values, then adds the removal confirmation and the teacher picker on top. Each slot
 * holds three panels in one card, locked, add and head, and the slot's component gets pointers to
 * them so it can switch between them. The manager receives the slots and both popups. Creation
 * order is also drawing order, so later siblings cover earlier ones.
 */
#include "game/scene/SectionArea.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/SpriteLoader.h"
#include "game/content/values/SceneValues.h"
#include "game/interface/CanvasHandler.h"
#include "game/interface/NotchDisplayAdjustment.h"
#include "game/interface/Style.h"
#include "game/scene/Art.h"
#include "game/scene/PanelParts.h"
#include "game/scene/PopupCard.h"
#include "game/scene/PopupControls.h"
#include "game/sections/FireConfirmPopup.h"
#include "game/sections/SectionHead.h"
#include "game/sections/SectionHeadManager.h"
#include "game/sections/TeacherSelectPopup.h"
#include "game/sections/TeacherSelection.h"

namespace game {

using namespace engine;

namespace {

// Over the world and its controls, under the bottom bar, whose selected tab's icon
// reaches up into the area, and under the popups.
constexpr int kSectionCanvasOrder = 6;
// The bars' heights: the area lies between them.
constexpr float kTopBarHeight = 200;
constexpr float kBottomBarHeight = 210;
// Slot measures in canvas units. Positions inside a slot are counted from its top left corner
// unless an anchor says otherwise, so changing the width or height means checking the numbers in
// the three panel builders.
constexpr float kSlotWidth = 960;
constexpr float kSlotHeight = 390;
constexpr float kSlotTitleHeight = 100;
constexpr float kRowHeight = 210;
// Rows the picker holds from the start; it makes more when a school has more teachers.
constexpr int kPooledRows = 4;

constexpr Color kLockedColor = Color::FromRgb(0xEEF1F6);

// Any type other than junior or senior, none included, takes the elementary colour.
Color SectionColor(SectionHeadType type) {
    switch (type) {
        case SectionHeadType::juniorHighSectionHead: return style::juniorColor;
        case SectionHeadType::seniorHighSectionHead: return style::seniorColor;
        default: return style::elementaryColor;
    }
}

// These names are part of the object paths listed in the header, so they stay fixed whatever the
// enum spells. The switch has no default; a value it does not name falls through to the plain
// "SectionHead".
std::string SlotObjectName(SectionHeadType type) {
    switch (type) {
        case SectionHeadType::elementrySectionHead: return "ElementarySectionHead";
        case SectionHeadType::juniorHighSectionHead: return "JuniorHighSectionHead";
        case SectionHeadType::seniorHighSectionHead: return "SeniorHighSectionHead";
        case SectionHeadType::none: break;
    }
    return "SectionHead";
}

// The three panels use this same title place, so the heading does not jump when a slot changes
// state. It ends at x 600, which leaves the right of the row to the locked panel's pill.
Text& SlotTitle(SceneObject& panel) {
    return Label(panel, "Title", "", style::counterText, {40, 0}, {560, kSlotTitleHeight});
}

// Locked: the card greyed with a padlock, and a pill in the title row with the enrolment
// at which the slot opens, which stays in sight when a head still holds the slot.
void BuildLockedPanel(SceneObject& card, SectionHead& slot) {
    Image& panel = Rounded(card, "LockedPanel", kLockedColor);
    RectTransform::Of(panel.Owner()).Stretch();
    slot.lockedPanel = &panel.Owner();
    slot.lockedSectionTitleText = &SlotTitle(panel.Owner());
    slot.lockedSectionTitleText->SetColor(style::secondaryColor);

    Image& pill = CreateImage(panel.Owner(), "UnlockAt", style::inactiveColor, art::Pill());
    pill.SetType(ImageType::Sliced);
    pill.SetRaycastTarget(false);
    // Anchored to the top right corner: in the 960 wide card the pill covers x 630 to 930 and y 18
    // to 82. That keeps it clear of the title and inside the 100 high title row, the part a head's
    // panel leaves uncovered.
    RectTransform::Of(pill.Owner()).Place({1, 1}, {300, 64}, {-30, -18}, {1, 1});
    Icon(pill.Owner(), "Padlock", "art/ui/lock.svg", style::secondaryColor, {18, 12}, {40, 40});
    Label(pill.Owner(), "Caption", "Unlocks at", style::smallText.Sized(26), {64, 0}, {130, 64});
    slot.unlockAtText = &Label(pill.Owner(), "Value", "", style::counterText.Sized(34), {190, 0}, {96, 64});

    // Centred by hand: 960 / 2 - 60 puts the 120 wide padlock at x 420 to 540. It starts at y 130,
    // below the title row, so the head panel's body can hide it together with the hint.
    Icon(panel.Owner(), "Padlock", "art/ui/lock.svg", style::inactiveColor, {kSlotWidth / 2 - 60, 130},
         {120, 120});
    Label(panel.Owner(), "Hint", "Grow the school's enrollment to open this post", style::bodyText.Colored(style::secondaryColor),
          {0, 270}, {kSlotWidth, 60}, HAlign::Center);
}

// Shown when the slot is open and empty. The panel draws no background of its own, so the card's
// colour shows through and the locked panel has to be off while this one is on.
void BuildAddPanel(SceneObject& card, SectionHead& slot) {
    SceneObject& panel = CreateUiObject(card, "AddPanel");
    RectTransform::Of(panel).Stretch();
    slot.addPanel = &panel;
    slot.addSectionTitleText = &SlotTitle(panel);
    Button& add = PillButton(panel, "AddButton", "", style::accentColor, {520, 120});
    RectTransform::Of(add.Owner()).Place({0.5f, 1}, {520, 120}, {0, -150}, {0.5f, 1});
    // The label is found by the child name "Label" and used without a check, so it depends on
    // PillButton giving its text that name.
    Text& label = *add.Owner().Find("Label")->GetComponent<Text>();
    label.SetText("Appoint a head");
    label.SetAlignment(HAlign::Left, VAlign::Middle);
    // The left inset of 140 keeps the text clear of the plus icon, which covers x 60 to 132.
    RectTransform::Of(label.Owner()).Stretch(140, 0, 20, 0);
    Icon(add.Owner(), "Plus", "art/ui/plus.svg", Color::White(), {60, 24}, {72, 72});
    slot.addButton = &add;
    Label(panel, "Hint", "Any teacher who heads no section can take the post", style::smallText, {0, 300},
          {kSlotWidth, 50}, HAlign::Center);
}

// Filled: the head's portrait, name, stats and what it brings, and the remove button. Its
// body is opaque below the title row, so a locked slot's head covers the padlock.
void BuildHeadPanel(SceneObject& card, SectionHead& slot) {
    SceneObject& panel = CreateUiObject(card, "UnlockedPanel");
    RectTransform::Of(panel).Stretch();
    slot.unlockedPanel = &panel;
    Image& body = Rounded(panel, "Body", style::panelColor);
    body.SetRaycastTarget(false);
    // The last argument is the top inset: 100 - 10 leaves the upper 90 units open, so the body is
    // 300 of the card's 390 high. The locked pill ends at y 82 and stays visible above it.
    RectTransform::Of(body.Owner()).Stretch(0, 0, 0, kSlotTitleHeight - 10);
    slot.unlockedSectionTitleText = &SlotTitle(panel);
    // It names the head's job title, longer than a section's name.
    slot.unlockedSectionTitleText->SetFontSize(36);

    // Reads slot.sectionHead for the ring colour, so the slot's type must be set before this
    // builder runs. The portrait ends at x 270 and the text column starts at 300.
    PortraitParts portrait = Portrait(panel, {40, 116}, 230, SectionColor(slot.sectionHead));
    slot.teacherIcon = portrait.portrait;
    slot.teacherAgeText = portrait.age;
    // Hung on the portrait image's parent, so it is placed against the whole 230 wide portrait. At
    // x 160 and 76 wide it sticks out 6 past the right edge, and 6 above the top.
    Icon(*portrait.portrait->Owner().Parent(), "SectionHeadBadge", "art/ui/star.svg", Color::White(),
         {230 - 70, -6}, {76, 76});

    slot.teacherNameText = &Label(panel, "Name", "", style::bodyText.Sized(44), {300, 104}, {420, 60});
    slot.teacherNameText->SetWeight(FontWeight::Bold);
    // Three chips 130 wide at a step of 142, and below them two 200 wide, both rows ending at x
    // 714. The remove button starts at 740, so a wider chip would soon run into it.
    slot.teacherIQText = &Chip(panel, "IQ", "IQ", {300, 172}, {130, 96});
    slot.teacherPersonaText = &Chip(panel, "Persona", "Persona", {442, 172}, {130, 96});
    slot.teacherSkillText = &Chip(panel, "Skill", "Skill", {584, 172}, {130, 96});
    // The Prestige chip is held in teacherIncomeText; the caption on screen, not the field name,
    // tells what the player sees here.
    slot.teacherIncomeText = &Chip(panel, "Prestige", "Prestige", {300, 278}, {200, 96}, 44);
    slot.teacherEnrollText = &Chip(panel, "Enrollment", "Enrollment", {514, 278}, {200, 96}, 44);

    Button& remove = PillButton(panel, "FireButton", "Remove", style::negativeColor, {190, 96});
    // Anchored to the bottom right corner, 30 in and 16 up, so it follows the card if the slot's
    // size changes.
    RectTransform::Of(remove.Owner()).Place({1, 0}, {190, 96}, {-30, 16}, {1, 0});
    slot.fireButton = &remove;
}

// Builds one card with its three panels stacked in the same place. The top argument is a distance
// down from the area's upper edge, hence the minus sign in the placement.
SectionHead& BuildSlot(SceneObject& list, const SectionHeadValues& values, float top) {
    Image& card = Rounded(list, SlotObjectName(values.sectionHead), style::panelColor);
    RectTransform::Of(card.Owner()).Place({0.5f, 1}, {kSlotWidth, kSlotHeight}, {0, -top}, {0.5f, 1});
    SoftShadow(card.Owner(), 8);
    auto& slot = card.Owner().AddComponent<SectionHead>();
    // Set before the panels are built, because the head panel picks its ring colour from it.
    slot.sectionHead = values.sectionHead;
    slot.teacherFilter = values.teacherFilter;
    slot.unlockThreshold = values.unlockThreshold;
    // The order of these three calls sets the layering: the head panel comes last so that it can
    // lie over the locked one when both are on.
    BuildLockedPanel(card.Owner(), slot);
    BuildAddPanel(card.Owner(), slot);
    BuildHeadPanel(card.Owner(), slot);
    // Drawn as an empty, locked slot until the area first opens.
    slot.unlockedPanel->SetActive(false);
    slot.addPanel->SetActive(false);
    return slot;
}

// A full-area dim layer that keeps the slots from being pressed while a panel is open.
SceneObject& PanelRoot(SceneObject& parent, const char* name) {
    Image& dim = CreateImage(parent, name, style::backdropColor);
    RectTransform::Of(dim.Owner()).Stretch();
    return dim.Owner();
}

// The component sits on the dim layer itself, so switching that one object on or off takes the
// card and the dimming together.
FireConfirmPopup& BuildFireConfirm(SceneObject& area) {
    SceneObject& root = PanelRoot(area, "FireConfirmPopup");
    PopupCard card = BuildPopupCard(root, "Confirm", 540, "Remove head");
    auto& confirm = root.AddComponent<FireConfirmPopup>();
    confirm.confirmText = &AddCardText(*card.card, "ConfirmText", kPopupTitleBarHeight + 30, 190);
    // The generic remove and cancel pair is mapped to the popup's own fields: remove confirms,
    // cancel closes.
    const RemoveButtons buttons = AddRemoveCancelButtons(*card.card);
    confirm.confirmBtn = buttons.remove;
    confirm.closeBtn = buttons.cancel;
    root.SetActive(false);
    return confirm;
}

}  // namespace

// Builds one row with blank texts and leaves filling it to the TeacherSelection component. It is
// both the picker's template and a table entry, so a change here shows in every picker that uses
// the row.
SceneObject* BuildTeacherSelectionRow(SceneObject& parent) {
    Image& row = Rounded(parent, "TeacherSelection", kChipColor);
    RectTransform::Of(row.Owner()).SetSizeDelta({0, kRowHeight});
    // The height is given twice: the rect is sized directly, and the preferred height is what a
    // layout group reads when it stacks the rows.
    row.Owner().AddComponent<LayoutElement>().SetPreferredHeight(kRowHeight);
    auto& selection = row.Owner().AddComponent<TeacherSelection>();
    // At 25 from the top and 160 high, the portrait is centred in the 210 high row.
    PortraitParts portrait = Portrait(row.Owner(), {24, 25}, 160, style::accentColor);
    selection.profileIcon = portrait.portrait;
    selection.teacherAgeText = portrait.age;
    selection.teacherNameText = &Label(row.Owner(), "Name", "", style::bodyText, {210, 18}, {400, 54});
    selection.teacherNameText->SetWeight(FontWeight::Bold);
    selection.teacherEarningText = &Label(row.Owner(), "Earning", "", style::smallText.Colored(style::textColor),
                                          {210, 70}, {400, 40});
    // Makes one caption over one value, 28 + 42 filling the 70 high cell, and returns the value
    // text. Cells are 126 wide at a step of 130, so the last one, at 470, ends at x 596.
    auto stat = [&](const char* name, float x) {
        SceneObject& o = CreateUiObject(row.Owner(), name);
        Place(o, {x, 120}, {126, 70});
        Label(o, "Caption", name, style::smallText.Sized(24), {0, 0}, {126, 28});
        return &Label(o, "Value", "", style::counterText.Sized(36), {0, 28}, {126, 42});
    };
    selection.teacherIQText = stat("IQ", 210);
    selection.teacherPersonaText = stat("Persona", 340);
    selection.teacherSkillText = stat("Skill", 470);

    Button& select = PillButton(row.Owner(), "SelectButton", "Appoint", style::accentColor, {200, 96});
    // Set 14 below the row's middle to make room for the price: the button covers y 71 to 167 and
    // the price y 16 to 66.
    RectTransform::Of(select.Owner()).Place({1, 0.5f}, {200, 96}, {-24, -14}, {1, 0.5f});
    selection.selectBtn = &select;
    selection.btnImag = select.Owner().GetComponent<Image>();
    // Both states get the same pill, so swapping the sprite alone makes no visible difference
    // between them.
    selection.activeBtn = art::Pill();
    selection.inActiveBtn = art::Pill();
    // The price, over the button, on rows that cost something.
    selection.hireCash = &Label(row.Owner(), "HireCash", "", style::counterText.Colored(style::cashColor), {0, 20},
                                {0, 50}, HAlign::Right);
    // Replaces the position and size passed to Label above with an anchor at the row's top right
    // corner.
    RectTransform::Of(selection.hireCash->Owner()).Place({1, 1}, {220, 50}, {-14, -16}, {1, 1});
    // Takes the colour activeColor holds at this moment; a later change to that field does not
    // reach the outline by itself.
    selection.hireCash->Owner().AddComponent<Outline>().SetEffectColor(selection.activeColor);
    selection.hireCash->Owner().SetActive(false);
    return &row.Owner();
}

namespace {

// Builds the picker hidden, with a scroll list and a few rows ready. The container, the template
// and the pool go to the component together, so it can fill the pooled rows first and build
// further ones in the same container.
TeacherSelectPopup& BuildPicker(SceneObject& area) {
    SceneObject& root = PanelRoot(area, "TeacherSelectPopup");
    constexpr float kHeight = 1360;
    PopupCard card = BuildPopupCard(root, "Picker", kHeight, "Choose a section head");
    auto& picker = root.AddComponent<TeacherSelectPopup>();

    picker.closeBtn = &AddCloseMark(*card.card, "CloseButton");

    Label(*card.card, "Hint", "Every teacher who heads no section", style::smallText,
          {0, kPopupTitleBarHeight + 14}, {kPopupCardWidth, 50}, HAlign::Center);
    ScrollListParts list = CreateScrollList(*card.card, "List");
    // Insets in the order left, bottom, right, top. The top one clears the title bar and the hint,
    // which ends 64 below the bar.
    RectTransform::Of(list.scroll->Owner()).Stretch(30, 30, 30, kPopupTitleBarHeight + 80);
    list.layout->SetSpacing(18);
    list.layout->SetPadding({0, 0, 6, 12});
    picker.container = &list.content->Owner();
    picker.teacherTemplate = BuildTeacherSelectionRow;
    for (int i = 0; i < kPooledRows; ++i) {
        SceneObject* row = BuildTeacherSelectionRow(*picker.container);
        // Row names count from 1 while the loop counts from 0, which gives the TeacherSelection1,
        // 2, ... paths in the header.
        row->SetName(TeacherSelectPopup::RowName(std::size_t(i) + 1));
        row->SetActive(false);
        picker.pool.push_back(row->GetComponent<TeacherSelection>());
    }
    root.SetActive(false);
    return picker;
}

}  // namespace

std::vector<SceneTemplate> SectionTemplates() { return {{"teacherTemplate", BuildTeacherSelectionRow}}; }

// Returns the manager and the canvas group. Both are components on the canvas object, so the
// pointers last only as long as that object does.
SectionArea BuildSectionArea(SceneObject& screen, const SceneValues& values) {
    Canvas& canvas = CreateCanvas(screen.GetRuntime(), kSectionAreaName, &screen);
    canvas.SetSortingOrder(kSectionCanvasOrder);
    SceneObject& root = canvas.Owner();
    auto& group = root.AddComponent<CanvasGroup>();
    // The object stays active while hidden. Alpha and raycast blocking work as a pair: raising
    // alpha alone would show an area that lets touches through to whatever lies behind.
    group.SetAlpha(0);
    group.SetBlocksRaycasts(false);
    root.AddComponent<CanvasHandler>();  // tablets scale by height
    auto& manager = root.AddComponent<SectionHeadManager>();

    // Below a notch the top bar moves down, and the area with it; the bottom bar covers
    // what then reaches under it.
    SceneObject& safe = CreateUiObject(root, "SafeArea");
    RectTransform::Of(safe).Stretch();
    safe.AddComponent<NotchDisplayAdjustment>();
    Image& background = CreateImage(safe, "Background", Color::White(), LoadSprite("art/ui/section_background.svg"));
    // The insets leave out the two bars. Everything below is a child of this background, so
    // positions count from the top bar's lower edge.
    RectTransform::Of(background.Owner()).Stretch(0, kBottomBarHeight, 0, kTopBarHeight);
    SceneObject& area = background.Owner();

    Label(area, "Heading", "Section heads", style::titleText, {0, 26}, {1080, 70}, HAlign::Center);
    Label(area, "Subheading", "A head adds its prestige and enrollment to the school", style::smallText,
          {0, 96}, {1080, 44}, HAlign::Center);

    // The slots end well above the bottom bar, so a notch's shift still shows them whole.
    float top = 160;
    // Slots follow the order of the values. With three, their tops are at 160, 574 and 988, a step
    // of 390 + 24, and the last ends at 1378.
    for (const SectionHeadValues& slot : values.sectionHeadManager.sectionHeads) {
        manager.sectionHeads.push_back(&BuildSlot(area, slot, top));
        top += kSlotHeight + 24;
    }
    // Made after the slots, so the dim layers of both popups draw over them.
    manager.firePopup = &BuildFireConfirm(area);
    manager.teacherSelectPopup = &BuildPicker(area);
    return {&manager, &group};
}

}  // namespace game
