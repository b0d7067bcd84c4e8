/*
 * Keeps the grade rules of the three categories in functions without state. Grades are numbered
 * through the whole school, so a category's count carries on from the last grade of the one
 * before. The rules for opening and counting all derive from the first grades given here.
 */
#include "game/staff/model/SchoolGrowth.h"

#include <algorithm>

namespace game {

int SchoolGradeStartRangeCount(std::string_view category) {
    if (category == kElementaryName) return 1;
    if (category == kJuniorName) return 7;
    if (category == kSeniorName) return 10;
    return 0;
}

// Each test turns true at the category's last grade: 6, 9 and 12.
bool IsNewSchoolRequired(std::string_view category, int currentGradeCount) {
    if (category == kElementaryName) return currentGradeCount > 5;
    if (category == kJuniorName) return currentGradeCount >= 9;
    if (category == kSeniorName) return currentGradeCount > 11;
    return false;
}

int NewCategoryGradeCount(std::string_view category) {
    // "Junior" gives 7 - 1 = 6. An unknown name would give -1, which max lifts to 0.
    return std::max(0, SchoolGradeStartRangeCount(category) - 1);
}

std::string GradeBinder(int startGrade, int endGrade) {
    std::string name = "Grade " + std::to_string(startGrade);
    for (int grade = startGrade + 1; grade <= endGrade; ++grade)
        name += " | Grade " + std::to_string(grade);
    return name;
}

std::optional<std::string_view> NextSchoolCategory(const std::vector<std::string>& existing) {
    // Tried in opening order, so a list holding only "Junior" gets "Elementary".
    for (std::string_view name : {kElementaryName, kJuniorName, kSeniorName})
        if (std::find(existing.begin(), existing.end(), name) == existing.end()) return name;
    return std::nullopt;
}

std::string_view CategoryName(SchoolCatagory category) {
    switch (category) {
        case SchoolCatagory::ELEMENTARY_SCHOOL: return kElementaryName;
        case SchoolCatagory::JUNIOR_HIGH: return kJuniorName;
        case SchoolCatagory::SENIOR_HIGH: return kSeniorName;
    }
    return {};
}

bool IsCategoryOpen(SchoolCatagory category, int highestGrade) {
    const int first = SchoolGradeStartRangeCount(CategoryName(category));
    // A first grade of 0 means no such category; without that test it would pass as open.
    return first > 0 && highestGrade >= first;
}

}  // namespace game
