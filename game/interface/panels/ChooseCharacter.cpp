/*
 * Fills a candidate's card from a teacher record, with the age as text and a portrait looked up
 * for that record.
 */
#include "game/interface/panels/ChooseCharacter.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/CharacterAvatarAsset.h"
#include "game/shell/Finder.h"
#include "game/shell/Require.h"
#include "game/staff/model/TeacherPortrait.h"

namespace game {

void ChooseCharacter::Init(std::shared_ptr<game::TeachersData> record) {
    teachersData = std::move(record);
    // A missing record, or one without Info, shows age 0.
    const int age = teachersData && teachersData->Info ? int(teachersData->Info->age) : 0;
    Require(ageText, "ChooseCharacter.ageText").SetText(std::to_string(age));
    // The portrait is looked up from the record itself, so without one the icon keeps the sprite
    // it had.
    if (teachersData)
        Require(icon, "ChooseCharacter.icon")
            .SetSprite(TeacherPortrait(Require(Finder::characterAvatarAsset, "Finder.characterAvatarAsset"),
                                       *teachersData));
}

void ChooseCharacter::DeclareReferences(ReferenceList& list) const {
    list.Add("ageText", ageText);
    list.Add("icon", icon);
}

}  // namespace game
