#pragma once
// Designers' tool: writes one of the game's data sets, as its fields stand, to an
// indented JSON file in the data folder, so it can be reviewed outside the game.
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace game {

class AssetToJson : public engine::Behaviour {
public:
    const engine::Component* asset = nullptr;  // the data set to write (scene)
    std::string fileName = "DataSet.json";
    std::string dataFolder = ".";

    void OnExportButtonClick();
};

// The data set's public fields as indented JSON; nothing for a component that is not
// one of the game's data sets. Sprites are written as their files.
std::optional<std::string> DataSetToJson(const engine::Component& dataSet);

}  // namespace game
