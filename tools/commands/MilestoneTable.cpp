/*
 * Gathers the times at which the runs reached each milestone and reduces them to a median and a
 * 10-90 % range. MilestoneTable collects the names, sorts the times for each and asks Quantile for
 * the three points; FormatMilestoneTable then lays the rows out as text. A run that missed a
 * milestone adds no time but still counts in `runs`.
 */
#include "tools/commands/MilestoneTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tools {

double Quantile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    // For {10, 20, 40, 80} and p = 0.5 the position is 1.5, halfway between 20 and 40, which gives
    // 30.
    const double at = p * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(at));
    // Held to the last index, so p = 1 gives the largest value and a single time stands for every
    // quantile.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (at - static_cast<double>(below));
}

std::vector<MilestoneRow> MilestoneTable(const std::vector<BotReport>& reports) {
    // A vector searched linearly keeps the order in which names are first met, which a sorted set
    // would lose. Names no run reached are collected too.
    std::vector<std::string> names;
    for (const BotReport& report : reports)
        for (const auto& [name, at] : report.milestones)
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    std::vector<MilestoneRow> rows;
    for (const std::string& name : names) {
        std::vector<double> times;
        for (const BotReport& report : reports)
            for (const auto& [n, at] : report.milestones)
                if (n == name && at) times.push_back(*at);
        // Quantile relies on this order.
        std::sort(times.begin(), times.end());
        // The values fill the struct by position, so they must follow its order: name, reached,
        // runs.
        MilestoneRow row{name, static_cast<int>(times.size()), static_cast<int>(reports.size())};
        row.median = Quantile(times, 0.5);
        row.p10 = Quantile(times, 0.1);
        row.p90 = Quantile(times, 0.9);
        rows.push_back(row);
    }
    return rows;
}

std::string FormatGameTime(double seconds) {
    // Rounding comes before the split into units, so 59.6 seconds prints as 1:00 and not 0:60, and
    // 3599.7 already takes the hour form. Negative times become 0:00.
    const long long s = std::llround(std::max(0.0, seconds));
    char out[32];
    if (s < 3600)
        std::snprintf(out, sizeof out, "%lld:%02lld", s / 60, s % 60);
    else
        std::snprintf(out, sizeof out, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return out;
}

std::string FormatMilestoneTable(const std::vector<MilestoneRow>& rows) {
    // Nine is the length of the heading "milestone", the narrowest the column may be.
    std::size_t width = 9;
    for (const auto& row : rows) width = std::max(width, row.name.size());
    char line[256];
    std::snprintf(line, sizeof line, "%-*s  %7s  %8s  %8s  %8s\n", int(width), "milestone", "reached", "median",
                  "10 %", "90 %");
    std::string out = line;
    for (const auto& row : rows) {
        const std::string reached = std::to_string(row.reached) + "/" + std::to_string(row.runs);
        // The times of such a row are only placeholder zeros, so dashes are printed instead of
        // 0:00.
        if (row.reached == 0) {
            std::snprintf(line, sizeof line, "%-*s  %7s  %8s  %8s  %8s\n", int(width), row.name.c_str(),
                          reached.c_str(), "-", "-", "-");
        } else {
            std::snprintf(line, sizeof line, "%-*s  %7s  %8s  %8s  %8s\n", int(width), row.name.c_str(),
                          reached.c_str(), FormatGameTime(row.median).c_str(), FormatGameTime(row.p10).c_str(),
                          FormatGameTime(row.p90).c_str());
        }
        out += line;
    }
    return out;
}

}  // namespace tools
