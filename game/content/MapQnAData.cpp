/*
 * Finds building events by type in a list that Load fills from a file.
 */
#include "game/content/MapQnAData.h"

#include "engine/core/Log.h"
#include "game/content/ContentFiles.h"

namespace game {

std::shared_ptr<BuildingQnAData> MapQnAData::GetThisBuildingQnAData(BuildingType type) const {
    // Null entries are skipped, and a later entry of the same type is never reached.
    for (const auto& entry : buildingQnAList)
        if (entry && entry->buildingType == type) return entry;
    engine::Log::Warning("BuildingData with type " + BuildingTypeName(type) +
                         " not found!");
    return nullptr;
}

bool MapQnAData::Load(const std::string& filePath, std::string& error) {
    BuildingEventsFile file;
    if (!ReadContentFile(filePath, file, error)) return false;
    // Assigned only after the read succeeded, so a failed load keeps the previous list.
    buildingQnAList = std::move(file.buildingQnAList);
    return true;
}

}  // namespace game
