#pragma once
// The campus's rules as plain functions: the build timer's text, the head price table's
// look-up, the builder's numbers, the campus income and the order of a building's events.
// The map's components and the designers' checker both use them.
#include <memory>
#include <string>
#include <vector>

#include "game/campus/model/BuildingData.h"
#include "game/campus/model/HireAndPrestigeValue.h"

namespace game {

// "mm:ss": whole minutes (not wrapped into hours) and whole seconds; 90.5 reads "01:30".
std::string TimerFormat(float seconds);

// The first row whose band holds `range`, or null.
const HireAndPrestigeValue* FindPriceRow(const std::vector<HireAndPrestigeValue>& table, int range);

// Every run of decimal digits in `text`, in order ("IQ 120, skill 80" gives 120, 80).
std::vector<int> NumbersIn(const std::string& text);

// What a builder candidate's template says of it: the first answer of its first event
// holds IQ, skill, persona and monthly salary in that order. False when the answer is
// missing or holds fewer than four numbers; the stats are then left as they are.
bool ApplyBuilderNumbers(SubjectStatsNQnAData& stats);

// A building's share of the campus income: incomePerSec[level] while it has a head,
// once however many heads it has; 0 without a head or with a level outside the array.
float StaffedIncome(const BuildingData& building);

// The index of the event a building shows next: one on from the last, 0 again past the
// end of a list of `count` events.
int NextQnaSequence(int current, int count);

// The record of that type in the list, or null.
std::shared_ptr<BuildingData> FindBuilding(const std::vector<std::shared_ptr<BuildingData>>& list,
                                           BuildingType type);

// The one kind of building that is never announced when the school can afford it.
inline bool IsNeverAnnounced(BuildingType type) { return type == BuildingType::cafe; }

}  // namespace game
