/*
 * Holds the sections of the sample chart in one table, built on the first call and shared by later
 * ones.
 */
#include "game/staff/model/HierarchySample.h"

namespace game {

const std::vector<SampleSection>& SampleSections() {
    // Each sibling index skips the grades of the sections before it: 0, 6, then 6 + 3 = 9. At an
    // offset of 5 the sections stand 0, 30 and 45 to the right.
    static const std::vector<SampleSection> sections = {
        {"Elementary School", SchoolCatagory::ELEMENTARY_SCHOOL, 0, 6,
         {"Math Teacher", "Language Teacher", "Science Teacher", "Phy. Ed. Teacher",
          "Arts and Craft Teacher"}},
        {"Junior High", SchoolCatagory::JUNIOR_HIGH, 6, 3,
         {"Math Teacher", "Language Teacher", "Career Guidance Counselor",
          "Computer Science Teacher"}},
        {"Senior High", SchoolCatagory::SENIOR_HIGH, 9, 3,
         {"Foreign Language Teacher", "Fine Arts Teacher", "Media & Journalism",
          "Social Science Teacher"}},
    };
    return sections;
}

}  // namespace game
