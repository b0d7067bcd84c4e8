// The campus's plain rules: the timer text, the price table, a builder's numbers, the
// staffed income and the order of a building's events.
#include <gtest/gtest.h>

#include <limits>

#include "game/campus/model/CampusRules.h"

namespace {

using namespace game;

TEST(CampusRules, TimerFormatReadsWholeMinutesAndSeconds) {
    const std::pair<float, const char*> cases[] = {
        {0, "00:00"}, {59.9f, "00:59"}, {90.5f, "01:30"}, {7200, "120:00"}, {-3, "00:00"},
        // What a damaged save may hold.
        {1e30f, "1000000000000:00"}, {std::numeric_limits<float>::infinity(), "1000000000000:00"},
        {std::numeric_limits<float>::quiet_NaN(), "00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimerFormat(seconds), text) << seconds;
}

TEST(CampusRules, PriceRowIsTheFirstThatCoversTheMean) {
    const std::vector<HireAndPrestigeValue> table = {{-100, 0, 1, 10}, {0, 50, 2, 20}, {51, 100, 3, 30}};
    ASSERT_NE(FindPriceRow(table, 0), nullptr);
    EXPECT_EQ(FindPriceRow(table, 0)->hireCost, 10);  // both cover 0: the earlier wins
    EXPECT_EQ(FindPriceRow(table, 50)->hireCost, 20);
    EXPECT_EQ(FindPriceRow(table, 100)->earningPerSec, 3);
    EXPECT_EQ(FindPriceRow(table, 101), nullptr);
}

TEST(CampusRules, BuilderNumbersComeFromTheFirstAnswer) {
    SubjectStatsNQnAData stats;
    stats.iQ = 7;
    EXPECT_FALSE(ApplyBuilderNumbers(stats));  // no event
    auto qna = std::make_shared<QnA>();
    qna->answers = {"IQ 120, skill 80, persona 95, wants $900 a month, 12 years on sites"};
    stats.QnAList.push_back(qna);
    ASSERT_TRUE(ApplyBuilderNumbers(stats));
    EXPECT_EQ(stats.iQ, 120);
    EXPECT_EQ(stats.skill, 80);
    EXPECT_EQ(stats.persona, 95);
    EXPECT_EQ(stats.salaryPerMonth, 900);

    qna->answers = {"only 1, 2 and 3"};
    SubjectStatsNQnAData few = stats;
    EXPECT_FALSE(ApplyBuilderNumbers(few));
    EXPECT_EQ(few.iQ, 120);
}

TEST(CampusRules, StaffedIncomeCountsTheLevelOnceWithAHead) {
    BuildingData b;
    b.incomePerSec = {1, 5, 9, 14};
    b.level = 2;
    EXPECT_EQ(StaffedIncome(b), 0);
    for (int i = 0; i < 3; ++i) b.buildingHead.push_back(std::make_shared<TeachersData>());
    EXPECT_EQ(StaffedIncome(b), 9);
    b.level = 4;  // past the array: a data error that earns nothing
    EXPECT_EQ(StaffedIncome(b), 0);
}

TEST(CampusRules, EventsComeInListOrderFromTheSecond) {
    int index = 0;
    std::vector<int> shown;
    for (int i = 0; i < 6; ++i) shown.push_back(index = NextQnaSequence(index, 3));
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1, 2, 0}));
    EXPECT_EQ(NextQnaSequence(0, 1), 0);
}

}  // namespace
