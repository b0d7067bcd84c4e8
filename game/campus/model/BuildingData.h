/*
 * Keeps the state of one campus building, from its cost and build timer to its appointed heads,
 * and names the same members for the JSON serialiser. Struct and field list must be kept in step,
 * since a member missing from the list is not stored. The income rule reads buildingHead, level
 * and incomePerSec together.
 */
#pragma once
// One campus building's record; also its stored form.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/serial/Fields.h"
#include "game/content/BuildingType.h"
#include "game/content/BuildingEvents.h"
#include "game/staff/model/TeachersData.h"

namespace game {

struct BuildingData {
    BuildingType buildingType = BuildingType::none;
    // StaffedIncome tests only whether this is empty, so a null entry would count as a head too.
    std::vector<std::shared_ptr<TeachersData>> buildingHead;
    std::shared_ptr<TeachersData> builder;
    std::string buildingName;
    std::string builderTitle;
    std::string builderQuestion;
    std::int32_t facaltyCount = 0;
    std::int32_t level = 0;
    float unlockCost = 0;
    float buildTimer = 0;
    bool isUnlockPopupShown = false;
    bool isBought = false;
    bool isTimerRunning = false;
    std::int32_t qnaSequence = 0;
    std::shared_ptr<BuildingQnAData> buildingQnAData;
    std::vector<std::int32_t> cost;
    // Indexed by level from 0: with {5, 8, 12} and level 1 the building brings 8.
    std::vector<float> incomePerSec;
};

}  // namespace game

template <>
struct engine::RecordFields<game::BuildingData> {
    static constexpr auto List() {
        using B = game::BuildingData;
        // The quoted names are the keys of the stored form, so renaming one, even to mend its
        // spelling, cuts it off from data already saved.
        return std::tuple{Field("buildingType", &B::buildingType),
                          Field("buildingHead", &B::buildingHead),
                          Field("builder", &B::builder),
                          Field("buildingName", &B::buildingName),
                          Field("builderTitle", &B::builderTitle),
                          Field("builderQuestion", &B::builderQuestion),
                          Field("facaltyCount", &B::facaltyCount),
                          Field("level", &B::level),
                          Field("unlockCost", &B::unlockCost),
                          Field("buildTimer", &B::buildTimer),
                          Field("isUnlockPopupShown", &B::isUnlockPopupShown),
                          Field("isBought", &B::isBought),
                          Field("isTimerRunning", &B::isTimerRunning),
                          Field("qnaSequence", &B::qnaSequence),
                          Field("buildingQnAData", &B::buildingQnAData),
                          Field("cost", &B::cost),
                          Field("incomePerSec", &B::incomePerSec)};
    }
};
