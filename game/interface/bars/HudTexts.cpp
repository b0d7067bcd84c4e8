/*
 * Small functions without state that word the bars' rates and labels and decide when a tab opens.
 */
#include "game/interface/bars/HudTexts.h"

#include <algorithm>
#include <cmath>

#include "game/staff/model/FigureTexts.h"

namespace game {

// Zero takes the plus sign; fabs keeps a second minus out.
std::string CashRateText(float perSec) {
    return (perSec < 0 ? "-$" : "+$") + ShortNumberText(std::fabs(perSec)) + "/s";
}

std::string EnrollRateText(float perSec) {
    return (perSec < 0 ? "-" : "+") + ShortNumberText(std::fabs(perSec)) + "/s";
}

int ShownPrestige(double stored, int sectionHeads) {
    // Truncated before clamping: 57.9 with 3 heads shows 60, 99.5 with 2 shows 100.
    const double sum = std::trunc(stored + sectionHeads);
    return int(std::clamp(sum, 0.0, 100.0));
}

bool IsTabUnlocked(bool flag, double enroll, double threshold) {
    return flag || enroll > threshold;
}

std::string SchoolNameLabel(const std::string& stored) {
    return (stored.empty() ? std::string(kDefaultSchoolName) : stored) + " School";
}

}  // namespace game
