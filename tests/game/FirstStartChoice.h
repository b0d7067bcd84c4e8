#pragma once
// A new game opens with the choice of the principal. Tests of other parts that start a
// new game and want the school screen without it put the choice away unanswered.
#include "game/interface/PopupManager.h"
#include "game/interface/panels/TeacherSelectionPopup.h"
#include "game/shell/Finder.h"

namespace test {

inline void PutAwayFirstStartChoice() {
    if (!game::Finder::popupManager) return;
    for (auto& open : game::Finder::popupManager->popupsOpened)
        if (auto* choice = dynamic_cast<game::TeacherSelectionPopup*>(open.Get())) {
            choice->Hide();
            return;
        }
}

}  // namespace test
