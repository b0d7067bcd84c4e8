#pragma once
// Designers' tool: when it first runs, logs the list of teacher kinds edited on it as
// indented JSON, ready to paste into a data file. The table file it names is the one the
// designer worked from; it is required but not read.
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/serial/Fields.h"
#include "game/content/SubjectStatdnQnADataAsset.h"

namespace game {

// A text file of the assets, read whole.
struct TextAsset {
    std::string name;
    std::string text;
};

// The logged form: the list under one key.
struct ListWrapper {
    KindList SData;
};

class CsvToAsset : public engine::Behaviour {
public:
    std::shared_ptr<const TextAsset> csvFile;  // scene
    KindList sDataList;

protected:
    void Start() override;
};

}  // namespace game

template <>
struct engine::RecordFields<game::ListWrapper> {
    static constexpr auto List() { return std::tuple{Field("SData", &game::ListWrapper::SData)}; }
};
