/*
 * Holds the campus building records and serves the buildings and popups that work on them.
 * SetValues supplies the initial records, then InitBuildings swaps in a saved list if there is one
 * and initialises each placed building, so that order matters. From Start on, a routine keeps
 * looking for buildings that have become affordable. Saving goes through the static
 * saveBuildingData event, which other code can raise without holding a manager.
 */
#include "game/campus/MapManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/serial/Fields.h"
#include "game/campus/BuildingHandler.h"
#include "game/campus/model/CampusRules.h"
#include "game/content/values/SceneValues.h"
#include "game/interface/PopupManager.h"
#include "game/persistence/DBRepo.h"
#include "game/persistence/PrefsData.h"
#include "game/shell/Require.h"
#include "game/staff/TeacherManager.h"

namespace game {

using namespace engine;

namespace {

// Copies by writing the record to JSON and reading it into a new object, so nested records become
// separate objects too. A field that the JSON conversion leaves out keeps its default value in the
// copy.
template <class T>
std::shared_ptr<T> DeepCopy(const T& record) {
    auto copy = std::make_shared<T>();
    FromJson(ToJson(record), *copy);
    return copy;
}

}  // namespace

void MapManager::SetValues(const MapManagerValues& values) {
    // Cleared first so that a second call replaces the records instead of adding to them; null
    // entries are dropped.
    buildingDatas.clear();
    for (const auto& record : values.buildingDatas)
        if (record) buildingDatas.push_back(DeepCopy(*record));
    buildingManager = values.buildingManager;
    hireAndPrestigeValues = values.hireAndPrestigeValues;
}

void MapManager::OnEnable() { saveConnection_ = saveBuildingData.Connect([this] { SaveBuildingData(); }); }

void MapManager::OnDisable() { saveConnection_.Reset(); }

void MapManager::Start() { StartRoutine(CheckBuildingUnlock()); }

// The saved list replaces the whole scene list, not single entries. This must happen before the
// buildings' Init, which takes each building's record from the manager; afterwards they would hold
// records that are no longer the ones being saved.
void MapManager::InitBuildings() {
    if (auto saved = DBRepo::GetBuildingListData()) buildingDatas = std::move(*saved);
    for (BuildingHandler* building : buildingLists) Require(building, "MapManager.buildingLists").Init();
}

std::shared_ptr<BuildingData> MapManager::GetThisBuildingData(BuildingType buildingType) const {
    auto found = FindBuilding(buildingDatas, buildingType);
    if (!found) Log::Error("No building record of type " + BuildingTypeName(buildingType));
    return found;
}

const HireAndPrestigeValue* MapManager::PriceRow(int range) const {
    const HireAndPrestigeValue* row = FindPriceRow(hireAndPrestigeValues, range);
    if (!row) Log::Error("No row of the building heads' price table covers " + std::to_string(range));
    return row;
}

int MapManager::GetHireCost(int range) const {
    const auto* row = PriceRow(range);
    return row ? row->hireCost : 0;
}

int MapManager::GetEarningPerCost(int range) const {
    const auto* row = PriceRow(range);
    return row ? row->earningPerSec : 0;
}

// Picks at random among the bought buildings, or gives null when none is bought. The index relies
// on Range leaving out its upper bound: with three bought buildings it must give 0, 1 or 2.
BuildingHandler* MapManager::GetUnLockedBuildingQnASequence() const {
    std::vector<BuildingHandler*> bought;
    for (BuildingHandler* b : buildingLists)
        if (b && b->buildingData && b->buildingData->isBought) bought.push_back(b);
    if (bought.empty()) return nullptr;
    return bought[std::size_t(Random::Range(0, int(bought.size())))];
}

// Gives null once the sequence has passed the last event: with three events, 0 to 2 find one and 3
// does not. It does not wrap round to the first.
std::shared_ptr<BuildingQnA> MapManager::GetBuildingQnAData(const BuildingData& buildingData) const {
    const auto& events = buildingData.buildingQnAData;
    if (!events || buildingData.qnaSequence < 0 || std::size_t(buildingData.qnaSequence) >= events->QnAList.size())
        return nullptr;
    return events->QnAList[std::size_t(buildingData.qnaSequence)];
}

float MapManager::PerSecMoneyCalcualtion() const {
    float sum = 0;
    for (const BuildingHandler* b : buildingLists)
        if (b && b->buildingData) sum += StaffedIncome(*b->buildingData);
    return sum;
}

// An open popup holds the check back, and the pause starts only after a pass, so passes are at
// least kUnlockCheckSeconds apart.
Routine MapManager::CheckBuildingUnlock() {
    for (;;) {
        co_await Until([] { return PopupManager::PupupCount == 0; });
        OnMapBuildingUnlock();
        co_await Wait(kUnlockCheckSeconds);
    }
}

void MapManager::OnMapBuildingUnlock() {
    if (!PrefsData::IsMapOnBoarding.Get()) return;
    for (BuildingHandler* b : buildingLists) {
        if (!b || !b->buildingData) continue;
        BuildingData& record = *b->buildingData;
        if (IsNeverAnnounced(record.buildingType) || !b->canBuy) continue;
        // Cash equal to the cost is enough: 500 in cash announces a building costing 500.
        if (DBRepo::GetCash() >= record.unlockCost && !record.isUnlockPopupShown) {
            // Marked first: a second building affordable in the same pass finds the
            // first one's message open and is marked without one.
            record.isUnlockPopupShown = true;
            b->ShowPopupMessage(record.buildingType);
        }
    }
}

void MapManager::SaveBuildingData() {
    if (!DBRepo::GetCanSaveData()) return;
    DBRepo::SaveBuildingListData(buildingDatas);
}

// Building records are written only while this manager is connected to its event, that is, between
// OnEnable and OnDisable.
void MapManager::SaveAll() {
    saveBuildingData.Raise();
    TeacherManager::saveCharacterData.Raise();
}

void MapManager::OnApplicationQuit() { SaveAll(); }

// Mobile systems can end an app in the background without a quit call, so leaving it saves as
// well; coming back does not.
void MapManager::OnApplicationPause(bool paused) {
    if (paused) SaveAll();
}

void MapManager::OnApplicationFocus(bool focused) {
    if (!focused) SaveAll();
}

// The map is shown and hidden by scale alone, so hiding it does not deactivate its objects.
void MapManager::ActiveMap() { Require(mapParent, "MapManager.mapParent").SetLocalScale(1.f); }

void MapManager::DeActiveMap() { Require(mapParent, "MapManager.mapParent").SetLocalScale(0.f); }

void MapManager::DeclareReferences(ReferenceList& list) const {
    list.Add("mapParent", mapParent);
    for (const BuildingHandler* b : buildingLists) list.Add("buildingLists", b);
}

}  // namespace game
