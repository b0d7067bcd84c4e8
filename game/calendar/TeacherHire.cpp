/*
 * Shows one hire candidate and, on a tap, closes the current popup and opens the next step of the
 * conversation. Init serves an ordinary hire and InitRetire the replacement of a retiring figure;
 * both go through Fill, then write the salary in their own wording. The retire flag stored there
 * decides where the tap looks for the next step.
 */
#include "game/calendar/TeacherHire.h"

#include <string>

#include "engine/serial/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/calendar/LifeEventTexts.h"
#include "game/calendar/StoryCursor.h"
#include "game/calendar/TeacherLifeEventPopup.h"
#include "game/shell/Finder.h"
#include "game/shell/Require.h"
#include "game/shell/Utils.h"
#include "game/staff/model/FigureTexts.h"
#include "game/staff/model/TeacherPortrait.h"
#include "game/staff/model/TeachersData.h"

namespace game {

void TeacherHire::OnEnable() {
    // The handler captures this, so the connection is kept in click_ and dropped in OnDisable.
    click_ = Require(button, "button").onClick.Connect([this] { OnClickHireBtn(); });
}

void TeacherHire::OnDisable() { click_.Reset(); }

void TeacherHire::Fill(const TeachersData& candidate, const std::shared_ptr<QnA>& event, TeacherLifeEventPopup* popup,
                       std::vector<std::shared_ptr<TeachersData>> candidates, bool retire, bool iqPrefix) {
    isRetire = retire;
    teachersList = std::move(candidates);
    qnA = event;
    teacherLifeEventPopup = popup;
    // The candidates share one stats record; from here on the strip holds its own.
    teachersD = std::make_shared<TeachersData>(engine::DeepCopy(candidate));
    const auto& avatars = Require(Finder::characterAvatarAsset, "Finder.characterAvatarAsset");
    myAvatar = avatars.GetAvatarById(teachersD->avatarID);
    Require(profileIcon, "profileIcon").SetSprite(TeacherPortrait(avatars, *teachersD));
    Require(nameText, "nameText").SetText(PersonName(*teachersD));
    // Init and InitRetire read the salary through this pointer after Fill without checking it
    // again.
    const auto& stats = Require(teachersD->subjectStatdnQnAData.get(), "candidate's stats");
    Require(iqText, "iqText").SetText((iqPrefix ? "IQ : " : "") + ShortNumberText(stats.iQ));
    Require(personaText, "personaText").SetText(ShortNumberText(stats.persona));
    Require(skillText, "skillText").SetText(ShortNumberText(stats.skill));
}

void TeacherHire::Init(std::shared_ptr<TeachersData> teachersData, std::shared_ptr<QnA> event,
                       TeacherLifeEventPopup* popup, std::vector<std::shared_ptr<TeachersData>> candidates,
                       bool retire) {
    // Fill has to run first, as the salary is read from the copy it makes.
    Fill(Require(teachersData.get(), "teachersData"), event, popup, std::move(candidates), retire, true);
    engine::Text& income = Require(incomeText, "incomeText");
    income.SetText("-$" + Utils::FormatNumberWithSuffix(teachersD->subjectStatdnQnAData->salaryPerMonth) + "/m");
    income.SetColor(negativeColor);
}

void TeacherHire::InitRetire(TeacherProfile* figure, std::shared_ptr<TeachersData> teachersData,
                             std::shared_ptr<QnA> event, TeacherLifeEventPopup* popup,
                             std::vector<std::shared_ptr<TeachersData>> candidates, bool retire) {
    // Kept for the tap, which hands the figure on to the next popup; Init leaves it unset.
    teacherProfile = figure;
    Fill(Require(teachersData.get(), "teachersData"), event, popup, std::move(candidates), retire, false);
    Require(incomeText, "incomeText")
        .SetText("$-" + Utils::FormatNumberWithSuffix(teachersD->subjectStatdnQnAData->salaryPerMonth) + "/month");
}

void TeacherHire::OnClickHireBtn() {
    // The old popup is closed before the next one is requested. The members read below need the
    // strip to outlast this call.
    Require(teacherLifeEventPopup, "teacherLifeEventPopup").Hide();
    const auto candidate = teachersD;
    if (isRetire) {
        // A successor's conversation runs along the candidate's own hire chain, going on at index
        // 1, and leaves the story number alone. An ordinary hire takes the next story number
        // instead and passes no figure. In both cases nothing opens when the step is missing.
        if (auto step = story::SuccessorStep(*candidate, 1))
            TeacherLifeEventPopup::OpenSpecial(teacherProfile, candidate, step, true);
        return;
    }
    if (auto step = story::TakeNextStep()) TeacherLifeEventPopup::OpenSpecial(nullptr, candidate, step->event, false);
}

void TeacherHire::DeclareReferences(ReferenceList& list) const {
    list.Add("profileIcon", profileIcon);
    list.Add("nameText", nameText);
    list.Add("iqText", iqText);
    list.Add("personaText", personaText);
    list.Add("skillText", skillText);
    list.Add("incomeText", incomeText);
    list.Add("button", button);
}

}  // namespace game
