#pragma once
// The section-head area of the gameplay screen: a full-screen panel between the two bars
// with one slot per section, the removal confirmation and the teacher picker.
#include <vector>

#include "game/scene/SceneTemplates.h"

namespace engine {
class CanvasGroup;
class SceneObject;
}  // namespace engine

namespace game {
class SectionHeadManager;
struct SceneValues;

// The area's object under the gameplay screen. Below it, in SafeArea/Background: the
// slots ElementarySectionHead, JuniorHighSectionHead and SeniorHighSectionHead, each with
// AddPanel/AddButton and UnlockedPanel/FireButton; FireConfirmPopup/Confirm/Card with
// ConfirmButton and CloseButton; TeacherSelectPopup/Picker/Card with TitleBar/CloseButton
// and the rows List/Viewport/Content/TeacherSelection1, 2, ... each with SelectButton.
inline constexpr const char* kSectionAreaName = "SectionArea";

struct SectionArea {
    SectionHeadManager* manager = nullptr;
    // What the bottom bar fades in and out; built hidden and letting touches through.
    engine::CanvasGroup* group = nullptr;
};

// A picker row (the section heads' and the campus's pickers share it).
engine::SceneObject* BuildTeacherSelectionRow(engine::SceneObject& parent);
// The picker's row, for the scene's template table.
std::vector<SceneTemplate> SectionTemplates();

// The area under the gameplay screen, its slots set from the scene values.
SectionArea BuildSectionArea(engine::SceneObject& screen, const SceneValues& values);
}  // namespace game
