/*
 * Turns a popup type into a name for log messages, or its number when it has none.
 */
#include "game/interface/PopupType.h"

#include <array>
#include <string>

namespace game {

const char* PopupTypeName(PopupType type) {
    // In the order of the enum: consent has the value 2 and takes the third name.
    static constexpr std::array<const char*, 16> kNames = {
        "message",           "settings",           "consent",
        "teacherLifeEventPopup", "teacherProfilePopup", "teacherSelectionPopup",
        "teacherQnARewardPopup", "nameChangePopup",    "MapTeacherSelectionPopup",
        "removeTeacherPopup", "TeacherSelectOnMapPopup", "BuilderHirePopup",
        "MapQnAPopup",       "MapQnARewards",      "TeacherRetirePopup",
        "Settings"};
    const auto index = std::size_t(type);
    if (index < kNames.size()) return kNames[index];
    // The returned pointer is good until the same thread asks for another unlisted value.
    static thread_local std::string number;
    number = std::to_string(int(type));
    return number.c_str();
}

}  // namespace game
