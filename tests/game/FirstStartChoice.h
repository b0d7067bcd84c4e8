#pragma once
// A new game opens with the choice of the principal. Tests that play a new game choose
// through the popup's buttons as a player would; tests of other parts that want the
// school screen without it put the choice away unanswered.
#include <string>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/backend/headless/UiTestHelpers.h"
#include "engine/core/SceneObject.h"
#include "game/interface/PopupManager.h"
#include "game/interface/panels/TeacherSelectionPopup.h"
#include "game/shell/Finder.h"

namespace test {

inline game::TeacherSelectionPopup* OpenFirstStartChoice() {
    if (!game::Finder::popupManager) return nullptr;
    for (auto& open : game::Finder::popupManager->popupsOpened)
        if (auto* choice = dynamic_cast<game::TeacherSelectionPopup*>(open.Get())) return choice;
    return nullptr;
}

inline void PutAwayFirstStartChoice() {
    if (auto* choice = OpenFirstStartChoice()) choice->Hide();
}

inline std::string ChoicePath(const char* child) {
    auto* choice = OpenFirstStartChoice();
    return choice ? choice->Owner().Path() + "/Card/" + child : std::string("(no first-start choice open)");
}

// Taps the candidate's card, then continue, once the popup has grown in.
inline engine::UiActionResult ChoosePrincipal(engine::HeadlessApp& app, const char* card = "FemaleTeacher") {
    app.Advance(0.6);
    if (auto r = engine::ClickButton(app, ChoicePath(card)); !r) return r;
    app.Step();  // continue wakes on the frame after the choice
    return engine::ClickButton(app, ChoicePath("ContinueButton"));
}

}  // namespace test
