#pragma once
// The gameplay screen: holds the gameplay managers and announces resource changes.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class SceneObject;
}

namespace game {

class TeacherManager;
class MapManager;
class DateTimeManager;
class MapTimeManager;
class SectionHeadManager;

class GameplayScreenHandler : public engine::Behaviour {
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

    TeacherManager* GetTeacherManager() const { return teacherManager; }
    MapManager* GetMapManager() const { return mapManager; }
    DateTimeManager* GetDateTimeManager() const { return dateTimeManager; }
    MapTimeManager* GetMapTimeManager() const { return mapTimeManager; }
    SectionHeadManager* GetSectionHeadManager() const { return sectionHeadManager; }

    void Init();
};

}  // namespace game
