/*
 * Gathers the template lists of the scene's areas into two lists. PopupTemplates pairs a popup
 * type with its builder; SceneTemplates pairs a name with a builder, and takes in the whole popup
 * list before the other areas' parts. Both build a new vector on each call, and no popup or part
 * is created until a builder is called.
 */
#include "game/scene/SceneTemplates.h"

#include "game/scene/CampusPopups.h"
#include "game/scene/MapQnATemplates.h"
#include "game/scene/LifeEventTemplates.h"
#include "game/scene/MessagePopupTemplate.h"
#include "game/scene/ProfilePopupTemplate.h"
#include "game/scene/SchoolArea.h"
#include "game/scene/SectionArea.h"
#include "game/scene/SettingsTemplates.h"
#include "game/scene/TeacherSelectionTemplate.h"

namespace game {

// A new popup type needs an entry here or in CampusPopupTemplates to appear in both lists.
std::vector<PopupTemplate> PopupTemplates() {
    std::vector<PopupTemplate> all = {
        {PopupType::message, BuildMessagePopup},
        {PopupType::teacherSelectionPopup, BuildTeacherSelectionPopup},
        {PopupType::teacherLifeEventPopup, BuildLifeEventPopup},
        {PopupType::teacherQnARewardPopup, BuildRewardPopup},
        {PopupType::TeacherRetirePopup, BuildRetirePopup},
        {PopupType::teacherProfilePopup, BuildProfilePopup},
        // Both settings forms are authored; the later one is what the player sees.
        {PopupType::settings, BuildSettingsPopup},
        {PopupType::settings, BuildSettingsForm},
        {PopupType::consent, BuildConsentPopup},
        {PopupType::nameChangePopup, BuildNameChangePopup},
        {PopupType::MapQnAPopup, BuildMapQnAPopup},
        {PopupType::MapQnARewards, BuildMapQnARewards},
    };
    for (auto& t : CampusPopupTemplates()) all.push_back(std::move(t));
    return all;
}

std::vector<SceneTemplate> SceneTemplates() {
    std::vector<SceneTemplate> all;
    // The settings type is listed twice, so its name comes up twice here as well, in the same
    // order.
    for (auto& popup : PopupTemplates()) all.push_back({PopupTypeName(popup.popupType), popup.build});
    for (auto& t : SchoolTemplates()) all.push_back(std::move(t));
    for (auto& t : SectionTemplates()) all.push_back(std::move(t));
    for (auto& t : CampusTemplates()) all.push_back(std::move(t));
    for (auto& t : MapQnAPartTemplates()) all.push_back(std::move(t));
    for (auto& t : LifeEventPartTemplates()) all.push_back(std::move(t));
    return all;
}

}  // namespace game
