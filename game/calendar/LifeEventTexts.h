#pragma once
// The texts the life-event, outcome and retirement popups write from a record.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace game {

struct TeachersData;

// True for a record of the principal's kind (or one without a stats record).
bool IsPrincipalRecord(const TeachersData& teacher);
// "Name - Job title"; "Principal" for the principal.
std::string NameLine(const TeachersData& teacher);
// The person's name alone.
std::string PersonName(const TeachersData& teacher);
// Every "$75", "+$200" or "-$50.5" in colour tags: red when it begins with "-", else green.
std::string ApplyColorToValues(std::string_view text, engine::Color redColor, engine::Color greenColor);
// Every run of decimal digits, in order, each as a 32-bit number (a longer run is held
// at the largest one); signs and decimal points are not part of a number.
std::vector<std::int32_t> ReadNumbers(std::string_view text);

}  // namespace game
