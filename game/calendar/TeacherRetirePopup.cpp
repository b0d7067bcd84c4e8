/*
 * Tells the player that a teacher has retired and leads on to the hiring of a new one. Init stores
 * the figure and fills the card from its record; the continue button closes the popup before it
 * calls HireAfterRetire on that figure.
 */
#include "game/calendar/TeacherRetirePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/calendar/EventHaptics.h"
#include "game/calendar/LifeEventTexts.h"
#include "game/shell/Require.h"
#include "game/staff/TeacherProfile.h"

namespace game {

void TeacherRetirePopup::Start() { MediumImpactPulse(); }

void TeacherRetirePopup::OnEnable() {
    click_ = Require(continueButton, "continueButton").onClick.Connect([this] { OnClickContinue(); });
}

void TeacherRetirePopup::OnDisable() { click_.Reset(); }

void TeacherRetirePopup::Init(TeacherProfile* figure) {
    teacherProfile = figure;
    // The figure must already hold its teacher's record, which is read here for the header.
    const TeachersData& record = *Require(figure, "the retiring figure").teacher;
    ShowHeader("Retire", NameLine(record), record);
    Require(QuestionText, "QuestionText").SetText("This teacher has retired \n Let's hire a new one.");
}

void TeacherRetirePopup::OnClickContinue() {
    // Copied out first, so no member of this popup is read once it has been hidden.
    TeacherProfile* figure = teacherProfile;
    Hide();
    Require(figure, "the retiring figure").HireAfterRetire();
}

void TeacherRetirePopup::DeclareReferences(ReferenceList& list) const {
    TeacherCardPopup::DeclareReferences(list);
    list.Add("QuestionText", QuestionText);
    list.Add("continueButton", continueButton);
}

}  // namespace game
