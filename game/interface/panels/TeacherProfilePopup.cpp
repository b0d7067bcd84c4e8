/*
 * Shows one staff record as a profile and starts the calendar again when the player closes it.
 * Init copies the record into the labels once, so a later change to the record appears only after
 * another Init. The close button is connected while the popup is enabled and leads through
 * OnClickOnCloseBtn to Hide, which ends the popup's object.
 */
#include "game/interface/panels/TeacherProfilePopup.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/calendar/LifeEventTexts.h"
#include "game/calendar/model/CalendarEvents.h"
#include "game/interface/PopupManager.h"
#include "game/shell/Finder.h"
#include "game/shell/Require.h"
#include "game/shell/TutorialFlags.h"
#include "game/shell/Utils.h"
#include "game/staff/model/FigureTexts.h"
#include "game/staff/model/TeacherPortrait.h"
#include "game/staff/model/TeachersData.h"

namespace game {

void TeacherProfilePopup::OnEnable() {
    click_ = Require(closeBtn, "closeBtn").onClick.Connect([this] { OnClickOnCloseBtn(); });
}

void TeacherProfilePopup::OnDisable() { click_.Reset(); }

void TeacherProfilePopup::Init(std::shared_ptr<TeachersData> record, const AvatarRef&) {
    teachersData = std::move(record);
    // Read through the member, because the parameter was moved from and is empty now. The member
    // shares ownership, which keeps both references below valid.
    const TeachersData& t = Require(teachersData.get(), "the record");
    const SubjectStatsNQnAData& stats = Require(t.subjectStatdnQnAData.get(), "the record's stats");
    // Separates the two layouts: a principal gets fixed title and name texts and no salary object.
    const bool teacher = !IsPrincipalRecord(t);
    Require(teacherIcon, "teacherIcon")
        .SetSprite(TeacherPortrait(Require(Finder::characterAvatarAsset, "Finder.characterAvatarAsset"), t));
    Require(salaryObj, "salaryObj").SetActive(teacher);
    Require(titleText, "titleText").SetText(teacher ? "Teacher's Profile" : "Your profile");
    Require(nameText, "nameText").SetText(teacher ? PersonName(t) : "Principal");
    Require(ageText, "ageText").SetText(std::to_string(t.Info ? t.Info->age : 0));
    Require(discriptionText, "discriptionText").SetText(stats.decriptions);
    Require(iQText, "iQText").SetText(ShortNumberText(stats.iQ));
    Require(personaText, "personaText").SetText(ShortNumberText(stats.persona));
    Require(skillText, "skillText").SetText(ShortNumberText(stats.skill));
    engine::Text& income = Require(incomeText, "incomeText");
    income.SetText("$" + ShortNumberText(stats.incomePerSec) + "/s");
    income.SetColor(stats.incomePerSec < 0 ? negativeColor : positiveColor);
    engine::Text& enroll = Require(enrollText, "enrollText");
    // Zero counts as a gain: it gets the plus and the positive colour, since only values below 0
    // take the negative one.
    enroll.SetText((stats.enrollPerSec >= 0 ? "+" : "") + ShortNumberText(stats.enrollPerSec) + "/s");
    enroll.SetColor(stats.enrollPerSec < 0 ? negativeColor : positiveColor);
    engine::Text& salary = Require(salaryText, "salaryText");
    // A salary is a cost, so the minus and the colour are fixed and do not depend on the amount.
    // It is shown per month, unlike the two rates above.
    salary.SetText("-$" + Utils::FormatNumberWithSuffix(stats.salaryPerMonth) + "/m");
    salary.SetColor(negativeColor);
    Require(jobText, "jobText").SetText(stats.jobTitle);
    tutorial_flags::profilePopup = this;
}

void TeacherProfilePopup::OnClickOnCloseBtn() {
    // Hide alone does not raise the timer event, so a caller that uses it directly leaves the
    // calendar as it is. The raise touches no member and does not depend on the popup after Hide.
    Hide();
    calendar_events::startDateTimer.Raise();
}

void TeacherProfilePopup::Hide() {
    // The manager receives the pointer while the popup still exists, so this comes before Destroy.
    Require(Finder::popupManager, "Finder.popupManager").HidePopup(this);
    engine::Destroy(&Owner());
}

void TeacherProfilePopup::DeclareReferences(ReferenceList& list) const {
    list.Add("closeBtn", closeBtn);
    list.Add("titleText", titleText);
    list.Add("discriptionText", discriptionText);
    list.Add("jobText", jobText);
    list.Add("teacherIcon", teacherIcon);
    list.Add("nameText", nameText);
    list.Add("ageText", ageText);
    list.Add("iQText", iQText);
    list.Add("personaText", personaText);
    list.Add("skillText", skillText);
    list.Add("incomeText", incomeText);
    list.Add("enrollText", enrollText);
    list.Add("salaryText", salaryText);
    list.Add("salaryObj", salaryObj);
}

}  // namespace game
