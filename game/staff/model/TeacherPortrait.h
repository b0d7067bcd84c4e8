#pragma once
// The one rule by which every portrait is chosen: a principal's from the principal of
// its gender, anybody else's by avatar id, then the look for the person's age.
#include "engine/core/Sprite.h"

namespace game {

class CharacterAvatarAsset;
struct TeachersData;

// The portrait of a teacher or principal record.
engine::SpriteRef TeacherPortrait(const CharacterAvatarAsset& avatars, const TeachersData& t);
// The portrait of a builder.
engine::SpriteRef BuilderPortrait(const CharacterAvatarAsset& avatars, const TeachersData& t);

}  // namespace game
