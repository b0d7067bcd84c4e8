#pragma once
// What the map calendar asks of the popup it opens for a building's event: the popup of
// type MapQnAPopup takes the building's record and the event.
#include <memory>

namespace game {

struct BuildingData;
struct BuildingQnA;

class BuildingEventPopup {
public:
    virtual ~BuildingEventPopup() = default;
    virtual void Init(std::shared_ptr<BuildingData> buildingData, std::shared_ptr<BuildingQnA> buildingQnA) = 0;
};

}  // namespace game
