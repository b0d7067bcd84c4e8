/*
 * Checks how portraits, names and building events are picked from content lists: a sprite by age,
 * a person or avatar at random by gender, and the first building record of a type. The fixture
 * puts the avatar and people components on one object of a headless app. Each test fills the lists
 * it needs and calls the pickers directly, without stepping a frame.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/content/CharacterAvatarAsset.h"
#include "game/content/CharacterListAssets.h"
#include "game/content/MapQnAData.h"

using namespace game;

namespace {

// Sprites are named sprite0, sprite1 and so on in list order, which lets SpriteIndex turn a picked
// sprite back into its position.
AvatarRef Avatar(int id, Gender g, int sprites) {
    auto a = std::make_shared<CharacterAvatar>();
    a->avatarId = id;
    a->gender = g;
    for (int i = 0; i < sprites; ++i) {
        auto s = std::make_shared<engine::Sprite>();
        s->path = "sprite" + std::to_string(i);
        a->avatarSprites.push_back(s);
    }
    return a;
}

class PeopleTest : public ::testing::Test {
protected:
    engine::HeadlessApp app;
    engine::SceneObject* data = app.GetRuntime().CreateObject("Data");
    CharacterAvatarAsset& avatars = data->AddComponent<CharacterAvatarAsset>();
    CharacterListAssets& people = data->AddComponent<CharacterListAssets>();
};

// Skips the six letters of "sprite", so "sprite45" gives 45; a null sprite gives -1, which no case
// expects.
int SpriteIndex(const engine::SpriteRef& s) { return s ? std::stoi(s->path.substr(6)) : -1; }

TEST_F(PeopleTest, AgeBandsSplitFifteenToSixty) {
    struct Case {
        int sprites, age, index;
    };
    // The results fit bands of 45 / sprites whole years, at least 1, counted from 15. Four sprites
    // give 11 years: bands start at 15, 26, 37 and 48, and 59 stays on the last sprite. Fifty
    // sprites give 1 year, so age 60 reaches index 45. Ages outside 15 to 60 take the nearest end.
    const Case cases[] = {
        {3, 29, 0}, {3, 30, 1}, {3, 44, 1}, {3, 45, 2}, {3, 60, 2}, {3, 5, 0}, {3, 99, 2},
        {4, 25, 0}, {4, 26, 1}, {4, 37, 2}, {4, 48, 3}, {4, 59, 3}, {4, 60, 3},
        {1, 15, 0}, {1, 60, 0}, {50, 60, 45}, {50, 15, 0}, {50, 16, 1},
    };
    for (const auto& c : cases) {
        auto a = Avatar(1, Gender::Male, c.sprites);
        EXPECT_EQ(SpriteIndex(avatars.GetAvatarByAge(c.age, a.get())), c.index)
            << c.sprites << " sprites, age " << c.age;
    }
    engine::LogCapture log;
    auto empty = Avatar(1, Gender::Male, 0);
    EXPECT_EQ(avatars.GetAvatarByAge(30, empty.get()), nullptr);
    EXPECT_EQ(avatars.GetAvatarByAge(30, nullptr), nullptr);
    // An avatar without sprites and a null avatar log the same message, hence two.
    EXPECT_EQ(log.Count("Avatar sprite list is empty!"), 2);
}

TEST_F(PeopleTest, RandomPicksFollowGenderAndReturnIndependentCopies) {
    people.characterDetails = {
        std::make_shared<CharacterDetails>(CharacterDetails{"Ann", 30, Gender::Female}),
        std::make_shared<CharacterDetails>(CharacterDetails{"Bob", 40, Gender::Male})};
    engine::Random::Seed(11);
    // With one person of each gender, a pick that ignored gender would almost surely go wrong
    // within 20 rounds.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(*people.GetRandomMaleName()->name, "Bob");
        EXPECT_EQ(*people.GetRandomFemaleName()->name, "Ann");
    }
    auto a = people.GetRandomAnyGenderName();
    auto b = people.GetRandomAnyGenderName();
    // Whichever person was drawn, the change must stay in the copy: both source ages are checked
    // below.
    a->age += 1;
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(people.characterDetails[0]->age, 30);
    EXPECT_EQ(people.characterDetails[1]->age, 40);

    // The only avatar is female, so the male pick has no candidate and returns null.
    avatars.allAvatars = {Avatar(1, Gender::Female, 1)};
    EXPECT_EQ(avatars.GetAvatarRandomMaleAvatar(), nullptr);
    EXPECT_EQ(avatars.GetAvatarRandomFemaleAvatar(), avatars.allAvatars[0]);  // shared, not copied
    people.characterDetails.clear();
    EXPECT_EQ(people.GetRandomAnyGenderName(), nullptr);
}

TEST_F(PeopleTest, BuildingEventsLookUpTakesTheFirstOfATypeOrWarns) {
    auto& map = data->AddComponent<MapQnAData>();
    auto first = std::make_shared<BuildingQnAData>();
    first->buildingType = BuildingType::cafe;
    auto second = std::make_shared<BuildingQnAData>();
    second->buildingType = BuildingType::cafe;
    map.buildingQnAList = {first, second};
    EXPECT_EQ(map.GetThisBuildingQnAData(BuildingType::cafe), first);
    engine::LogCapture log;
    EXPECT_EQ(map.GetThisBuildingQnAData(BuildingType::library), nullptr);
    EXPECT_TRUE(log.Contains("BuildingData with type library not found!"));
    // The value none gets no special treatment: it is looked up, not found and logged like
    // library.
    EXPECT_EQ(map.GetThisBuildingQnAData(BuildingType::none), nullptr);
    EXPECT_TRUE(log.Contains("BuildingData with type none not found!"));
}

}  // namespace
