/*
 * Chooses a portrait in two steps: the avatar id picks a person from the set that fits the role,
 * then the age picks that person's look.
 */
#include "game/staff/model/TeacherPortrait.h"

#include "game/content/CharacterAvatarAsset.h"
#include "game/staff/model/TeachersData.h"

namespace game {

engine::SpriteRef TeacherPortrait(const CharacterAvatarAsset& avatars, const TeachersData& t) {
    // A record without subject data counts as the principal.
    const bool principal =
        !t.subjectStatdnQnAData || t.subjectStatdnQnAData->teacher == Teacher::principal;
    // Without Info the record is taken as male, and further down as age 0.
    const Gender gender = t.Info ? t.Info->gender : Gender::Male;
    AvatarRef avatar;
    if (!principal)
        avatar = avatars.GetAvatarById(t.avatarID);
    else if (gender == Gender::Female)
        avatar = avatars.GetFemalePrincipleAvatarById(t.avatarID);
    else
        avatar = avatars.GetMalePrincipleAvatarById(t.avatarID);
    return avatars.GetAvatarByAge(t.Info ? t.Info->age : 0, avatar.get());
}

// Gender and role play no part here, as builders have a set of their own.
engine::SpriteRef BuilderPortrait(const CharacterAvatarAsset& avatars, const TeachersData& t) {
    AvatarRef avatar = avatars.GetBuilderAvatarById(t.avatarID);
    return avatars.GetAvatarByAge(t.Info ? t.Info->age : 0, avatar.get());
}

}  // namespace game
