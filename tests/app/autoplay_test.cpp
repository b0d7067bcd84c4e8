// The bot's own pieces: how it reads numbers off the screen, how a policy picks, and
// the report it writes.
#include <gtest/gtest.h>

#include <random>

#include "apps/school/autoplay/Policy.h"
#include "apps/school/autoplay/Report.h"
#include "apps/school/autoplay/SceneReader.h"

using namespace app::autoplay;

namespace {

TEST(AutoplayTest, ReadsSignedAmountsAndStatsAsAPlayerReadsThem) {
    struct Case {
        const char* text;
        std::vector<double> numbers;
    };
    const Case cases[] = {
        {"Put on a welcome breakfast (-$90)", {-90}},
        {"Keep the caterer and ask for a discount (+$150)", {150}},
        {"IQ 86, Skill 82, Reputation 79, Salary 145 - a calm all-rounder", {86, 82, 79, 145}},
        {"$1.5K", {1500}},
        {"\u2212 $2M", {-2e6}},
        {"Grade 7 | Grade 8 | Grade 9", {7, 8, 9}},
        {"Hand out a strict rule book", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(NumbersIn(c.text), c.numbers) << c.text;
}

TEST(AutoplayTest, EachPolicyPicksItsWay) {
    std::mt19937 random(7);
    const std::vector<double> scores = {-90, 150, 150, 0};
    EXPECT_EQ(Choose(Policy::first, scores, random), 0u);
    EXPECT_EQ(Choose(Policy::best, scores, random), 1u);  // the first of the highest
    EXPECT_EQ(Choose(Policy::best, {}, random), 0u);
    std::vector<int> seen(scores.size());
    for (int i = 0; i < 200; ++i) ++seen.at(Choose(Policy::random, scores, random));
    for (int count : seen) EXPECT_GT(count, 20);
    EXPECT_EQ(PolicyNamed("best"), Policy::best);
    EXPECT_EQ(PolicyNamed("random"), Policy::random);
    EXPECT_EQ(PolicyNamed("first"), Policy::first);
}

TEST(AutoplayTest, TheReportKeepsFirstsAndNamesEveryMilestone) {
    Report report;
    report.policy = "best";
    report.seed = 3;
    report.Reach("first_event", 12.345);
    report.Reach("first_event", 40);  // only the first counts
    report.Reach("grade_12", 1994.5);
    report.CountError("No further school categories available!", 2100);
    report.CountError("No further school categories available!", 2240);
    report.samples.push_back({10, 2070, 245, 50, true, false, true});
    const std::string json = ReportJson(report);
    EXPECT_NE(json.find("\"first_event\": 12.35"), std::string::npos) << json;
    EXPECT_NE(json.find("\"grade_12\": 1994.5"), std::string::npos) << json;
    EXPECT_NE(json.find("\"first_retirement\": null"), std::string::npos) << json;
    EXPECT_NE(json.find("\"errors_logged\": 2"), std::string::npos) << json;
    EXPECT_NE(json.find("\"count\": 2"), std::string::npos) << json;
    EXPECT_NE(json.find("\"enrolment\": 245"), std::string::npos) << json;
    // Each amount says where it was read.
    EXPECT_NE(json.find("\"cash\": \"top_bar\",\n        \"enrolment\": \"store\""), std::string::npos) << json;
    // Every milestone is named, in order, reached or not.
    std::size_t at = 0;
    for (const auto& name : MilestoneNames()) {
        const std::size_t found = json.find("\"" + name + "\"", at);
        ASSERT_NE(found, std::string::npos) << name;
        at = found;
    }
    EXPECT_EQ(MilestoneNames().size(), 24u);
}

}  // namespace
