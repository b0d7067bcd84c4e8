/*
 * Builds the game scene on the headless app and checks that the content reached through Finder can
 * be used together. A principal's stats and a person are drawn and joined into one record, whose
 * portrait must resolve to a sprite. The scene must be built before Finder is read, while the
 * scene values are loaded from their own file.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/platform/ScopedServices.h"
#include "game/content/CharacterAvatarAsset.h"
#include "game/content/CharacterListAssets.h"
#include "game/content/ContentManifest.h"
#include "game/content/values/SceneValues.h"
#include "game/content/SubjectStatdnQnADataAsset.h"
#include "game/scene/GameScene.h"
#include "game/shell/Finder.h"
#include "game/shell/StateManager.h"
#include "game/staff/model/TeacherPortrait.h"
#include "game/staff/model/TeachersData.h"

using namespace game;

namespace {

TEST(DataSetsTest, TheSceneLoadsTheAuthoredContentIntoTheRegistry) {
    engine::ScopedServices services;
    engine::LogCapture log;
    engine::HeadlessApp app;
    BuildGameScene(app.GetRuntime());
    // This pointer is static and outlives the app, so it is cleared before a later test could
    // follow it.
    StateManager::curruntState = nullptr;
    EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Error), 0);

    auto& catalogue = *Finder::subjectStatdnQnADataAsset;
    ASSERT_NE(catalogue.GetSchoolQnAData(Teacher::CounselorStudentCareerSR), nullptr);
    auto principal = catalogue.GetRandomSELEMENTARY_SCHOOLPrincipleQnAData();
    ASSERT_TRUE(principal);
    EXPECT_FALSE(principal->QnAList.empty());

    auto person = Finder::characterListAsset->GetRandomFemaleName();
    ASSERT_TRUE(person);
    TeachersData head;
    head.Info = person;
    head.subjectStatdnQnAData = principal;
    head.avatarID = Finder::characterAvatarAsset->principaFemaleAvater->avatarId;
    auto sprite = TeacherPortrait(*Finder::characterAvatarAsset, head);
    ASSERT_TRUE(sprite);
    EXPECT_NE(sprite->path.find("principal_f"), std::string::npos);
    EXPECT_GT(sprite->pixelWidth, 0);

    // The scene values come through the same reader the checker uses.
    SceneValues values;
    // Starts from a value the last check rejects, so that check passes only if the load really
    // replaced it.
    values.dateTimeManager.incrementFrequency = -1;
    std::string error;
    ASSERT_TRUE(LoadSceneValues(engine::AssetPaths::Resolve(content_files::kSceneValues), values, error))
        << error;
    EXPECT_GT(values.dateTimeManager.incrementFrequency, 0.f);
}

}  // namespace
