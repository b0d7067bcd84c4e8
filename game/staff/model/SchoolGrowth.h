#pragma once
// How the school grows: twelve grades in three categories that open one after the
// other, "Elementary" (grades 1 to 6), "Junior" (7 to 9) and "Senior" (10 to 12).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/TeacherKind.h"

namespace game {

inline constexpr std::string_view kElementaryName = "Elementary";
inline constexpr std::string_view kJuniorName = "Junior";
inline constexpr std::string_view kSeniorName = "Senior";
inline constexpr int kLastGrade = 12;

// The category's first grade: 1, 7 or 10; 0 for any other name.
int SchoolGradeStartRangeCount(std::string_view category);
// Whether the highest grade opened so far needs the next category.
bool IsNewSchoolRequired(std::string_view category, int currentGradeCount);
// A new category's grade count before its first grade opens: 0, 6 or 9.
int NewCategoryGradeCount(std::string_view category);
// "Grade 7 | Grade 8 | Grade 9"; just the first grade when `endGrade` <= `startGrade`.
std::string GradeBinder(int startGrade, int endGrade);
// The first of the three categories missing from `existing`, or nothing.
std::optional<std::string_view> NextSchoolCategory(const std::vector<std::string>& existing);

// The category's name in the chart.
std::string_view CategoryName(SchoolCatagory category);
// Whether the category exists once `highestGrade` has opened (a new school opens grade 1
// and each school year one more).
bool IsCategoryOpen(SchoolCatagory category, int highestGrade);

}  // namespace game
