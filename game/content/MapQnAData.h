#pragma once
// The building event catalogue: for each building type the events it raises.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "game/content/BuildingEvents.h"

namespace game {

class MapQnAData : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<BuildingQnAData>> buildingQnAList;

    // The first entry of that type, or nothing with the warning
    // "BuildingData with type <name> not found!".
    std::shared_ptr<BuildingQnAData> GetThisBuildingQnAData(BuildingType buildingType) const;

    bool Load(const std::string& filePath, std::string& error);
};

struct BuildingEventsFile {
    std::vector<std::shared_ptr<BuildingQnAData>> buildingQnAList;
};

}  // namespace game

template <>
struct engine::RecordFields<game::BuildingEventsFile> {
    static constexpr auto List() {
        return std::tuple{Field("buildingQnAList", &game::BuildingEventsFile::buildingQnAList)};
    }
};
