/*
 * Checks which sprite stands for a teacher, a principal or a builder. The avatar is chosen by the
 * record's kind, gender and avatar id, and the person's age then picks one of its three sprites.
 * Sprites are compared by pointer, so a hit in the wrong avatar or at the wrong index fails.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Log.h"
#include "game/content/CharacterAvatarAsset.h"
#include "game/staff/model/TeacherPortrait.h"
#include "game/staff/model/TeachersData.h"

using namespace game;

namespace {

AvatarRef Avatar(int id, Gender g, int sprites) {
    auto a = std::make_shared<CharacterAvatar>();
    a->avatarId = id;
    a->gender = g;
    for (int i = 0; i < sprites; ++i) a->avatarSprites.push_back(std::make_shared<engine::Sprite>());
    return a;
}

TEST(PortraitRuleTest, TeachersAndPrincipalsOfBothGendersAndBuilders) {
    engine::HeadlessApp app;
    auto& avatars = app.GetRuntime().CreateObject("Data")->AddComponent<CharacterAvatarAsset>();
    // Id 7 is used here and again in the builder list, so the expected sprite shows which list was
    // searched.
    avatars.allAvatars = {Avatar(7, Gender::Female, 3)};
    avatars.principaMaleAvater = Avatar(100, Gender::Male, 3);
    avatars.principaFemaleAvater = Avatar(101, Gender::Female, 3);
    avatars.allBuilderAvatar = {Avatar(7, Gender::Male, 3)};
    auto record = [](Teacher kind, Gender g, int avatarId, int age) {
        TeachersData t;
        t.subjectStatdnQnAData = std::make_shared<SubjectStatsNQnAData>();
        t.subjectStatdnQnAData->teacher = kind;
        t.Info = std::make_shared<CharacterDetails>(CharacterDetails{"X", age, g});
        t.avatarID = avatarId;
        return t;
    };
    // The ages used map to sprites as follows: 20 gives index 0, 30 and 35 give index 1, and 50
    // gives index 2.
    EXPECT_EQ(TeacherPortrait(avatars, record(Teacher::MathTeacher, Gender::Female, 7, 50)),
              avatars.allAvatars[0]->avatarSprites[2]);
    EXPECT_EQ(TeacherPortrait(avatars, record(Teacher::principal, Gender::Male, 100, 20)),
              avatars.principaMaleAvater->avatarSprites[0]);
    EXPECT_EQ(TeacherPortrait(avatars, record(Teacher::principal, Gender::Female, 101, 35)),
              avatars.principaFemaleAvater->avatarSprites[1]);
    // A principal whose id is not its principal avatar's gets none.
    engine::LogCapture log;
    // Id 100 does exist, but it belongs to the male principal's avatar while the record is female.
    EXPECT_EQ(TeacherPortrait(avatars, record(Teacher::principal, Gender::Female, 100, 35)), nullptr);
    // Builders come from the builder list whatever their kind.
    EXPECT_EQ(BuilderPortrait(avatars, record(Teacher::principal, Gender::Male, 7, 30)),
              avatars.allBuilderAvatar[0]->avatarSprites[1]);
}

}  // namespace
