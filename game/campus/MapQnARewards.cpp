/*
 * Shows what an answer to a building event brings, and applies it when OK is pressed. Init only
 * builds the preview: the result text and one row per change, worked out from the principal's
 * stats and the school's totals. OnClickOkButton then changes the same principal record and the
 * stored totals, notifies the screen, asks for both saves, restarts the map clock and closes the
 * popup. Nothing is applied until that press.
 */
#include "game/campus/MapQnARewards.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/calendar/model/CalendarEvents.h"
#include "game/calendar/LifeEventTexts.h"
#include "game/calendar/OutcomeRows.h"
#include "game/calendar/ResultHolder.h"
#include "game/campus/MapManager.h"
#include "game/content/BuildingEvents.h"
#include "game/persistence/DBRepo.h"
#include "game/persistence/PrefsData.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Require.h"
#include "game/shell/TutorialCalls.h"
#include "game/sound/HapticFeedbackGenerator.h"
#include "game/staff/TeacherManager.h"
#include "game/staff/model/TeachersData.h"

namespace game {

namespace {

constexpr float kStatLimit = 100;

// Holds a stat between -100 and 100: 95 with a reward of 10 gives 100, and -95 with -10 gives
// -100.
float AddWithin(float value, int reward) { return std::clamp(value + float(reward), -kStatLimit, kStatLimit); }

}  // namespace

void MapQnARewards::Init(std::shared_ptr<TeachersData> teachers, std::shared_ptr<ResultnReward> resultnRewards,
                         std::shared_ptr<BuildingQnA> qnA) {
    teacher = std::move(teachers);
    resultnReward = std::move(resultnRewards);
    const TeachersData& t = Require(teacher.get(), "the principal's record");
    const ResultnReward& r = Require(resultnReward.get(), "the answer's outcome");
    ShowHeader(Require(qnA.get(), "the event").title, NameLine(t), t);
    Require(ansDiscriptionText, "ansDiscriptionText").SetText(r.result);  // as authored

    // Totals as they stand before the outcome is applied. The OK handler reads them again, so a
    // change made while the popup is open is not overwritten.
    const SchoolTotals school{DBRepo::GetCash(), DBRepo::GetEnroll(), DBRepo::GetPrestige()};
    const auto rows = RegularOutcomeRows(Require(t.subjectStatdnQnAData.get(), "the principal's stats"), r, school,
                                         {positiveColor, negativeColor, brownColor});
    // Indexed by the numeric value of row.icon, so the order here must match that enum; a new enum
    // value needs its icon at the same place.
    const engine::SpriteRef icons[] = {iqIcon,        personaIcon,     skillIcon,       perstigeIcon,
                                       enrollTotalIcon, incomeTotalIcon, incomeIcon,      enrollIcon};
    engine::SceneObject& parent = Require(container, "container");
    for (const auto& row : rows) {
        engine::SceneObject* made = Owner().GetRuntime().Instantiate(row.rate ? resultPatch2 : resultPatch1, &parent);
        auto* holder = made ? made->GetComponent<ResultHolder>() : nullptr;
        Require(holder, row.rate ? "resultPatch2" : "resultPatch1")
            .Init(icons[static_cast<int>(row.icon)], row.change, row.value);
    }
    FitCard(card, cardHeightAboveRows, parent.GetComponent<engine::VerticalLayoutGroup>(), cardMarginBelowRows);
}

// Rewards of 0 are skipped altogether, so an untouched stat is not clamped and an unchanged total
// raises no update event.
void MapQnARewards::OnClickOkButton() {
    SubjectStatsNQnAData& t = Require(Require(teacher.get(), "the principal's record").subjectStatdnQnAData.get(),
                                      "the principal's stats");
    const ResultnReward& r = Require(resultnReward.get(), "the answer's outcome");
    if (r.iQReward != 0) t.iQ = AddWithin(t.iQ, r.iQReward);
    if (r.personaReward != 0) t.persona = AddWithin(t.persona, r.personaReward);
    if (r.skillReward != 0) t.skill = AddWithin(t.skill, r.skillReward);
    // The per-second rates are added as they are, without the limit that the three stats above
    // have.
    if (r.incomePerSec != 0) t.incomePerSec += r.incomePerSec;
    if (r.enrollPerSec != 0) t.enrollPerSec += r.enrollPerSec;
    if (r.prestigeTotalImpact != 0) {
        // The fraction is dropped towards zero before clamping: 40.6 plus 5 is stored as 45, and
        // 98 plus 5 as 100.
        const double p = std::trunc(DBRepo::GetPrestige() + r.prestigeTotalImpact);
        DBRepo::SetPrestige(std::clamp(p, -100.0, 100.0));
        // Raised after the new value is stored, as with enrolment and cash below, so a listener
        // that reads the total gets the new one.
        GameplayScreenHandler::OnPrestigeUpdate.Raise();
    }
    if (r.enrollTotalImpact != 0) {
        DBRepo::SetEnroll(DBRepo::GetEnroll() + r.enrollTotalImpact);
        GameplayScreenHandler::OnEnrollUpdate.Raise();
    }
    if (r.cashTotalImpact != 0) {
        DBRepo::SetCash(DBRepo::GetCash() + r.cashTotalImpact);
        GameplayScreenHandler::OnCashUpdate.Raise();
    }
    // The principal's changed stats and the building's next event are kept at once, as a
    // life event's outcome keeps its teacher's.
    TeacherManager::saveCharacterData.Raise();
    MapManager::saveBuildingData.Raise();
    // The clock has been paused since the event opened, and this is what sets it going again;
    // leaving it out would keep it stopped.
    calendar_events::startMapTimer.Raise();
    Hide();
    // Phase 0 passes here once. The phase is moved on before the tutorial is raised, so later
    // outcomes do not start it again.
    if (PrefsData::TutorialPhase.Get() == 0) {
        PrefsData::TutorialPhase.Set(1);  // this key flushes the store as it is written
        tutorial_calls::ShowCoreTutorial.Raise();
    }
}

void MapQnARewards::OnEnable() {
    bindings_.Bind(okButton, "okButton", [this] { OnClickOkButton(); });
    HapticFeedbackGenerator::Haptic(FeedbackType::MediumImpact);
}

void MapQnARewards::OnDisable() { bindings_.Clear(); }

void MapQnARewards::DeclareReferences(ReferenceList& list) const {
    TeacherCardPopup::DeclareReferences(list);
    list.Add("ansDiscriptionText", ansDiscriptionText);
    list.Add("container", container);
    list.Add("okButton", okButton);
}

}  // namespace game
