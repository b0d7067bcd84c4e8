#pragma once
// The campus map's owner: the building records and the buildings placed on the map, the
// building heads' candidate templates and price table. Loads the saved records, checks
// every two seconds whether a building has become affordable and announces it, answers
// the other map parts' look-ups, shows and hides the map and saves the records.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/campus/model/BuildingData.h"
#include "game/campus/model/HireAndPrestigeValue.h"
#include "game/shell/SceneReferences.h"
#include "game/staff/model/TeachersData.h"

namespace game {

class BuildingHandler;
struct MapManagerValues;

class MapManager : public engine::Behaviour, public HasSceneReferences {
public:
    engine::SceneObject* mapParent = nullptr;
    std::vector<std::shared_ptr<BuildingData>> buildingDatas;
    std::vector<BuildingHandler*> buildingLists;
    BuildingHandler* selectedBuildingHandler = nullptr;
    std::vector<std::shared_ptr<TeachersData>> buildingManager;
    static inline engine::Event<> saveBuildingData;
    std::vector<HireAndPrestigeValue> hireAndPrestigeValues;

    // Seconds between two passes of the affordability check.
    static constexpr double kUnlockCheckSeconds = 2;

    const std::vector<BuildingHandler*>& BuildingLists() const { return buildingLists; }
    const std::vector<std::shared_ptr<TeachersData>>& BuildingManager() const { return buildingManager; }
    // The scene's initial records, templates and price table (the records deep-copied,
    // so a game never writes into the values it was built from).
    void SetValues(const MapManagerValues& values);

    void InitBuildings();
    std::shared_ptr<BuildingData> GetThisBuildingData(BuildingType buildingType) const;
    // 0, with a data error in the log, for a mean that no row covers.
    int GetHireCost(int range) const;
    int GetEarningPerCost(int range) const;
    BuildingHandler* GetUnLockedBuildingQnASequence() const;
    std::shared_ptr<BuildingQnA> GetBuildingQnAData(const BuildingData& buildingData) const;
    float PerSecMoneyCalcualtion() const;
    void OnMapBuildingUnlock();
    void SaveBuildingData();
    void ActiveMap();
    void DeActiveMap();

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Routine CheckBuildingUnlock();
    void SaveAll();
    const HireAndPrestigeValue* PriceRow(int range) const;

    engine::Connection saveConnection_;
};

}  // namespace game
