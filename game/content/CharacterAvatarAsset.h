#pragma once
// The portraits: teachers, the two principals and builders, each a series of sprites
// from young to old.
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Sprite.h"
#include "engine/serial/Fields.h"
#include "game/content/CharacterDetails.h"

namespace game {

struct CharacterAvatar {
    std::vector<engine::SpriteRef> avatarSprites;
    std::int32_t avatarId = 0;
    Gender gender = Gender::Male;
};

using AvatarRef = std::shared_ptr<CharacterAvatar>;

class CharacterAvatarAsset : public engine::Behaviour {
public:
    std::vector<AvatarRef> allAvatars;
    AvatarRef principaMaleAvater;
    AvatarRef principaFemaleAvater;
    std::vector<AvatarRef> allBuilderAvatar;

    AvatarRef GetAvatarById(int avatarId) const;
    AvatarRef GetBuilderAvatarById(int avatarId) const;
    AvatarRef GetMalePrincipleAvatarById(int avatarId) const;
    AvatarRef GetFemalePrincipleAvatarById(int avatarId) const;
    AvatarRef GetAvatarRandomMaleAvatar() const;
    AvatarRef GetAvatarRandomFemaleAvatar() const;
    AvatarRef GetBuilderRandomMaleAvatar() const;
    AvatarRef GetBuilderRandomFemaleAvatar() const;
    // The sprite for that age: the ages 15 to 60 split into equal bands, youngest first.
    engine::SpriteRef GetAvatarByAge(int age, const CharacterAvatar* thisAvater) const;

    // Reads the avatar file; each sprite path goes through `loadSprite`.
    bool Load(const std::string& filePath,
              const std::function<engine::SpriteRef(const std::string&)>& loadSprite,
              std::string& error);
};

// The avatar file as authored: sprite paths under assets/.
struct AvatarEntry {
    std::vector<std::string> avatarSprites;
    std::int32_t avatarId = 0;
    Gender gender = Gender::Male;
};

struct AvatarFile {
    std::vector<std::shared_ptr<AvatarEntry>> allAvatars;
    std::shared_ptr<AvatarEntry> principaMaleAvater;
    std::shared_ptr<AvatarEntry> principaFemaleAvater;
    std::vector<std::shared_ptr<AvatarEntry>> allBuilderAvatar;
};

}  // namespace game

template <>
struct engine::RecordFields<game::AvatarEntry> {
    static constexpr auto List() {
        using A = game::AvatarEntry;
        return std::tuple{Field("avatarSprites", &A::avatarSprites),
                          Field("avatarId", &A::avatarId), Field("gender", &A::gender)};
    }
};

template <>
struct engine::RecordFields<game::AvatarFile> {
    static constexpr auto List() {
        using A = game::AvatarFile;
        return std::tuple{Field("allAvatars", &A::allAvatars),
                          Field("principaMaleAvater", &A::principaMaleAvater),
                          Field("principaFemaleAvater", &A::principaFemaleAvater),
                          Field("allBuilderAvatar", &A::allBuilderAvatar)};
    }
};
