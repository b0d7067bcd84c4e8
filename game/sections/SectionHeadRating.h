#pragma once
// How a teacher is rated for a post: the mean of its three stats, and the prestige and
// enrolment a section head of that mean brings. Every picker and panel rates the same way.
#include <string>

#include "engine/core/Math.h"

namespace game {

struct SubjectStatsNQnAData;
struct TeachersData;
class TeacherManager;

// (IQ + persona + skill) / 3.
float MeanStat(const SubjectStatsNQnAData& stats);
// The band a mean falls in: the mean truncated toward zero (11.33 -> 11, -11.33 -> -11).
int MeanBand(float mean);

// Writes the section-head values of the teacher's band into its record; a record without
// stats keeps the values it has.
void RateAsSectionHead(const TeacherManager& roster, TeachersData& teacher);

// An amount with its sign: "+" before 0 and above, the number's own minus below.
std::string SignedAmountText(double amount);
// The colour of an amount: `negative` below 0, else `positive`.
engine::Color SignColor(double amount, engine::Color positive, engine::Color negative);

}  // namespace game
