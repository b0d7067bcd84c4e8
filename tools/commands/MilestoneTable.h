#pragma once
// When a set of bot runs reached each milestone: median and 10-90 % range over the runs
// that reached it, and how many did.
#include <string>
#include <vector>

#include "tools/commands/BotReport.h"

namespace tools {

struct MilestoneRow {
    std::string name;
    int reached = 0;
    int runs = 0;
    // Game seconds over the runs that reached it; meaningless when none did.
    double median = 0;
    double p10 = 0;
    double p90 = 0;
};

// One row per milestone, in the order the reports name them (a name only some reports
// know comes where it is first met).
std::vector<MilestoneRow> MilestoneTable(const std::vector<BotReport>& reports);

// The p-quantile (0..1) of sorted values, interpolated between neighbours.
double Quantile(const std::vector<double>& sorted, double p);

// "m:ss" under an hour, "h:mm:ss" from then on.
std::string FormatGameTime(double seconds);

// The table as text, one line per milestone.
std::string FormatMilestoneTable(const std::vector<MilestoneRow>& rows);

}  // namespace tools
