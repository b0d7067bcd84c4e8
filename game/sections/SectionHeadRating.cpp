/*
 * Turns a teacher's three stats into the prestige and enrolment of a section head, by way of a
 * whole-number band looked up in the roster, and formats such amounts.
 */
#include "game/sections/SectionHeadRating.h"

#include <cmath>

#include "game/content/TeacherKind.h"
#include "game/shell/Utils.h"
#include "game/staff/TeacherManager.h"
#include "game/staff/model/TeachersData.h"

namespace game {

float MeanStat(const SubjectStatsNQnAData& stats) { return (stats.iQ + stats.persona + stats.skill) / 3.f; }

// Stats of 7, 8 and 8 have a mean of 7.67 and fall in band 7, not 8. Means between -1 and 1 all
// share band 0.
int MeanBand(float mean) { return static_cast<int>(std::trunc(mean)); }

void RateAsSectionHead(const TeacherManager& roster, TeachersData& teacher) {
    if (!teacher.subjectStatdnQnAData) return;
    const int band = MeanBand(MeanStat(*teacher.subjectStatdnQnAData));
    teacher.perstige = roster.GetPerstige(band);
    teacher.enrollValue = roster.GetEnrollPerSecValue(band);
}

std::string SignedAmountText(double amount) {
    return (amount >= 0 ? "+" : "") + Utils::FormatNumberWithSuffix(amount);
}

engine::Color SignColor(double amount, engine::Color positive, engine::Color negative) {
    return amount < 0 ? negative : positive;
}

}  // namespace game
