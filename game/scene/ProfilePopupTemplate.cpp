/*
 * Lays out the profile card and hands each widget to the TeacherProfilePopup component on the
 * card's root. From the top come the portrait with name, job and age beside it, the description in
 * a grey box, and two rows of three figures. The texts for the person's data start empty; only
 * captions are written here. All tops are counted from the card's upper edge, so kTop, the title
 * bar's height, is part of each.
 */
#include "game/scene/ProfilePopupTemplate.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/interface/Style.h"
#include "game/interface/panels/TeacherProfilePopup.h"
#include "game/scene/PopupCard.h"
#include "game/scene/PopupParts.h"

namespace game {

using namespace engine;
using parts::Label;

namespace {

constexpr float kSide = 40;
constexpr float kInner = kPopupCardWidth - 2 * kSide;

// A caption over its value, in one cell of the stats grid; returns the value label.
Text& Stat(SceneObject& parent, const char* name, const char* caption, float left, float top, float width) {
    // Caption 40 high and value 60 high make a cell of 100. The caption gets its own object name,
    // such as "IQCaption", beside the value's "IQ".
    Label(parent, std::string(name) + "Caption", style::smallText, left, top, width, 40, HAlign::Center).SetText(caption);
    Text& value = Label(parent, name, style::counterText.Sized(44), left, top + 40, width, 60, HAlign::Center);
    return value;
}

}  // namespace

SceneObject* BuildProfilePopup(SceneObject& parent) {
    constexpr float kTop = kPopupTitleBarHeight;
    PopupCard card = BuildPopupCard(parent, "TeacherProfilePopup", 1050, "");
    auto& popup = card.root->AddComponent<TeacherProfilePopup>();
    popup.popupType = PopupType::teacherProfilePopup;
    popup.titleText = card.title;
    SceneObject& close = parts::TitleBarIcon(*card.card, "CloseButton", "art/ui/close.svg", false);
    popup.closeBtn = &close.AddComponent<Button>();
    // The close icon reaches 32 + 96 = 128 in from the right edge, so 130 keeps a long title clear
    // of it. The same room on the left keeps the title centred.
    RectTransform::Of(card.title->Owner()).Stretch(parts::kTitleBarIconRoom, 0, parts::kTitleBarIconRoom, 0);

    SceneObject& c = *card.card;
    popup.teacherIcon = &parts::Portrait(c, kSide + 130, kTop + 40, 240);
    popup.nameText = &Label(c, "Name", style::titleText.Sized(48), 340, kTop + 40, 540, 70);
    popup.jobText = &Label(c, "Job", style::bodyText.Colored(style::secondaryColor), 340, kTop + 112, 540, 56);
    Label(c, "AgeCaption", style::smallText, 340, kTop + 180, 90, 50).SetText("Age");
    popup.ageText = &Label(c, "Age", style::counterText.Sized(40), 420, kTop + 180, 200, 50);

    parts::Box(c, "DescriptionBox", parts::kSoftGrey, kSide, kTop + 320, kInner, 230);
    popup.discriptionText = &Label(c, "Description", style::bodyText.Sized(34), kSide + 30, kTop + 330, kInner - 60, 210,
                                   HAlign::Center);

    // 840 / 3 gives columns 280 wide, starting at 40, 320 and 600.
    const float third = kInner / 3;
    // The rows start at 730 and 870, and the second ends at 970 of the card's 1050. Moving this
    // moves both rows and the divider.
    const float statsTop = kTop + 590;
    popup.iQText = &Stat(c, "IQ", "IQ", kSide, statsTop, third);
    popup.personaText = &Stat(c, "Persona", "Reputation", kSide + third, statsTop, third);
    popup.skillText = &Stat(c, "Skill", "Skill", kSide + 2 * third, statsTop, third);
    const float ratesTop = statsTop + 140;
    popup.incomeText = &Stat(c, "Income", "Income", kSide, ratesTop, third);
    popup.enrollText = &Stat(c, "Enroll", "Enrollment", kSide + third, ratesTop, third);
    // Salary alone gets a parent object, so its caption and value can be shown or hidden together
    // through salaryObj. Inside it the cell starts at 0, 0, as the parent already holds the
    // column's place.
    SceneObject& salary = CreateUiObject(c, "Salary");
    parts::PlaceTopLeft(salary, kSide + 2 * third, ratesTop, third, 100);
    popup.salaryText = &Stat(salary, "SalaryValue", "Salary", 0, 0, third);
    popup.salaryObj = &salary;

    parts::Box(c, "Divider", parts::kSoftGrey, kSide, statsTop - 20, kInner, 4);
    popup.positiveColor = style::positiveColor;
    popup.negativeColor = style::negativeColor;
    return card.root;
}

}  // namespace game
