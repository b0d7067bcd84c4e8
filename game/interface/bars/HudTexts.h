#pragma once
// What the bars write and decide from the stored amounts, apart from the components.
#include <string>

namespace game {

// Rates in the number's short form: "+$12.5/s", "-$3.5/s"; "+6.5/s", "-2/s".
std::string CashRateText(float perSec);
std::string EnrollRateText(float perSec);
// The stored prestige with the section heads' share, truncated and held within 0 to 100.
int ShownPrestige(double stored, int sectionHeads);
// A tab unlocks by its tutorial's flag or once the enrolment is above its threshold.
bool IsTabUnlocked(bool flag, double enroll, double threshold);
// The school-name label of a stored name word; an empty one reads "My School".
std::string SchoolNameLabel(const std::string& stored);
// The name word a new school gets.
inline constexpr const char* kDefaultSchoolName = "My";

}  // namespace game
