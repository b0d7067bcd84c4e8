#pragma once
// The balance plot: cash, enrolment and prestige over game time for one or more bot runs,
// three stacked panels with one line per run, and a marker at each milestone's median.
#include <string>
#include <vector>

#include "tools/commands/BotReport.h"
#include "tools/commands/MilestoneTable.h"

namespace tools {

std::string BalancePlotSvg(const std::vector<BotReport>& reports, const std::vector<MilestoneRow>& milestones);

// The round step (1, 2 or 5 times a power of ten) nearest to `range` / `count`.
double NiceStep(double range, int count);

// An axis amount as the plot labels it: 950, 12K, 1.5M.
std::string ShortAmount(double v);

}  // namespace tools
