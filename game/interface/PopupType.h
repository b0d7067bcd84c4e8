#pragma once
// The kinds of popup; a kind selects the template a popup is made from. The values are
// stored nowhere.
namespace game {

enum class PopupType {
    message,
    settings,
    consent,
    teacherLifeEventPopup,
    teacherProfilePopup,
    teacherSelectionPopup,
    teacherQnARewardPopup,
    nameChangePopup,
    MapTeacherSelectionPopup,
    removeTeacherPopup,
    TeacherSelectOnMapPopup,
    BuilderHirePopup,
    MapQnAPopup,
    MapQnARewards,
    TeacherRetirePopup,
    Settings,
};

// "teacherProfilePopup"; the number for a value outside the list.
const char* PopupTypeName(PopupType type);

}  // namespace game
