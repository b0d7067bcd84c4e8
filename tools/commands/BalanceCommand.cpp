// school-tools balance: the milestone times of bot runs, and their plot.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/serial/JsonReader.h"
#include "game/content/ContentFiles.h"
#include "tools/commands/BalancePlot.h"
#include "tools/commands/BotReport.h"
#include "tools/commands/CommandLine.h"
#include "tools/commands/MilestoneTable.h"

namespace tools {
namespace {

constexpr const char* kHelpText =
    "Usage: school-tools balance REPORT... [--plot FILE.svg]\n"
    "  reads the JSON reports of bot runs (school --autoplay --report FILE) and prints\n"
    "  each milestone's median game time, its 10-90 % range over the runs that reached\n"
    "  it, and how many did\n"
    "  --plot FILE.svg  also draws cash, enrolment and prestige over game time, one line\n"
    "                   per run, with the milestones marked\n";

// Any number of reports; more than this is surely a mistaken glob.
constexpr std::size_t kMaxReports = 1000;

bool WriteFile(const std::string& path, const std::string& text) {
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        // Closing comes before the test because buffered text may reach the disk only now; a full
        // disk would otherwise go unnoticed.
        out.close();
        if (out) return true;
    }
    // The block above has ended, so the stream is gone before the file is removed; some platforms
    // refuse to delete an open file. The error code overload keeps a failed removal from throwing.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);  // no half-written plot left behind
    return false;
}

}  // namespace

int BalanceCommand(const Args& args) {
    auto line = ParseCommandLine(args, {"--plot"}, kMaxReports);
    // The parser checks only the upper limit on words, so the lower one is set here. An earlier
    // parse error keeps its message.
    if (line.error.empty() && !line.help && line.words.empty()) line.error = "no report given";
    if (int code = HandleUsage(line, "balance", kHelpText); code >= 0) return code;
    ToolLog log("balance");
    std::vector<BotReport> reports;
    for (const std::string& file : line.words) {
        std::string text;
        if (!game::ReadTextFile(file, text)) {
            engine::Log::Error("cannot read " + file);
            // Going on to the next file lets one call name every bad report, not just the first.
            continue;
        }
        try {
            reports.push_back(ParseBotReport(text));
            // A failed parse throws before anything is added, so back() is the report just read.
            // Its text does not hold the file name, so that is set here.
            reports.back().file = file;
        } catch (const engine::JsonError& e) {
            engine::Log::Error(file + " is not a bot report: " + e.what());
        }
    }
    // One bad report stops the whole command: medians and counts such as "3/4" would otherwise
    // silently leave out a run the user named.
    if (log.Errors()) return kFailed;
    // The printed table and the plot use the same rows, so the dashed lines agree with the printed
    // medians.
    const auto table = MilestoneTable(reports);
    std::printf("%s", FormatMilestoneTable(table).c_str());
    // The parser refuses an empty value, so an empty string here means that --plot was not given.
    const std::string plot = line.Value("--plot", "");
    if (!plot.empty()) {
        if (!WriteFile(plot, BalancePlotSvg(reports, table))) {
            engine::Log::Error("cannot write the plot " + plot);
            return kFailed;
        }
        engine::Log::Info("plot written to " + plot);
    }
    return log.ExitCode();
}

}  // namespace tools
