/*
 * Draws one slot of the section-head area and opens the two popups that fill or empty it. Init
 * compares the stored enrolment with the threshold, asks the roster who heads this section and
 * switches three panels to match; when a head is found, ShowHead rates that teacher and writes the
 * texts. The buttons open a popup and hand it this slot. The popup changes the post on the
 * teacher's record and then calls Init again, so the record must be changed before that call for
 * the redraw to show it.
 */
#include "game/sections/SectionHead.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/CharacterAvatarAsset.h"
#include "game/persistence/DBRepo.h"
#include "game/sections/FireConfirmPopup.h"
#include "game/sections/SectionHeadManager.h"
#include "game/sections/SectionHeadRating.h"
#include "game/sections/TeacherSelectPopup.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Require.h"
#include "game/shell/TutorialFlags.h"
#include "game/shell/Utils.h"
#include "game/staff/TeacherManager.h"
#include "game/staff/model/FigureTexts.h"
#include "game/staff/model/TeacherPortrait.h"

namespace game {

// Null for `none` and for values outside the enum, so a caller must test the result before using
// it as text. Without a default label, compilers that check enum switches can warn when a new
// section has no title.
const char* SectionHeadTitle(SectionHeadType type) {
    switch (type) {
        case SectionHeadType::elementrySectionHead: return "Head of elementary";
        case SectionHeadType::juniorHighSectionHead: return "Head of junior high";
        case SectionHeadType::seniorHighSectionHead: return "Head of senior high";
        case SectionHeadType::none: break;
    }
    return nullptr;
}

namespace {

GameplayScreenHandler& Screen() { return Require(Finder::gameplayScreenHandler, "Finder.gameplayScreenHandler"); }

TeacherManager& Roster() { return Require(Screen().teacherManager, "GameplayScreenHandler.teacherManager"); }

}  // namespace

SectionHeadManager& SectionHead::Manager() const {
    return Require(Screen().sectionHeadManager, "GameplayScreenHandler.sectionHeadManager");
}

void SectionHead::Init() {
    // Reaching the threshold is enough: with a threshold of 500, an enrolment of 500 opens the
    // slot and 499 leaves it locked.
    isUnlock = DBRepo::GetEnroll() >= unlockThreshold;
    if (!isUnlock) Require(unlockAtText, "unlockAtText").SetText(Utils::FormatNumberWithSuffix(unlockThreshold));
    // Replaces whatever record the slot held, so a record set through TeachersData lasts only
    // until the next Init unless the roster returns the same one.
    teachersData = Roster().GetMatchedSectionHead(sectionHead);

    // A head stays shown when the enrolment has fallen below the threshold, so that it
    // can still be removed.
    Require(lockedPanel, "lockedPanel").SetActive(!isUnlock);
    // Without a head, exactly one of the locked and add panels shows. With a head the add panel is
    // off and the unlocked panel on, and the locked panel joins it when enrolment is below the
    // threshold.
    Require(addPanel, "addPanel").SetActive(isUnlock && !HasHead());
    Require(unlockedPanel, "unlockedPanel").SetActive(HasHead());
    // HasHead goes first because it also covers a null record, which the comparison after it would
    // dereference.
    if (HasHead() && teachersData->sectionHead == sectionHead) ShowHead(*teachersData);

    // Runs after ShowHead, so the section's title replaces the job title written there. For `none`
    // the titles are left as they are.
    if (const char* title = SectionHeadTitle(sectionHead)) {
        Require(lockedSectionTitleText, "lockedSectionTitleText").SetText(title);
        Require(unlockedSectionTitleText, "unlockedSectionTitleText").SetText(title);
        Require(addSectionTitleText, "addSectionTitleText").SetText(title);
    }
}

// Takes the record as non-const because rating writes the prestige and enrolment values into it.
// Missing parts of a record are tolerated: without stats the job title is empty and the three
// figures are 0, without personal info the name is empty and the age 0.
void SectionHead::ShowHead(game::TeachersData& head) {
    const SubjectStatsNQnAData* stats = head.subjectStatdnQnAData.get();
    Require(unlockedSectionTitleText, "unlockedSectionTitleText").SetText(stats ? stats->jobTitle : "");
    Require(teacherNameText, "teacherNameText").SetText(head.Info && head.Info->name ? *head.Info->name : "");
    Require(teacherIcon, "teacherIcon")
        .SetSprite(TeacherPortrait(Require(Finder::characterAvatarAsset, "Finder.characterAvatarAsset"), head));
    Require(teacherAgeText, "teacherAgeText").SetText(std::to_string(head.Info ? head.Info->age : 0));
    Require(teacherIQText, "teacherIQText").SetText(ShortNumberText(stats ? stats->iQ : 0));
    Require(teacherPersonaText, "teacherPersonaText").SetText(ShortNumberText(stats ? stats->persona : 0));
    Require(teacherSkillText, "teacherSkillText").SetText(ShortNumberText(stats ? stats->skill : 0));

    // The values follow the head's current stats each time the slot is drawn.
    RateAsSectionHead(Roster(), head);
    // The prestige and enrolment must be read after the rating above, or the texts would show the
    // values left from an earlier one. A value of 0 gets a plus sign and the positive colour.
    engine::Text& income = Require(teacherIncomeText, "teacherIncomeText");
    income.SetText(SignedAmountText(head.perstige));
    income.SetColor(SignColor(head.perstige, positiveColor, negativeColor));
    engine::Text& enroll = Require(teacherEnrollText, "teacherEnrollText");
    enroll.SetText(SignedAmountText(head.enrollValue) + "/s");
    enroll.SetColor(SignColor(head.enrollValue, positiveColor, negativeColor));
}

// Opening the picker hides the removal confirmation, and OnClickFireTeacher does the reverse, so
// the two popups are not left open together. The picker gets this slot so that the chosen row can
// fill and redraw it.
void SectionHead::OnClickAddTeacher() {
    SectionHeadManager& manager = Manager();
    game::TeacherSelectPopup& picker = Require(manager.TeacherSelectPopup(), "SectionHeadManager.teacherSelectPopup");
    picker.Owner().SetActive(true);
    picker.Init(this, sectionHead, teacherFilter);
    Require(manager.FirePopup(), "SectionHeadManager.firePopup").Owner().SetActive(false);
    tutorial_flags::userClicked = true;
}

// Nothing is removed here; the post is cleared only if the player confirms in the popup.
void SectionHead::OnClickFireTeacher() {
    SectionHeadManager& manager = Manager();
    FireConfirmPopup& confirm = Require(manager.FirePopup(), "SectionHeadManager.firePopup");
    confirm.Owner().SetActive(true);
    confirm.Init(this, teachersData);
    Require(manager.TeacherSelectPopup(), "SectionHeadManager.teacherSelectPopup").Owner().SetActive(false);
}

void SectionHead::OnEnable() {
    addConnection_ = Require(addButton, "addButton").onClick.Connect([this] { OnClickAddTeacher(); });
    fireConnection_ = Require(fireButton, "fireButton").onClick.Connect([this] { OnClickFireTeacher(); });
}

// The handlers capture `this`, so they are dropped while the slot is disabled and connected anew
// on each enable.
void SectionHead::OnDisable() {
    addConnection_.Reset();
    fireConnection_.Reset();
}

void SectionHead::DeclareReferences(ReferenceList& list) const {
    list.Add("unlockedPanel", unlockedPanel);
    list.Add("unlockedSectionTitleText", unlockedSectionTitleText);
    list.Add("teacherNameText", teacherNameText);
    list.Add("teacherIcon", teacherIcon);
    list.Add("teacherAgeText", teacherAgeText);
    list.Add("teacherIQText", teacherIQText);
    list.Add("teacherPersonaText", teacherPersonaText);
    list.Add("teacherSkillText", teacherSkillText);
    list.Add("teacherIncomeText", teacherIncomeText);
    list.Add("teacherEnrollText", teacherEnrollText);
    list.Add("fireButton", fireButton);
    list.Add("lockedPanel", lockedPanel);
    list.Add("lockedSectionTitleText", lockedSectionTitleText);
    list.Add("unlockAtText", unlockAtText);
    list.Add("addPanel", addPanel);
    list.Add("addSectionTitleText", addSectionTitleText);
    list.Add("addButton", addButton);
}

}  // namespace game
