#pragma once
// The bot's report as the balance tools read it: its milestones and resource samples.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tools {

struct ReportSample {
    double time = 0;
    double cash = 0;
    double enrolment = 0;
    double prestige = 0;
};

struct BotReport {
    std::string file;
    std::string policy;
    long long seed = 0;
    double gameSeconds = 0;
    // In the report's order; empty when not reached.
    std::vector<std::pair<std::string, std::optional<double>>> milestones;
    std::vector<ReportSample> samples;
};

// Reads the report's JSON text; throws engine::JsonError when it is not a report.
BotReport ParseBotReport(const std::string& text);

}  // namespace tools
