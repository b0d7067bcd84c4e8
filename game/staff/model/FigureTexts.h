#pragma once
// The texts a teacher figure shows.
#include <string>

namespace game {

struct TeachersData;

// A float in its default short form: the shortest text that reads back as the value
// (2.5, 5, 0.1, 1E-05).
std::string ShortNumberText(float value);
// "$2.5/s"
std::string EarningText(float incomePerSec);
// "$120/m"
std::string SalaryText(float salaryPerMonth);
// The name and, on a second line, the job title; "Principal" for the principal.
std::string FigureNameText(const TeachersData& teacher, bool isPrincipal);

}  // namespace game
