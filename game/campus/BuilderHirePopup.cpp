/*
 * Fills the builder popup and turns a click on one of its strips into a running construction. The
 * popup's Init reads the building's record, has GetBuilderForMap make a candidate from each
 * builder template, and gives each candidate a strip with the build time and price found at the
 * same index. A click on a strip's button closes the popup, writes the choice into the building's
 * record, starts the build, has it saved, takes the price and lets the map clock run again. The
 * record and the candidates' stats are shared pointers, so what is written here is seen by the
 * building too.
 */
#include "game/campus/BuilderHirePopup.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/calendar/LifeEventTexts.h"
#include "game/calendar/model/CalendarEvents.h"
#include "game/campus/BuildingHandler.h"
#include "game/campus/MapManager.h"
#include "game/campus/model/CampusRules.h"
#include "game/content/CharacterAvatarAsset.h"
#include "game/content/CharacterListAssets.h"
#include "game/persistence/DBRepo.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Require.h"
#include "game/shell/TutorialFlags.h"
#include "game/shell/Utils.h"
#include "game/staff/TeacherManager.h"
#include "game/staff/model/FigureTexts.h"
#include "game/staff/model/TeacherPortrait.h"

namespace game {

using namespace engine;

namespace {

CharacterAvatarAsset& Avatars() { return Require(Finder::characterAvatarAsset, "Finder.characterAvatarAsset"); }

// A random builder portrait of the person's gender; 0 when the set has none.
int RandomBuilderAvatar(const CharacterDetails* person) {
    // A missing person, like any gender other than Female, gets a portrait from the male set.
    const bool female = person && person->gender == Gender::Female;
    const AvatarRef avatar = female ? Avatars().GetBuilderRandomFemaleAvatar() : Avatars().GetBuilderRandomMaleAvatar();
    return avatar ? avatar->avatarId : 0;
}

}  // namespace

// The strip.

void BuilderHire::Init(std::shared_ptr<TeachersData> candidate, BuilderHirePopup* popup, BuildingHandler* building,
                       float time, float cost) {
    // The parameter is empty after the move, so everything below reads the member.
    teachersData = std::move(candidate);
    builderHirePopup = popup;
    buildingHandler = building;
    builtTime = time;
    builtCost = cost;
    const TeachersData& t = Require(teachersData.get(), "BuilderHire.teachersData");
    Require(profileIcon, "BuilderHire.profileIcon").SetSprite(BuilderPortrait(Avatars(), t));
    Require(nameText, "BuilderHire.nameText").SetText(t.Info && t.Info->name ? *t.Info->name : "");
    // A candidate without stats still gets a full strip, with 0 for all three figures.
    const SubjectStatsNQnAData* stats = t.subjectStatdnQnAData.get();
    Require(iqText, "BuilderHire.iqText").SetText(ShortNumberText(stats ? stats->iQ : 0));
    Require(personaText, "BuilderHire.personaText").SetText(ShortNumberText(stats ? stats->persona : 0));
    Require(skillText, "BuilderHire.skillText").SetText(ShortNumberText(stats ? stats->skill : 0));
    // A price of exactly 0 reads "Buy" with no amount; any other price is the shortened number
    // after a "$".
    Require(incomeText, "BuilderHire.incomeText")
        .SetText(builtCost == 0 ? std::string("Buy") : "$" + Utils::FormatNumberWithSuffix(builtCost));
    Require(buildTimerText, "BuilderHire.buildTimerText").SetText(TimerFormat(builtTime) + " s");
}

// The game:: prefix is needed: without it the name would resolve to this member and call itself
// forever.
std::string BuilderHire::TimerFormat(float buildTimer) { return game::TimerFormat(buildTimer); }

// The record must hold the time and the builder before StartBuild runs, because the countdown
// starts from buildTimer and the building's profile is drawn from builder.
void BuilderHire::OnClickHireBtn() {
    BuilderHirePopup& popup = Require(builderHirePopup, "BuilderHire.builderHirePopup");
    BuildingHandler& building = Require(buildingHandler, "BuilderHire.buildingHandler");
    popup.Hide();
    BuildingData& record = Require(building.buildingData.get(), "BuildingHandler.buildingData");
    record.buildTimer = builtTime;
    // An existing builder object is kept and three of its fields are overwritten, so other holders
    // of that pointer see the new builder. Info and the stats are shared with the candidate, not
    // copied.
    if (!record.builder) record.builder = std::make_shared<TeachersData>();
    record.builder->Info = teachersData->Info;
    record.builder->avatarID = teachersData->avatarID;
    record.builder->subjectStatdnQnAData = teachersData->subjectStatdnQnAData;
    tutorial_flags::userClicked = true;
    building.StartBuild();
    // The bought building is stored before its price is taken: a game that stops in
    // between never keeps the payment without the building.
    MapManager::saveBuildingData.Raise();
    // Not compared with the cash: the buy button needed the unlock cost in hand, and the
    // top bar brings a cash below 0 back to 0.
    DBRepo::SetCash(DBRepo::GetCash() - builtCost);
    // Raised after SetCash so that listeners read the reduced amount.
    GameplayScreenHandler::OnCashUpdate.Raise();
    // Ends the pause that BuildingHandler::OnClickBuyBuilding raised when it opened this popup.
    calendar_events::startMapTimer.Raise();
}

// The click handler captures this strip, so the connection lasts only while the strip is enabled.
void BuilderHire::OnEnable() {
    hireConnection_ = Require(button, "BuilderHire.button").onClick.Connect([this] { OnClickHireBtn(); });
}

void BuilderHire::OnDisable() { hireConnection_.Reset(); }

// The popup, the building, the time and the cost are left out because Init supplies them at run
// time.
void BuilderHire::DeclareReferences(ReferenceList& list) const {
    list.Add("profileIcon", profileIcon);
    list.Add("nameText", nameText);
    list.Add("iqText", iqText);
    list.Add("personaText", personaText);
    list.Add("skillText", skillText);
    list.Add("incomeText", incomeText);
    list.Add("buildTimerText", buildTimerText);
    list.Add("button", button);
}

// The popup.

void BuilderHirePopup::Init(BuildingHandler* building) {
    GameplayScreenHandler& screen = Require(Finder::gameplayScreenHandler, "Finder.gameplayScreenHandler");
    const auto& roster = Require(screen.teacherManager, "GameplayScreenHandler.teacherManager").inGameTeachers;
    // An empty roster leaves the asking person null; the popup then shows the building's name as
    // its title and skips the person's header.
    teacher = roster.empty() ? nullptr : roster.front();
    buildingHandler = &Require(building, "BuilderHirePopup: the building");
    buildingData = building->buildingData;
    const BuildingData& record = Require(buildingData.get(), "BuildingHandler.buildingData");

    if (teacher)
        ShowHeader(record.buildingName, IsPrincipalRecord(*teacher) ? "Principal" : PersonName(*teacher), *teacher);
    else
        Require(titleText, "BuilderHirePopup.titleText").SetText(record.buildingName);
    Require(QuestionText, "BuilderHirePopup.QuestionText").SetText(record.builderQuestion);

    // GetBuilderForMap reads the buildingHandler member, so that has to be assigned first. The
    // result may contain null slots.
    const auto candidates = GetBuilderForMap();
    VerticalLayoutGroup& holder = Require(messageStripHolder, "BuilderHirePopup.messageStripHolder");
    if (!hireBuilderTemplate) throw MissingReference("BuilderHirePopup.hireBuilderTemplate");
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const auto& candidate = candidates[i];
        // A null slot is skipped without shifting the others: if slot 1 is missing, slot 2 still
        // uses buildTimeList[2] and cost[2].
        if (!candidate) continue;
        SceneObject* strip = Owner().GetRuntime().Instantiate(hireBuilderTemplate, &holder.Owner());
        strip->SetAsLastSibling();
        // Has to come before the strip's Init, which prints figures from this same stats object. A
        // failure is logged and the strip is made all the same.
        if (candidate->subjectStatdnQnAData && !ApplyBuilderNumbers(*candidate->subjectStatdnQnAData))
            Log::Error("The builder template " + std::to_string(i) + " of " + record.buildingName +
                       " holds no four numbers in its first answer");
        // This is the portrait the strip shows and the one a hire stores in the record.
        candidate->avatarID = RandomBuilderAvatar(candidate->Info.get());
        // A list that is too short gives 0. With two times listed, strip 2 gets 0 seconds, and
        // hiring that builder finishes the building without any countdown.
        const float time = i < building->buildTimeList.size() ? building->buildTimeList[i] : 0;
        const float cost = i < record.cost.size() ? float(record.cost[i]) : 0;
        Require(strip->GetComponent<BuilderHire>(), "the builder strip's BuilderHire")
            .Init(candidate, this, building, time, cost);
    }
    holder.SetSpacing(0);
}

