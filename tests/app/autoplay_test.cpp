// The bot's own pieces: how it reads numbers off the screen, how a policy picks, and
// the report it writes.
#include <gtest/gtest.h>

#include <random>

#include <cmath>

#include "apps/school/autoplay/Policy.h"
#include "apps/school/autoplay/Reading.h"
#include "apps/school/autoplay/Report.h"
#include "apps/school/autoplay/SceneReader.h"
#include "apps/school/autoplay/Stalls.h"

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
    report.stalls.push_back({300.5, 72.25, "nothing"});
    const std::string json = ReportJson(report);
    EXPECT_NE(json.find("\"first_event\": 12.35"), std::string::npos) << json;
    EXPECT_NE(json.find("\"grade_12\": 1994.5"), std::string::npos) << json;
    EXPECT_NE(json.find("\"first_retirement\": null"), std::string::npos) << json;
    EXPECT_NE(json.find("\"errors_logged\": 2"), std::string::npos) << json;
    EXPECT_NE(json.find("\"count\": 2"), std::string::npos) << json;
    EXPECT_NE(json.find("\"enrolment\": 245"), std::string::npos) << json;
    EXPECT_NE(json.find("\"start\": 300.5,\n      \"seconds\": 72.25,\n      \"open\": \"nothing\""),
              std::string::npos)
        << json;
    // Each amount says where it was read.
    EXPECT_NE(json.find("\"cash\": \"top_bar\",\n        \"enrolment\": \"store\""), std::string::npos) << json;
    // Every milestone is named, in order, reached or not.
    std::size_t at = 0;
    for (const auto& name : MilestoneNames()) {
        const std::size_t found = json.find("\"" + name + "\"", at);
        ASSERT_NE(found, std::string::npos) << name;
        at = found;
    }
    EXPECT_EQ(MilestoneNames().size(), 48u);
}

// The answer for a list is kept between looks: it must still follow each first reached,
// whichever list it belongs to.
TEST(AutoplayTest, WhetherAListOfFirstsIsReachedFollowsEachFirst) {
    Report report;
    const std::vector<std::string> chart = {"first_hire", "grade_2"};
    const std::vector<std::string> areas = {"tab_map_unlocked"};
    EXPECT_FALSE(report.ReachedAll(chart));
    EXPECT_FALSE(report.ReachedAll(areas));
    report.Reach("grade_2", 5);
    EXPECT_FALSE(report.ReachedAll(chart));
    report.Reach("tab_map_unlocked", 6);
    EXPECT_FALSE(report.ReachedAll(chart));
    EXPECT_TRUE(report.ReachedAll(areas));
    report.Reach("first_hire", 7);
    EXPECT_TRUE(report.ReachedAll(chart));
    EXPECT_TRUE(report.ReachedAll(chart));
    EXPECT_TRUE(report.ReachedAll(areas));
}

TEST(AutoplayTest, APopupStaysOpenAsLongAsItsWordsTakeToRead) {
    std::mt19937 random(5);
    ReadingModel reader;  // 230 words a minute
    // 230 words take a minute on average, spread by about a quarter from popup to popup.
    double sum = 0, squares = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        const double t = reader.Dwell(230, random);
        sum += t;
        squares += t * t;
    }
    const double mean = sum / n;
    const double sd = std::sqrt(squares / n - mean * mean);
    EXPECT_NEAR(mean, 60, 1.5);
    EXPECT_NEAR(sd / mean, ReadingModel::kSpread, 0.03);
    // A button alone is still looked at; the added words of a changed popup are not.
    EXPECT_EQ(reader.Dwell(1, random), ReadingModel::kMinDwell);
    EXPECT_LT(reader.Seconds(1, random), 1.0);
    EXPECT_EQ(reader.Seconds(0, random), 0);
    // A bot that does not read presses at once.
    ReadingModel quick{0};
    EXPECT_EQ(quick.Dwell(500, random), 0);
    EXPECT_EQ(quick.Seconds(500, random), 0);
}

TEST(AutoplayTest, OnlyTheTextsAPopupChangesAreReadAgain) {
    EXPECT_EQ(CountWords({"  The Staff Meeting ", "", "Put on a\twelcome\nbreakfast (-$90)"}), 9);
    PopupReading reading;
    EXPECT_EQ(reading.NewWords({"Who gets the job?", "IQ 86, Skill 82", "OK"}), 9);
    // The next step of a hire: a new question, the same button.
    EXPECT_EQ(reading.NewWords({"How to begin", "OK"}), 3);
    EXPECT_EQ(reading.NewWords({"How to begin", "OK"}), 0);
    reading.Reset();
    EXPECT_EQ(reading.NewWords({"OK"}), 1);
}

TEST(AutoplayTest, AStallIsListedOnceItLastsAndGrowsUntilItEnds) {
    std::vector<Stall> stalls;
    StallWatch watch(60);
    // Nothing stuck, then a stretch too short to count.
    watch.Frame(5, "", 0, stalls);
    for (double t = 10; t < 60; t += 1) watch.Frame(t, "nothing", 10, stalls);
    watch.Frame(60, "", 0, stalls);
    EXPECT_TRUE(stalls.empty());
    // A minute and a half idle: one stall, as long as it lasted.
    for (double t = 100; t <= 190; t += 1) watch.Frame(t, "nothing", 100, stalls);
    ASSERT_EQ(stalls.size(), 1u);
    EXPECT_EQ(stalls[0].start, 100);
    EXPECT_EQ(stalls[0].seconds, 90);
    // Something else stuck straight after is a stall of its own.
    for (double t = 190; t <= 300; t += 1) watch.Frame(t, "TeacherRetirePopup", 190, stalls);
    ASSERT_EQ(stalls.size(), 2u);
    EXPECT_EQ(stalls[1].open, "TeacherRetirePopup");
    EXPECT_EQ(stalls[1].seconds, 110);
    EXPECT_EQ(stalls[0].seconds, 90);
    // The same thing stuck again later, from a new start, is a new stall.
    for (double t = 400; t <= 470; t += 1) watch.Frame(t, "TeacherRetirePopup", 400, stalls);
    EXPECT_EQ(stalls.size(), 3u);
}

}  // namespace
