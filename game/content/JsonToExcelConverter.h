#pragma once
// Designers' tool: turns a JSON list of teacher kinds into a comma-separated table for
// reading in a spreadsheet. Texts are written as they are, unquoted, so a comma inside
// a job title, description or event text adds a column to that line.
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/serial/Fields.h"
#include "game/content/SubjectStatdnQnADataAsset.h"

namespace game {

// The converter's input file. The list is held by pointer so that a file without it
// (or with null) can be told from one with an empty list.
struct SubjectStatsWrapper {
    std::shared_ptr<KindList> subjectStatsnQnAData;
};

// The table: a header, one line per kind, then its events and their outcomes.
std::string TableText(const KindList& kinds);

class JsonToExcelConverter : public engine::Behaviour {
public:
    std::string jsonFileName = "SubjectStateNQnADataObject.json";
    std::string outputFileName = "ExportedData.csv";
    std::string dataFolder = ".";

    void ConvertJsonToCsv();
};

}  // namespace game

template <>
struct engine::RecordFields<game::SubjectStatsWrapper> {
    static constexpr auto List() {
        return std::tuple{
            Field("subjectStatsnQnAData", &game::SubjectStatsWrapper::subjectStatsnQnAData)};
    }
};
