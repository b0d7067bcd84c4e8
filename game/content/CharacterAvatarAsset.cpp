/*
 * Looks up portraits by id, at random by gender, or by age within one portrait's series, and fills
 * the lists from the avatar file. Load must have run, or the lists been set otherwise, before a
 * look-up can find anything. Look-ups skip null entries and return null when nothing fits, so
 * callers have to check. The references returned are shared with the lists, not copies.
 */
#include "game/content/CharacterAvatarAsset.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/content/ContentFiles.h"

namespace game {

namespace {

// With duplicate ids the earliest entry in the list wins.
AvatarRef FirstWithId(const std::vector<AvatarRef>& list, int id) {
    for (const auto& a : list)
        if (a && a->avatarId == id) return a;
    return nullptr;
}

// Candidates are gathered first so that one draw is enough; the early return keeps Range from
// being asked for an empty span.
AvatarRef RandomOfGender(const std::vector<AvatarRef>& list, Gender gender) {
    std::vector<AvatarRef> pool;
    for (const auto& a : list)
        if (a && a->gender == gender) pool.push_back(a);
    if (pool.empty()) return nullptr;
    return pool[std::size_t(engine::Random::Range(0, int(pool.size())))];
}

}  // namespace

AvatarRef CharacterAvatarAsset::GetAvatarById(int id) const { return FirstWithId(allAvatars, id); }
AvatarRef CharacterAvatarAsset::GetBuilderAvatarById(int id) const {
    return FirstWithId(allBuilderAvatar, id);
}
AvatarRef CharacterAvatarAsset::GetMalePrincipleAvatarById(int id) const {
    return principaMaleAvater && principaMaleAvater->avatarId == id ? principaMaleAvater : nullptr;
}
AvatarRef CharacterAvatarAsset::GetFemalePrincipleAvatarById(int id) const {
    return principaFemaleAvater && principaFemaleAvater->avatarId == id ? principaFemaleAvater
                                                                         : nullptr;
}
AvatarRef CharacterAvatarAsset::GetAvatarRandomMaleAvatar() const {
    return RandomOfGender(allAvatars, Gender::Male);
}
AvatarRef CharacterAvatarAsset::GetAvatarRandomFemaleAvatar() const {
    return RandomOfGender(allAvatars, Gender::Female);
}
AvatarRef CharacterAvatarAsset::GetBuilderRandomMaleAvatar() const {
    return RandomOfGender(allBuilderAvatar, Gender::Male);
}
AvatarRef CharacterAvatarAsset::GetBuilderRandomFemaleAvatar() const {
    return RandomOfGender(allBuilderAvatar, Gender::Female);
}

engine::SpriteRef CharacterAvatarAsset::GetAvatarByAge(int age,
                                                       const CharacterAvatar* thisAvater) const {
    if (!thisAvater || thisAvater->avatarSprites.empty()) {
        engine::Log::Error("Avatar sprite list is empty!");
        return nullptr;
    }
    const int n = int(thisAvater->avatarSprites.size());
    // Ages outside 15 to 60 take the nearest end, so a ten-year-old gets the youngest sprite.
    age = std::clamp(age, 15, 60);
    // Whole-number width of a band over the 46 ages. With 5 sprites it is 9: age 33 gives 18 / 9 =
    // 2, while age 60 gives 5, which the clamp below brings back to 4.
    int band = 46 / n;
    // More than 46 sprites would make the width 0 and the division below would fail; with a width
    // of 1 the sprites past index 45 are not reached.
    if (band < 2) band = 1;
    int i = std::clamp((age - 15) / band, 0, n - 1);
    return thisAvater->avatarSprites[std::size_t(i)];
}

bool CharacterAvatarAsset::Load(
    const std::string& filePath,
    const std::function<engine::SpriteRef(const std::string&)>& loadSprite, std::string& error) {
    AvatarFile file;
    // Reading into a separate record first leaves the present portraits untouched when the file is
    // missing or broken.
    if (!ReadContentFile(filePath, file, error)) return false;
    auto convert = [&](const std::shared_ptr<AvatarEntry>& entry) -> AvatarRef {
        if (!entry) return nullptr;
        auto avatar = std::make_shared<CharacterAvatar>();
        avatar->avatarId = entry->avatarId;
        avatar->gender = entry->gender;
        // Whatever loadSprite returns is kept, null included, so positions still match the
        // authored series.
        for (const auto& path : entry->avatarSprites) avatar->avatarSprites.push_back(loadSprite(path));
        return avatar;
    };
    // Cleared so that a second Load replaces the portraits instead of adding to them.
    allAvatars.clear();
    for (const auto& e : file.allAvatars) allAvatars.push_back(convert(e));
    principaMaleAvater = convert(file.principaMaleAvater);
    principaFemaleAvater = convert(file.principaFemaleAvater);
    allBuilderAvatar.clear();
    for (const auto& e : file.allBuilderAvatar) allBuilderAvatar.push_back(convert(e));
    return true;
}

}  // namespace game
