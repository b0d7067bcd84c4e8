// school-tools balance: the milestone table over bot reports and the plot.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/core/Log.h"
#include "game/content/ContentFiles.h"
#include "tools/commands/BalancePlot.h"
#include "tools/commands/BotReport.h"
#include "tools/commands/Commands.h"
#include "tools/commands/MilestoneTable.h"

using namespace tools;
namespace fs = std::filesystem;

namespace {

// A report as the bot writes it, cut down to what the tool reads and a little more.
std::string ReportText(int seed, const std::string& milestones, double end) {
    // One sample every 10 seconds from 0 to the end inclusive, so an end of 60 gives 7 samples.
    // Enrolment grows by 5 a second from 200, which makes it 250 in the second sample.
    std::string samples;
    for (double t = 0; t <= end; t += 10)
        samples += std::string(samples.empty() ? "" : ",") + "{\"time\": " + std::to_string(t) +
                   ", \"cash\": " + std::to_string(2000 + 30 * t) + ", \"enrolment\": " + std::to_string(200 + 5 * t) +
                   ", \"prestige\": 50, \"read_from\": {\"cash\": \"store\"}}";
    // The milestones are pasted in as they come, so callers pass ready JSON pairs, with null for a
    // milestone the run did not reach.
    return "{\"policy\": \"best\", \"seed\": " + std::to_string(seed) + ", \"game_seconds\": " + std::to_string(end) +
           ", \"milestones\": {" + milestones + "}, \"errors\": [{\"line\": \"x\", \"count\": 1}], \"stalls\": [],"
           " \"samples\": [" + samples + "]}";
}

class BalanceTest : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side out of each other's folder; tests
    // within one process reuse the name after TearDown has removed it.
    fs::path dir = fs::temp_directory_path() / ("school-balance-" + std::to_string(::getpid()));
    engine::LogCapture log;

    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    std::string Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is handed out.
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
};

TEST_F(BalanceTest, TheTableGivesMedianAndRangeOverTheRunsThatReachedEach) {
    std::vector<BotReport> reports;
    for (int i = 0; i < 10; ++i) {
        // Run i has its first event at 10 + i seconds, giving 10 to 19. Only the first four runs
        // reach grade 12, at 1000, 1100, 1200 and 1300, and only the last names a retirement.
        std::string m = "\"first_event\": " + std::to_string(10 + i) + ", \"grade_12\": ";
        m += i < 4 ? std::to_string(1000 + 100 * i) : "null";
        m += ", \"campus_unlocked\": null";
        if (i == 9) m += ", \"first_retirement\": 1500";
        reports.push_back(ParseBotReport(ReportText(i + 1, m, 60)));
    }
    EXPECT_EQ(reports[3].seed, 4);
    EXPECT_EQ(reports[3].samples.size(), 7u);
    EXPECT_EQ(reports[3].samples[1].enrolment, 250);
    const auto rows = MilestoneTable(reports);
    // A milestone gets a row if any report names it, even if it is null in each of them: three
    // common names and one extra.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].name, "first_event");
    EXPECT_EQ(rows[0].reached, 10);
    // The ten times 10 to 19 have their middle between 14 and 15. The percentiles interpolate over
    // the nine gaps: 0.1 * 9 = 0.9 gives 10.9, and 0.9 * 9 = 8.1 gives 18.1.
    EXPECT_DOUBLE_EQ(rows[0].median, 14.5);
    EXPECT_DOUBLE_EQ(rows[0].p10, 10.9);
    EXPECT_DOUBLE_EQ(rows[0].p90, 18.1);
    // Only the runs that reached it count towards its times.
    EXPECT_EQ(rows[1].reached, 4);
    EXPECT_EQ(rows[1].runs, 10);
    // The middle of 1000, 1100, 1200 and 1300; counting the six runs without a time as zero would
    // pull it down to 0.
    EXPECT_DOUBLE_EQ(rows[1].median, 1150);
    EXPECT_EQ(rows[2].reached, 0);
    EXPECT_EQ(rows[3].name, "first_retirement");  // named by one report only
    EXPECT_EQ(rows[3].reached, 1);
    // With a single time, any percentile is that time.
    EXPECT_DOUBLE_EQ(rows[3].p90, 1500);

    const std::string table = FormatMilestoneTable(rows);
    // Times are rounded to whole seconds, so 14.5 shows as 0:15, 10.9 as 0:11 and 18.1 as 0:18. A
    // row that no run reached shows dashes in place of times.
    EXPECT_NE(table.find("first_event         10/10      0:15      0:11      0:18"), std::string::npos) << table;
    EXPECT_NE(table.find("campus_unlocked      0/10         -         -         -"), std::string::npos) << table;
    // 3725 is 3600 + 2 * 60 + 5; hours appear once there is one.
    EXPECT_EQ(FormatGameTime(3725), "1:02:05");
}

