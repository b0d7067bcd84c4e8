/*
 * At start, logs the component's list as indented JSON, or an error without a file.
 */
#include "game/content/CsvToAsset.h"

#include "engine/core/Log.h"

namespace game {

void CsvToAsset::Start() {
    if (!csvFile) {
        engine::Log::Error("CSV file not assigned!");
        return;
    }
    engine::Log::Info(engine::ToJson(ListWrapper{sDataList}, 2));
}

}  // namespace game
