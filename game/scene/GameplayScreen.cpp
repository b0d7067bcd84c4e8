/*
 * Builds the gameplay screen's object tree and gives its handler the game area and the two time
 * managers. The scene values are passed on to the school, calendar, map and section builders.
 */
#include "game/scene/GameplayScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/world/SpriteLoader.h"
#include "engine/world/SpriteRenderer.h"
#include "game/content/values/SceneValues.h"
#include "game/interface/panels/FigurePopups.h"
#include "game/scene/CalendarPill.h"
#include "game/scene/CampusMap.h"
#include "game/scene/SchoolArea.h"
#include "game/scene/SectionArea.h"
#include "game/shell/GameplayScreenHandler.h"

namespace game {

using namespace engine;

GameplayScreenHandler& BuildGameplayScreen(SceneObject& parent, const SceneValues& values) {
    SceneObject* screen = parent.CreateChild("GameplayScreen");
    auto& handler = screen->AddComponent<GameplayScreenHandler>();
    screen->AddComponent<FigurePopups>();
    SceneObject* area = screen->CreateChild("GameArea");
    auto& ground = area->AddComponent<SpriteRenderer>();
    // The grounds cover the full-grown chart with a margin: about 120 x 72 world units.
    SpriteOptions groundOptions;
    // About 33.3 pixels to a unit, so a drawing 4000 pixels wide spans 120 units, and 2400 pixels
    // of height span 72.
    groundOptions.pixelsPerUnit = 4000.f / 120.f;
    ground.sprite = LoadSprite("art/ground/school_ground.svg", groundOptions);
    ground.SetSortingOrder(-100);
    BuildSchoolArea(*area, values);
    // Switched off by itself as well as through the screen, so activating the screen alone does
    // not show the grounds.
    area->SetActive(false);
    handler.gameAreaObj = area;
    handler.dateTimeManager = &BuildCalendar(*screen, values.dateTimeManager);
    handler.mapTimeManager = BuildCampusMap(*screen, values).clock;
    BuildSectionArea(*screen, values);
    screen->SetActive(false);
    return handler;
}

}  // namespace game
