/*
 * Opens the gameplay screen: allows interaction, gives the camera the game area's sprite, shows
 * the area, then finds the managers and starts the teachers before the buildings.
 */
#include "game/shell/GameplayScreenHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/world/SpriteRenderer.h"
#include "game/camera/CameraController.h"
#include "game/campus/MapManager.h"
#include "game/persistence/DBRepo.h"
#include "game/sections/SectionHeadManager.h"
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
    // The bottom bar opens gameplay on the school when it first runs.
    teacherManager = area.GetComponentInChildren<TeacherManager>(true);
    // The map and section-head managers are sought under this screen's own object, the teachers'
    // under the game area; inactive objects count in each search.
    mapManager = Owner().GetComponentInChildren<MapManager>(true);
    sectionHeadManager = Owner().GetComponentInChildren<SectionHeadManager>(true);
    // Starting waits until the searches are done, so a manager's start-up code can already reach
    // the others through this screen. The section-head manager is not required and may stay null.
    Require(teacherManager, "the game area's TeacherManager").Init();
    Require(mapManager, "the gameplay screen's MapManager").InitBuildings();
}

}  // namespace game
