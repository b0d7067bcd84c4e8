/*
 * Presents what an answered life event or hire step brings, and makes the change only when OK is
 * pressed. Init or InitForSpecial fills the popup and turns the outcome into rows measured against
 * the stored school totals. The press then branches on qnA, which only InitForSpecial sets:
 * without it the outcome goes to the teacher and the school, a follow-up step opens the next
 * question, and another step completes the hire. Both ending paths save the staff first and the
 * story's number after it, then may restart the calendar.
 */
#include "game/calendar/TeacherQnARewardPopup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/calendar/EventHaptics.h"
#include "game/calendar/LifeEventTexts.h"
#include "game/calendar/OutcomeRows.h"
#include "game/calendar/ResultHolder.h"
#include "game/calendar/StoryCursor.h"
#include "game/calendar/TeacherLifeEventPopup.h"
#include "game/calendar/model/CalendarEvents.h"
#include "game/interface/PopupManager.h"
#include "game/persistence/DBRepo.h"
#include "game/persistence/PrefsData.h"
#include "game/shell/BottomBarEvents.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Require.h"
#include "game/shell/TutorialCalls.h"
#include "game/shell/Utils.h"
#include "game/staff/TeacherManager.h"
#include "game/staff/TeacherProfile.h"
#include "game/staff/model/TeachersData.h"

