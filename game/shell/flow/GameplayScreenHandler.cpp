#include "game/shell/GameplayScreenHandler.h"

#include "engine/core/SceneObject.h"
#include "game/persistence/DBRepo.h"
#include "game/shell/Require.h"
#include "game/staff/TeacherManager.h"

namespace game {

void GameplayScreenHandler::Init() {
    DBRepo::SetCanInterectButton(true);
    canPlayerInteract = true;
    // The camera's bounds, the campus and the section heads join here as those parts of
    // the game arrive.
    engine::SceneObject& area = Require(gameAreaObj, "gameAreaObj");
    area.SetActive(true);
    teacherManager = area.GetComponentInChildren<TeacherManager>(true);
    Require(teacherManager, "the game area's TeacherManager").Init();
}

}  // namespace game
