#pragma once
// The real game scene brought to gameplay, and a school built or grown on it as the
// first-start choice and the years would build it.
#include <memory>
#include <optional>

#include "engine/backend/headless/HeadlessApp.h"
#include "../FirstStartChoice.h"
#include "../WithoutTutorial.h"
#include "game/content/CharacterAvatarAsset.h"
#include "game/content/CharacterListAssets.h"
#include "game/content/SubjectStatdnQnADataAsset.h"
#include "game/scene/GameScene.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/StateManager.h"
#include "game/shell/flow/GameState.h"
#include "game/staff/TeacherManager.h"
#include "game/staff/TeacherProfile.h"

namespace school_test {

// Builds the scene on `app` and runs it until the gameplay state has started the roster.
inline game::TeacherManager* StartGameplay(engine::HeadlessApp& app) {
    game::StateManager::curruntState = nullptr;
    game::BuildGameScene(app.GetRuntime());
    test::SwitchOffTheTutorial();
    const bool reached = app.AdvanceUntil(
        [] { return game::Finder::gameState && game::StateManager::curruntState == game::Finder::gameState->gamePlayState; },
        30);
    if (!reached || !game::Finder::gameplayScreenHandler) return nullptr;
    test::PutAwayFirstStartChoice();
    return game::Finder::gameplayScreenHandler->teacherManager;
}

// The principal the first-start choice would add: first on the roster.
inline std::shared_ptr<game::TeachersData> MakePrincipal(game::Gender gender = game::Gender::Female, int age = 45) {
    auto p = std::make_shared<game::TeachersData>();
    p->subjectStatdnQnAData = game::Finder::subjectStatdnQnADataAsset->GetRandomSELEMENTARY_SCHOOLPrincipleQnAData();
    const auto& people = *game::Finder::characterListAsset;
    p->Info = gender == game::Gender::Female ? people.GetRandomFemaleName() : people.GetRandomMaleName();
    p->Info->age = age;
    const auto& avatars = *game::Finder::characterAvatarAsset;
    p->avatarID = (gender == game::Gender::Female ? avatars.principaFemaleAvater : avatars.principaMaleAvater)->avatarId;
    p->parentIndex = -1;
    return p;
}

inline void NewSchool(game::TeacherManager& roster) {
    roster.inGameTeachers = {MakePrincipal()};
    roster.InitTeachersHierarchyFirstTime();
}

// Hires `count` teachers of the category's kinds, in catalogue order, round and round.
inline void Hire(game::TeacherManager& roster, game::SchoolCatagory category, int count) {
    const auto& catalogue = *game::Finder::subjectStatdnQnADataAsset;
    const game::KindList* kinds = &catalogue.ELEMENTARY_SCHOOL;
    if (category == game::SchoolCatagory::JUNIOR_HIGH) kinds = &catalogue.JUNIOR_HIGH_SCHOOL;
    if (category == game::SchoolCatagory::SENIOR_HIGH) kinds = &catalogue.SENIOR__HIGH_SCHOOL;
    std::vector<game::Teacher> pool;
    for (const auto& k : *kinds)
        if (k && !k->isPrinciple) pool.push_back(k->teacher);
    for (int i = 0; i < count && !pool.empty(); ++i)
        roster.AddNewTeacher(roster.GetNewTeacherData(pool[std::size_t(i) % pool.size()])[0]);
}

// A new school grown through `years` more school years, then staffed to about 30.
inline void GrowSchool(game::TeacherManager& roster, int years = 11, int perCategory = 10) {
    NewSchool(roster);
    for (int i = 0; i < years; ++i) game::TeacherManager::addNewGradeAndSchool.Raise();
    Hire(roster, game::SchoolCatagory::ELEMENTARY_SCHOOL, perCategory - 2);
    if (roster.GetSchool("Junior")) Hire(roster, game::SchoolCatagory::JUNIOR_HIGH, perCategory);
    if (roster.GetSchool("Senior")) Hire(roster, game::SchoolCatagory::SENIOR_HIGH, perCategory);
}

}  // namespace school_test