TEST_F(BalanceTest, ThePlotHasAPanelPerResourceALinePerRunAndTheMilestones) {
    const std::string a = Write("a.json", ReportText(1, "\"first_hire\": 30, \"grade_2\": 200", 600));
    // The second run is half as long and lacks grade_2, so that label in the plot has to come from
    // the first run alone.
    const std::string b = Write("b.json", ReportText(2, "\"first_hire\": 40, \"grade_2\": null", 300));
    const std::string plot = (dir / "plot.svg").string();
    ASSERT_EQ(BalanceCommand({a, b, "--plot", plot}), kDone);
    std::string svg;
    ASSERT_TRUE(game::ReadTextFile(plot, svg));
    for (const char* shown : {">Cash<", ">Enrolment<", ">Prestige<", ">first_hire<", ">grade_2<", ">seed 2 best<",
                              ">game minutes<"})
        EXPECT_NE(svg.find(shown), std::string::npos) << shown;
    std::size_t lines = 0;
    // Searching on from at + 1 moves past the match just counted; without it the loop would find
    // the same line forever.
    for (std::size_t at = svg.find("<polyline"); at != std::string::npos; at = svg.find("<polyline", at + 1)) ++lines;
    EXPECT_EQ(lines, 6u);  // two runs in three panels
    // The closing tag and its newline are 7 characters, so this position means that nothing
    // follows them.
    EXPECT_EQ(svg.rfind("</svg>\n"), svg.size() - 7);
    EXPECT_TRUE(log.Contains("plot written to " + plot));
}

TEST_F(BalanceTest, BadReportsAndCommandLinesFailWithoutAPlot) {
    const std::string good = Write("good.json", ReportText(1, "\"first_hire\": 30", 60));
    const std::string broken = Write("broken.json", "{\"milestones\": {\"first_hire\": ");
    const std::string other = Write("other.json", "{\"policy\": \"best\"}");
    const std::string plot = (dir / "plot.svg").string();
    // One case per way to fail: a missing file, JSON cut off in the middle, valid JSON without
    // milestones, and good input with an output folder that does not exist. The first two put a
    // good report ahead, so one bad file fails the whole command.
    const std::pair<Args, std::string> failures[] = {
        {{good, (dir / "none.json").string(), "--plot", plot}, "cannot read " + (dir / "none.json").string()},
        {{good, broken, "--plot", plot}, broken + " is not a bot report"},
        {{other, "--plot", plot}, other + " is not a bot report: no \"milestones\""},
        {{good, "--plot", (dir / "no" / "plot.svg").string()}, "cannot write the plot"},
    };
    for (const auto& [args, message] : failures) {
        // Without this, a message logged for an earlier case could satisfy the check for a later
        // one.
        log.Clear();
        EXPECT_EQ(BalanceCommand(args), kFailed) << message;
        EXPECT_TRUE(log.Contains(message)) << message;
        EXPECT_FALSE(fs::exists(plot)) << message;
    }
    // No reports, an option without its value and an unknown option count as wrong usage, which
    // has a result of its own, apart from the failures above.
    for (const Args& args : {Args{}, Args{good, "--plot"}, Args{good, "--wide"}})
        EXPECT_EQ(BalanceCommand(args), kUsage);
    EXPECT_EQ(BalanceCommand({"--help"}), kDone);
}

TEST(BalancePlotTest, AxesStepRoundly) {
    // The range divided by the wanted number of steps goes to a nearby round number, up or down:
    // 9.3 becomes 10, 52000 becomes 50000 and 0.14 becomes 0.1.
    EXPECT_DOUBLE_EQ(NiceStep(93, 10), 10);
    EXPECT_DOUBLE_EQ(NiceStep(260000, 5), 50000);
    EXPECT_DOUBLE_EQ(NiceStep(0.7, 5), 0.1);
    // An empty range still gives a positive step, so an axis that advances by it can move on.
    EXPECT_DOUBLE_EQ(NiceStep(0, 5), 1);
    EXPECT_EQ(ShortAmount(250000), "250K");
    EXPECT_EQ(ShortAmount(1.5e6), "1.5M");
    EXPECT_EQ(ShortAmount(-20), "-20");
}

}  // namespace
