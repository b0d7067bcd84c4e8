#include "game/campus/MapQnARewards.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/calendar/model/CalendarEvents.h"
#include "game/campus/MapQnATexts.h"
#include "game/campus/MapResultHolder.h"
#include "game/content/BuildingEvents.h"
#include "game/persistence/DBRepo.h"
#include "game/persistence/PrefsData.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Require.h"
#include "game/shell/TutorialCalls.h"
#include "game/sound/HapticFeedbackGenerator.h"
#include "game/staff/model/TeacherPortrait.h"
#include "game/staff/model/TeachersData.h"

namespace game {

using namespace map_qna;

namespace {

constexpr float kStatLimit = 100;

float AddWithin(float value, int reward) { return std::clamp(value + float(reward), -kStatLimit, kStatLimit); }

}  // namespace

void MapQnARewards::Init(std::shared_ptr<TeachersData> teachers, std::shared_ptr<ResultnReward> resultnRewards,
                         std::shared_ptr<BuildingQnA> qnA) {
    teacher = std::move(teachers);
    resultnReward = std::move(resultnRewards);
    const TeachersData& t = Require(teacher.get(), "the principal's record");
    const ResultnReward& r = Require(resultnReward.get(), "the answer's outcome");
    Require(titleText, "titleText").SetText(Require(qnA.get(), "the event").title);
    Require(ansDiscriptionText, "ansDiscriptionText").SetText(r.result);
    Require(playerName, "playerName").SetText(NameAndJobTitle(t));
    Require(teacherIcon, "teacherIcon")
        .SetSprite(TeacherPortrait(Require(Finder::characterAvatarAsset, "Finder.characterAvatarAsset"), t));

    const SchoolAmounts school{DBRepo::GetCash(), DBRepo::GetEnroll(), DBRepo::GetPrestige()};
    const auto rows = OutcomeRows(Require(t.subjectStatdnQnAData.get(), "the principal's stats"), r, school,
                                  {positiveColor, negativeColor, brownColor});
    const engine::SpriteRef icons[] = {iqIcon,        personaIcon,     skillIcon,       perstigeIcon,
                                       enrollTotalIcon, incomeTotalIcon, incomeIcon,      enrollIcon};
    engine::SceneObject& parent = Require(container, "container");
    for (const auto& row : rows) {
        engine::SceneObject* made = Owner().GetRuntime().Instantiate(row.rate ? resultPatch2 : resultPatch1, &parent);
        auto* holder = made ? made->GetComponent<MapResultHolder>() : nullptr;
        Require(holder, row.rate ? "resultPatch2" : "resultPatch1")
            .Init(icons[static_cast<int>(row.icon)], row.change, row.value);
    }
    if (card) {
        auto& rect = engine::RectTransform::Of(*card);
        rect.SetSizeDelta({rect.SizeDelta().x, cardHeightAboveRows + rowHeight * float(rows.size()) + cardMarginBelowRows});
    }
}

void MapQnARewards::OnClickOkButton() {
    SubjectStatsNQnAData& t = Require(Require(teacher.get(), "the principal's record").subjectStatdnQnAData.get(),
                                      "the principal's stats");
    const ResultnReward& r = Require(resultnReward.get(), "the answer's outcome");
    if (r.iQReward != 0) t.iQ = AddWithin(t.iQ, r.iQReward);
    if (r.personaReward != 0) t.persona = AddWithin(t.persona, r.personaReward);
    if (r.skillReward != 0) t.skill = AddWithin(t.skill, r.skillReward);
    if (r.incomePerSec != 0) t.incomePerSec += r.incomePerSec;
    if (r.enrollPerSec != 0) t.enrollPerSec += r.enrollPerSec;
    if (r.prestigeTotalImpact != 0) {
        const double p = std::trunc(DBRepo::GetPrestige() + r.prestigeTotalImpact);
        DBRepo::SetPrestige(std::clamp(p, -100.0, 100.0));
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
    calendar_events::startMapTimer.Raise();
    Hide();
    if (PrefsData::TutorialPhase.Get() == 0) {
        PrefsData::TutorialPhase.Set(1);  // this key flushes the store as it is written
        tutorial_calls::ShowCoreTutorial.Raise();
    }
}

void MapQnARewards::Hide() { ClosePopup(*this); }

void MapQnARewards::HideOnClickDown() { Require(canvasGroup, "canvasGroup").SetAlpha(0); }

void MapQnARewards::ShowClickUp() { Require(canvasGroup, "canvasGroup").SetAlpha(1); }

void MapQnARewards::OnEnable() {
    bindings_.Bind(okButton, "okButton", [this] { OnClickOkButton(); });
    HapticFeedbackGenerator::Haptic(FeedbackType::MediumImpact);
}

void MapQnARewards::OnDisable() { bindings_.Clear(); }

void MapQnARewards::DeclareReferences(ReferenceList& list) const {
    list.Add("titleText", titleText);
    list.Add("playerName", playerName);
    list.Add("ansDiscriptionText", ansDiscriptionText);
    list.Add("teacherIcon", teacherIcon);
    list.Add("container", container);
    list.Add("canvasGroup", canvasGroup);
    list.Add("okButton", okButton);
}

}  // namespace game
