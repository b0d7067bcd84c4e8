/*
 * Declares the staff records as plain data, followed by the field lists that pair each member with
 * a name for engine::RecordFields. TeachersData is the hub that the other records hang from. It
 * holds them through shared_ptr, so a copy of a TeachersData shares its nested records with the
 * original, and a change made through one shows in the other.
 */
#pragma once
// The school's staff records: a teacher (also the principal, section heads, building
// heads and builders), the principal's school structure and a teacher's place in it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/serial/Fields.h"
#include "game/content/BuildingType.h"
#include "game/content/CharacterDetails.h"
#include "game/content/TeacherKind.h"

namespace game {

// The numbers are written out, so reordering the names does not change their values.
enum class SectionHeadType : std::int32_t {
    none = 0,
    elementrySectionHead = 1,
    juniorHighSectionHead = 2,
    seniorHighSectionHead = 3,
};

struct SchoolLevel {
    // Optional, so a level that was never set stays distinct from an empty name.
    std::optional<std::string> schoolLevel;
    std::int32_t gradeCount = 0;
    std::vector<std::string> grades;
};

struct TeacherParentReference {
    std::optional<std::string> schoolLevel;
    std::optional<std::string> gradeLevel;
};

struct TeachersData {
    SectionHeadType sectionHead = SectionHeadType::none;
    BuildingType buildingHead = BuildingType::none;
    std::vector<std::shared_ptr<SchoolLevel>> schoolLevel;
    // Unlike the pointers below, this one starts out with a record, whose two levels are unset.
    std::shared_ptr<TeacherParentReference> teacherParentRefrenc =
        std::make_shared<TeacherParentReference>();
    // Null until set, so readers test it first, as the name and portrait code do.
    std::shared_ptr<CharacterDetails> Info;
    std::int32_t parentIndex = 0;
    std::int32_t avatarID = 0;
    std::int32_t perstige = 0;
    std::int32_t enrollValue = 0;
    // TeacherPortrait takes null here for the principal, so a teacher needs this set to get a
    // teacher's picture.
    std::shared_ptr<SubjectStatsNQnAData> subjectStatdnQnAData;
};

}  // namespace game

template <>
struct engine::RecordFields<game::SchoolLevel> {
    static constexpr auto List() {
        using S = game::SchoolLevel;
        // The string is separate from the member's C++ name: renaming the member alone leaves the
        // listed name as it was.
        return std::tuple{Field("schoolLevel", &S::schoolLevel),
                          Field("gradeCount", &S::gradeCount), Field("grades", &S::grades)};
    }
};

template <>
struct engine::RecordFields<game::TeacherParentReference> {
    static constexpr auto List() {
        using T = game::TeacherParentReference;
        return std::tuple{Field("schoolLevel", &T::schoolLevel),
                          Field("gradeLevel", &T::gradeLevel)};
    }
};

template <>
struct engine::RecordFields<game::TeachersData> {
    static constexpr auto List() {
        using T = game::TeachersData;
        // The strings repeat the members' spelling exactly. A member added to the struct is listed
        // only once it has an entry here too.
        return std::tuple{Field("sectionHead", &T::sectionHead),
                          Field("buildingHead", &T::buildingHead),
                          Field("schoolLevel", &T::schoolLevel),
                          Field("teacherParentRefrenc", &T::teacherParentRefrenc),
                          Field("Info", &T::Info),
                          Field("parentIndex", &T::parentIndex),
                          Field("avatarID", &T::avatarID),
                          Field("perstige", &T::perstige),
                          Field("enrollValue", &T::enrollValue),
                          Field("subjectStatdnQnAData", &T::subjectStatdnQnAData)};
    }
};
