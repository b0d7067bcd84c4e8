#pragma once
// The teacher catalogue: the kinds that can work in each school category, with their
// stats, running story events and hire chains. Loaded from the catalogue file.
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/serial/Fields.h"
#include "game/content/TeacherKind.h"

namespace game {

using KindList = std::vector<std::shared_ptr<SubjectStatsNQnAData>>;

// The catalogue file's wrapper: the three lists under their file names.
struct ExportData {
    KindList ElementarySchool;
    KindList JuniorHighSchool;
    KindList SeniorHighSchool;
};

// The first record of the kind, the elementary list first.
std::shared_ptr<SubjectStatsNQnAData> FindKind(const KindList& elementary, const KindList& junior,
                                               const KindList& senior, Teacher kind);

class SubjectStatdnQnADataAsset : public engine::Behaviour {
public:
    KindList ELEMENTARY_SCHOOL;
    KindList JUNIOR_HIGH_SCHOOL;
    KindList SENIOR__HIGH_SCHOOL;

    // The catalogue's own record of the kind (first match, elementary list first).
    std::shared_ptr<SubjectStatsNQnAData> GetSchoolQnAData(Teacher thisSubTeacher) const;
    // Clears isTaken on every record and nothing else.
    void ResetData();
    // A deep copy of a random principal record of the elementary list, or nothing.
    std::shared_ptr<SubjectStatsNQnAData> GetRandomSELEMENTARY_SCHOOLPrincipleQnAData() const;

    // The designers' file: the three lists, indented.
    void ExportToJson(const std::string& filePath) const;
    void ImportFromJson(const std::string& filePath);
    // Reads a catalogue file into the lists; false (with the reason in `error`, the
    // lists untouched) when the file is missing or is not a catalogue file.
    bool Load(const std::string& filePath, std::string& error);
};

}  // namespace game

template <>
struct engine::RecordFields<game::ExportData> {
    static constexpr auto List() {
        using E = game::ExportData;
        return std::tuple{Field("ElementarySchool", &E::ElementarySchool),
                          Field("JuniorHighSchool", &E::JuniorHighSchool),
                          Field("SeniorHighSchool", &E::SeniorHighSchool)};
    }
};