namespace game {

using namespace engine;

namespace {

constexpr float kStatLimit = 100;

// Keeps a stat within -100 to 100 after a reward: 95 with a reward of 10 gives 100, not 105, and
// -95 with -10 gives -100.
float AddWithin(float value, int reward) { return std::clamp(value + float(reward), -kStatLimit, kStatLimit); }

// Read when the rows are built, before OK changes anything, so the rows start from the totals as
// they stand without this outcome. The values are positional: cash, enrollment, prestige.
SchoolTotals StoredTotals() { return {DBRepo::GetCash(), DBRepo::GetEnroll(), DBRepo::GetPrestige()}; }

}  // namespace

// The qualification is needed: a plain ToHexString would find this member first and call itself
// without end.
std::string TeacherQnARewardPopup::ToHexString(Color color) { return game::ToHexString(color); }

// The popup comes back unfilled. The caller has to run Init or InitForSpecial before OK is
// pressed, because the handlers require the teacher and the outcome.
TeacherQnARewardPopup* TeacherQnARewardPopup::Open() {
    PopupBase* popup =
        Require(Finder::popupManager, "Finder.popupManager").ShowPopup(PopupType::teacherQnARewardPopup, true);
    return popup ? popup->Owner().GetComponent<TeacherQnARewardPopup>() : nullptr;
}

void TeacherQnARewardPopup::OnEnable() {
    // The handler captures this, so click_ holds the connection just for the time the popup is
    // enabled.
    click_ = Require(okButton, "okButton").onClick.Connect([this] { OnClickOkButton(); });
    MediumImpactPulse();
}

void TeacherQnARewardPopup::OnDisable() { click_.Reset(); }

// Fills the popup for a regular outcome. It stores no event in qnA, and a null qnA is what sends
// the OK press to ApplyOutcome.
void TeacherQnARewardPopup::Init(std::shared_ptr<TeachersData> teachers, std::shared_ptr<ResultnReward> outcome,
                                 std::shared_ptr<QnA> event) {
    for (ResultHolder* row : resultHolders)
        if (row) row->Init(nullptr, "", "");
    teacher = std::move(teachers);
    resultnReward = std::move(outcome);
    // The arguments have been moved from, so from here on the members are read instead.
    const TeachersData& record = Require(teacher.get(), "the teacher");
    const ResultnReward& reward = Require(resultnReward.get(), "the outcome");
    ShowHeader(Require(event.get(), "the life event").title, NameLine(record), record);
    Require(ansDiscriptionText, "ansDiscriptionText").SetText(Utils::ReplaceWithAsciiApostrophe(reward.result));
    Require(nextQnAText, "nextQnAText").Owner().SetActive(false);
    MakeRows(RegularOutcomeRows(Require(record.subjectStatdnQnAData.get(), "the teacher's stats"), reward,
                                StoredTotals(), {positiveColor, negativeColor, brownColor}));
}

// Fills the popup for a step of a hire. The figure may be null, as it is when a new teacher joins;
// only a retirement needs it, and CompleteHire checks it there.
void TeacherQnARewardPopup::InitForSpecial(TeacherProfile* figure, std::shared_ptr<TeachersData> teachers,
                                           std::shared_ptr<ResultnReward> outcome, std::shared_ptr<QnA> event,
                                           bool retire) {
    qnA = std::move(event);
    teacher = std::move(teachers);
    teacherProfile = figure;
    resultnReward = std::move(outcome);
    isRetire = retire;
    const TeachersData& candidate = Require(teacher.get(), "the candidate");
    const ResultnReward& reward = Require(resultnReward.get(), "the outcome");
    const QnA& step = Require(qnA.get(), "the hire step");
    ShowHeader(step.title, PersonName(candidate), candidate);
    Require(ansDiscriptionText, "ansDiscriptionText").SetText(Utils::ReplaceWithAsciiApostrophe(reward.result));
    // Both flags must be set, the same test OnClickOkButton makes. A follow-up has no result of
    // its own yet, so it shows the line about the next question and no rows.
    const bool followUp = step.isSpecialQna && step.isFollowUpQna;
    Require(nextQnAText, "nextQnAText").Owner().SetActive(followUp);
    MakeRows(followUp ? std::vector<OutcomeRow>{}
                      : HireOutcomeRows(reward, StoredTotals(), {positiveColor, negativeColor, brownColor}));
}

void TeacherQnARewardPopup::MakeRows(const std::vector<OutcomeRow>& rows) {
    SceneObject& parent = Require(container, "container");
    for (const OutcomeRow& row : rows) {
        const Template& build = row.rate ? resultPatch2 : resultPatch1;
        // Checked per row, so a missing template stops only an outcome that needs that kind of
        // row, and the error names which one.
        if (!build) throw MissingReference(row.rate ? "resultPatch2" : "resultPatch1");
        SceneObject* object = Owner().GetRuntime().Instantiate(build, &parent);
        object->SetActive(true);
        SpriteRef icon;
        switch (row.icon) {
            case OutcomeIcon::iq: icon = iqIcon; break;
            case OutcomeIcon::persona: icon = personaIcon; break;
            case OutcomeIcon::skill: icon = skillIcon; break;
            case OutcomeIcon::perstige: icon = perstigeIcon; break;
            case OutcomeIcon::enrollTotal: icon = enrollTotalIcon; break;
            case OutcomeIcon::incomeTotal: icon = incomeTotalIcon; break;
            case OutcomeIcon::income: icon = incomeIcon; break;
            case OutcomeIcon::enroll: icon = enrollIcon; break;
        }
        Require(object->GetComponent<ResultHolder>(), "a row's ResultHolder").Init(icon, row.change, row.value);
    }
    // Sized last, because the height depends on the rows just made.
    FitCard(card, cardHeightAboveRows, container ? container->GetComponent<VerticalLayoutGroup>() : nullptr,
            cardMarginBelowRows);
}

// Picks the path by what the popup was filled with, then closes it. The path runs before Hide, so
// the next question opens, or the popup count is read, while this popup is still up.
void TeacherQnARewardPopup::OnClickOkButton() {
    if (!qnA)
        ApplyOutcome();
    else if (qnA->isSpecialQna && qnA->isFollowUpQna)
        NextHireStep();
    else
        CompleteHire();
    Hide();
    // Only the first outcome of a new game finds phase 0. The phase is set before the event is
    // raised, so listeners already read 1 and a later OK does not raise it again.
    if (PrefsData::TutorialPhase.Get() == 0) {
        PrefsData::TutorialPhase.Set(1);  // this write also flushes the store
        tutorial_calls::ShowEndQnATutorial.Raise();
    }
}

// Writes the outcome into the teacher's own stats record and the stored school totals. A reward of
// 0 skips its line, so that value is neither clamped nor stored again.
void TeacherQnARewardPopup::ApplyOutcome() {
    const ResultnReward& r = Require(resultnReward.get(), "the outcome");
    SubjectStatsNQnAData& stats = Require(Require(teacher.get(), "the teacher").subjectStatdnQnAData.get(),
                                          "the teacher's stats");
    if (r.iQReward != 0) stats.iQ = AddWithin(stats.iQ, r.iQReward);
    if (r.personaReward != 0) stats.persona = AddWithin(stats.persona, r.personaReward);
    if (r.skillReward != 0) stats.skill = AddWithin(stats.skill, r.skillReward);
    // The per-second rates add up without a limit, unlike the three stats above.
    if (r.incomePerSec != 0) stats.incomePerSec += r.incomePerSec;
    if (r.enrollPerSec != 0) stats.enrollPerSec += r.enrollPerSec;
    // Prestige is cut to a whole number towards zero before it is limited: 98.6 plus 3 gives
    // 101.6, then 101, then 100, while a sum of -3.5 becomes -3.
    if (r.prestigeTotalImpact != 0)
        DBRepo::SetPrestige(std::clamp(std::trunc(DBRepo::GetPrestige() + r.prestigeTotalImpact), -100.0, 100.0));
    // No limit here: the top bar raises a negative total to 0 on its refresh below.
    if (r.enrollTotalImpact != 0) DBRepo::SetEnroll(DBRepo::GetEnroll() + r.enrollTotalImpact);
    if (r.cashTotalImpact != 0) DBRepo::SetCash(DBRepo::GetCash() + r.cashTotalImpact);
    TeacherManager* roster = story::Roster();
    // The emoji plays on the figure selected in the roster and is skipped when there is no roster
    // or no selection.
    if (roster && roster->curruntSelecetedProfile) roster->curruntSelecetedProfile->PlayEmoji(r.resultEmoji);
    TeacherManager::saveCharacterData.Raise();
    SaveSequenceAndRestart();
    // Raised once the totals are stored, so listeners that read them get the new values.
    GameplayScreenHandler::OnEnrollUpdate.Raise();
    GameplayScreenHandler::OnCashUpdate.Raise();
    GameplayScreenHandler::OnEnrollUpdate.Raise();
    GameplayScreenHandler::OnPrestigeUpdate.Raise();
}

// Opens the next question of the hire with the same candidate. A successor's chain goes on to its
// step 2 and carries the retiring figure along; an ordinary hire takes the story's next step and
// has no figure. If there is no step, nothing opens and the popup simply closes.
void TeacherQnARewardPopup::NextHireStep() {
    if (isRetire) {
        if (auto step = story::SuccessorStep(*teacher, 2))
            TeacherLifeEventPopup::OpenSpecial(teacherProfile, teacher, step, true);
        return;
    }
    if (auto step = story::TakeNextStep()) TeacherLifeEventPopup::OpenSpecial(nullptr, teacher, step->event, false);
}

// Puts the candidate on the staff. A successor is written into the retiring teacher's existing
// record, so whoever else holds that record sees the new person; an ordinary hire joins the roster
// as a new teacher.
void TeacherQnARewardPopup::CompleteHire() {
    if (isRetire) {
        TeacherProfile& figure = Require(teacherProfile, "the retiring figure");
        TeachersData& place = Require(figure.teacher.get(), "the retiring teacher");
        // Has to come before the copy below, which overwrites the retiring teacher's section role
        // that is tested here.
        if (place.sectionHead != SectionHeadType::none) bottom_bar_events::showSectionHeadBlip.Raise();
        // The successor takes the person, the look and the stats; the place in the
        // school, its parent and any building stay the retiring teacher's.
        place.sectionHead = teacher->sectionHead;
        place.Info = teacher->Info;
        place.avatarID = teacher->avatarID;
        place.perstige = teacher->perstige;
        place.enrollValue = teacher->enrollValue;
        // The pointer is assigned, not the stats behind it, so the candidate's record and the
        // place share one stats object from here on.
        place.subjectStatdnQnAData = teacher->subjectStatdnQnAData;
        // The figure refreshes only after the whole record has been replaced, so it cannot show a
        // mix of two people.
        figure.UpdateUI();
        figure.ProfileUpdate();
    } else {
        Require(story::Roster(), "the roster").AddNewTeacher(teacher);
    }
    // The staff is saved before the number that moves the story past the hire: a game
    // that stops in between keeps its new teacher rather than losing it for good.
    TeacherManager::saveCharacterData.Raise();
    SaveSequenceAndRestart();
}

// Stores the story's current number as the point reached. The calendar starts again only when
// exactly one popup is counted, so others still open keep this call from starting it.
void TeacherQnARewardPopup::SaveSequenceAndRestart() {
    DBRepo::SetQnASequenceNumber(story::CurrentSequence());
    if (PopupManager::PupupCount == 1) calendar_events::startDateTimer.Raise();
}

void TeacherQnARewardPopup::DeclareReferences(ReferenceList& list) const {
    TeacherCardPopup::DeclareReferences(list);
    // A template is not an object that can be listed, so the popup itself stands in as the
    // non-null mark of a template that is set.
    list.Add("resultPatch1", resultPatch1 ? this : nullptr);
    list.Add("resultPatch2", resultPatch2 ? this : nullptr);
    list.Add("ansDiscriptionText", ansDiscriptionText);
    list.Add("nextQnAText", nextQnAText);
    list.Add("container", container);
    for (const SpriteRef* icon : {&iqIcon, &personaIcon, &skillIcon, &incomeIcon, &enrollIcon, &perstigeIcon,
                                  &enrollTotalIcon, &incomeTotalIcon})
        list.Add("icon", icon->get());
    list.Add("okButton", okButton);
    list.Add("card", card);
}

}  // namespace game