std::array<std::shared_ptr<TeachersData>, 3> BuilderHirePopup::GetBuilderForMap() const {
    std::array<std::shared_ptr<TeachersData>, 3> candidates;
    const auto& names = Require(Finder::characterListAsset, "Finder.characterListAsset");
    const BuildingHandler& building = Require(buildingHandler, "BuilderHirePopup.buildingHandler");
    // The array keeps its three slots whatever the building offers; a slot without a template is
    // logged and stays null, which callers must check.
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (i >= building.builderList.size() || !building.builderList[i]) {
            Log::Error("The building has no builder template " + std::to_string(i));
            continue;
        }
        auto candidate = std::make_shared<TeachersData>();
        // The template supplies only the stats. The person is drawn at random on each call, and
        // that person's gender then decides which portrait set is used below.
        candidate->Info = names.GetRandomAnyGenderName();
        // Shared with the template, not copied.
        candidate->subjectStatdnQnAData = building.builderList[i]->subjectStatdnQnAData;
        candidate->avatarID = RandomBuilderAvatar(candidate->Info.get());
        candidates[i] = std::move(candidate);
    }
    return candidates;
}

void BuilderHirePopup::DeclareReferences(ReferenceList& list) const {
    TeacherCardPopup::DeclareReferences(list);
    // The template is not a plain pointer, so this object's own address stands for "set" and null
    // for "not set".
    list.Add("hireBuilderTemplate", hireBuilderTemplate ? this : nullptr);
    list.Add("QuestionText", QuestionText);
    list.Add("messageStripHolder", messageStripHolder);
}

}  // namespace game
