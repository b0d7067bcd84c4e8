/*
 * Works out the campus's timer text, price bands, builder stats, income and event order from the
 * arguments alone, keeping no game state. Odd input gets a plain answer instead of a failure:
 * null, false, 0 or a clamped value. ApplyBuilderNumbers relies on NumbersIn to pull its figures
 * out of authored text.
 */
#include "game/campus/model/CampusRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <regex>
#include <stdexcept>

namespace game {

std::string TimerFormat(float seconds) {
    // A damaged save may hold any float: held within what the two numbers can show.
    constexpr double kLongest = 60.0 * 1e12;
    // NaN is replaced first because std::clamp would let it through, and converting it to an
    // integer is undefined.
    const double t = std::isnan(seconds) ? 0.0 : std::clamp(double(seconds), 0.0, kLongest);
    const long minutes = long(std::floor(t / 60));
    const long secs = long(std::floor(std::fmod(t, 60.0)));
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld", minutes, secs);
    return text;
}

const HireAndPrestigeValue* FindPriceRow(const std::vector<HireAndPrestigeValue>& table, int range) {
    // Where bands overlap the earlier row wins, so the table's order matters.
    for (const auto& row : table)
        if (row.minRange <= range && range <= row.maxRange) return &row;
    return nullptr;
}

// Signs and decimal points only separate runs: "-3.5" gives 3 and 5.
std::vector<int> NumbersIn(const std::string& text) {
    static const std::regex digits("\\d+");
    std::vector<int> numbers;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), digits); it != std::sregex_iterator(); ++it) {
        // A run too long for an int is authored nonsense; it counts as the largest.
        try {
            numbers.push_back(std::stoi(it->str()));
        } catch (const std::out_of_range&) {
            numbers.push_back(std::numeric_limits<int>::max());
        }
    }
    return numbers;
}

bool ApplyBuilderNumbers(SubjectStatsNQnAData& stats) {
    if (stats.QnAList.empty() || !stats.QnAList[0] || stats.QnAList[0]->answers.empty()) return false;
    const std::vector<int> n = NumbersIn(stats.QnAList[0]->answers[0]);
    // Checked before the first assignment so that stats are never half filled; numbers after the
    // fourth are ignored.
    if (n.size() < 4) return false;
    stats.iQ = float(n[0]);
    stats.skill = float(n[1]);
    stats.persona = float(n[2]);
    stats.salaryPerMonth = float(n[3]);
    return true;
}

float StaffedIncome(const BuildingData& building) {
    if (building.buildingHead.empty()) return 0;
    // The negative test must come before the cast, which would turn -1 into a huge index.
    if (building.level < 0 || std::size_t(building.level) >= building.incomePerSec.size()) return 0;
    return building.incomePerSec[std::size_t(building.level)];
}

int NextQnaSequence(int current, int count) {
    // With three events, 1 leads to 2 and 2 back to 0; an empty list also gives 0.
    const int next = current + 1;
    return next >= count ? 0 : next;
}

std::shared_ptr<BuildingData> FindBuilding(const std::vector<std::shared_ptr<BuildingData>>& list,
                                           BuildingType type) {
    for (const auto& b : list)
        if (b && b->buildingType == type) return b;
    return nullptr;
}

}  // namespace game
