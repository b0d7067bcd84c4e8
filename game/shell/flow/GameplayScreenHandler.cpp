#include "game/shell/GameplayScreenHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/world/SpriteRenderer.h"
#include "game/camera/CameraController.h"
#include "game/persistence/DBRepo.h"
#include "game/shell/AreaFlags.h"
#include "game/shell/Finder.h"
#include "game/shell/Require.h"
#include "game/staff/TeacherManager.h"

namespace game {

void GameplayScreenHandler::Init() {
    DBRepo::SetCanInterectButton(true);
    canPlayerInteract = true;
    engine::SceneObject& area = Require(gameAreaObj, "gameAreaObj");
    CameraController& camera = Require(Finder::cameraController, "cameraController");
    camera.SpriteRenderer(area.GetComponent<engine::SpriteRenderer>());
    area.SetActive(true);
    // The bottom bar selects the school when it first runs; a scene without one opens
    // gameplay on the school here.
    if (!Finder::bottomHUD) {
        area_flags::isMainGameArea = true;
        camera.SetToArea(true);
    }
    // The campus and the section heads join here as those parts of the game arrive.
    teacherManager = area.GetComponentInChildren<TeacherManager>(true);
    Require(teacherManager, "the game area's TeacherManager").Init();
}

}  // namespace game
