#pragma once
// The gameplay screen: holds the gameplay managers and announces resource changes.
// Declared beside the registry because every subsystem reaches the screen's events, its
// interaction flag and its managers through it; Init, which starts those managers, is
// defined in the start-up flow above them (flow/GameplayScreenHandler.cpp).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/shell/SceneReferences.h"

namespace engine {
class SceneObject;
}

namespace game {

class TeacherManager;
class MapManager;
class DateTimeManager;
class MapTimeManager;
class SectionHeadManager;

class GameplayScreenHandler : public engine::Behaviour, public HasSceneReferences {
public:
    bool canPlayerInteract = false;
    static inline engine::Event<> OnCashUpdate;
    static inline engine::Event<> OnEnrollUpdate;
    static inline engine::Event<> OnPrestigeUpdate;
    engine::SceneObject* gameAreaObj = nullptr;
    TeacherManager* teacherManager = nullptr;
    MapManager* mapManager = nullptr;
    DateTimeManager* dateTimeManager = nullptr;
    MapTimeManager* mapTimeManager = nullptr;
    SectionHeadManager* sectionHeadManager = nullptr;

    void Init();
    // The managers Init finds are not the scene's to set; the calendars are, once built.
    void DeclareReferences(ReferenceList& list) const override {
        list.Add("gameAreaObj", gameAreaObj);
        list.Add("dateTimeManager", dateTimeManager);
        list.Add("mapTimeManager", mapTimeManager);
    }
};

}  // namespace game
