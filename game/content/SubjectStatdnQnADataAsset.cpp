/*
 * Keeps the three school lists of teacher kinds, looks records up in them and moves them to and
 * from a JSON file. Lookups hand out the shared records themselves, so a change made through one
 * shows in the catalogue, while the random principal is a copy. Both Load and ImportFromJson
 * replace all three lists together.
 */
#include "game/content/SubjectStatdnQnADataAsset.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/content/ContentFiles.h"
#include "game/content/ToolFiles.h"

namespace game {

std::shared_ptr<SubjectStatsNQnAData> FindKind(const KindList& elementary, const KindList& junior,
                                               const KindList& senior, Teacher kind) {
    // The order of the lists decides which record wins when a kind occurs in more than one.
    for (const KindList* list : {&elementary, &junior, &senior})
        for (const auto& record : *list)
            if (record && record->teacher == kind) return record;
    return nullptr;
}

std::shared_ptr<SubjectStatsNQnAData> SubjectStatdnQnADataAsset::GetSchoolQnAData(
    Teacher thisSubTeacher) const {
    return FindKind(ELEMENTARY_SCHOOL, JUNIOR_HIGH_SCHOOL, SENIOR__HIGH_SCHOOL, thisSubTeacher);
}

void SubjectStatdnQnADataAsset::ResetData() {
    for (KindList* list : {&ELEMENTARY_SCHOOL, &JUNIOR_HIGH_SCHOOL, &SENIOR__HIGH_SCHOOL})
        for (auto& record : *list)
            if (record) record->isTaken = false;
}

std::shared_ptr<SubjectStatsNQnAData>
SubjectStatdnQnADataAsset::GetRandomSELEMENTARY_SCHOOLPrincipleQnAData() const {
    std::vector<const SubjectStatsNQnAData*> principals;
    for (const auto& record : ELEMENTARY_SCHOOL)
        if (record && record->isPrinciple) principals.push_back(record.get());
    // Leaves before the draw, because an empty list has no valid index.
    if (principals.empty()) return nullptr;
    // The result is used unchecked as an index, so it has to stay below the size: with three
    // principals, 0, 1 or 2.
    int index = engine::Random::Range(0, int(principals.size()));
    return std::make_shared<SubjectStatsNQnAData>(engine::DeepCopy(*principals[std::size_t(index)]));
}

void SubjectStatdnQnADataAsset::ExportToJson(const std::string& filePath) const {
    if (filePath.empty()) {
        engine::Log::Error("File path is empty. Export aborted.");
        return;
    }
    // The initialisers follow the member order of ExportData. Copying the lists copies shared
    // pointers, not the records behind them.
    ExportData data{ELEMENTARY_SCHOOL, JUNIOR_HIGH_SCHOOL, SENIOR__HIGH_SCHOOL};
    std::string error;
    if (!WriteToolFile(filePath, engine::ToJson(data, 2) + '\n', error)) {
        engine::Log::Error(error + ". Export aborted.");
        return;
    }
    engine::Log::Info("Data exported to: " + filePath);
}

bool SubjectStatdnQnADataAsset::Load(const std::string& filePath, std::string& error) {
    ExportData data;
    if (!ReadContentFile(filePath, data, error)) return false;
    // Reading into a local first keeps the lists whole on failure. Records handed out before the
    // load stay alive with their holders but are no longer the catalogue's.
    ELEMENTARY_SCHOOL = std::move(data.ElementarySchool);
    JUNIOR_HIGH_SCHOOL = std::move(data.JuniorHighSchool);
    SENIOR__HIGH_SCHOOL = std::move(data.SeniorHighSchool);
    return true;
}

void SubjectStatdnQnADataAsset::ImportFromJson(const std::string& filePath) {
    std::string error;
    if (filePath.empty() || !std::filesystem::is_regular_file(filePath)) {
        engine::Log::Error("File not found at: " + filePath + ". Import aborted.");
        return;
    }
    if (!Load(filePath, error)) {
        engine::Log::Error(error + ". Import aborted.");
        return;
    }
    engine::Log::Info("Data imported successfully from: " + filePath);
}

}  // namespace game
