/*
 * Checks the calendar's arithmetic as plain function calls, with no scene and no clock. Each test
 * feeds in values around a boundary, such as a month's end or the last number, and compares the
 * result exactly. The calendar's scene tests use the same step count to work out how long a timer
 * should run, so a change to the rounding here shifts what they expect.
 */
#include <gtest/gtest.h>

#include "game/calendar/model/CalendarRules.h"

using namespace game;

namespace {

TEST(CalendarRulesTest, DayStepAcrossMonthEndsLeapYearsAndYearEnds) {
    struct Case {
        int day, month, year;
        int nextDay, nextMonth, nextYear;
        bool monthEnded, yearEnded;
    };
    const Case cases[] = {
        {28, 2, 2023, 1, 3, 2023, true, false},    // not a leap year
        {28, 2, 2024, 29, 2, 2024, false, false},  // divisible by 4
        {28, 2, 2100, 1, 3, 2100, true, false},    // by 100 but not 400
        {28, 2, 2000, 29, 2, 2000, false, false},  // by 400
        {29, 2, 2024, 1, 3, 2024, true, false},
        {30, 4, 2024, 1, 5, 2024, true, false},
        {30, 1, 2024, 31, 1, 2024, false, false},
        {31, 12, 2024, 1, 1, 2025, true, true},
        {5, 6, 2024, 6, 6, 2024, false, false},
    };
    for (const auto& c : cases) {
        int day = c.day, month = c.month, year = c.year;
        // StepDay moves the date through its own arguments, so each case works on copies and keeps
        // its starting date for the messages.
        DayStep step = StepDay(day, month, year);
        EXPECT_EQ(day, c.nextDay) << c.day << "/" << c.month << "/" << c.year;
        EXPECT_EQ(month, c.nextMonth) << c.day << "/" << c.month << "/" << c.year;
        EXPECT_EQ(year, c.nextYear) << c.day << "/" << c.month << "/" << c.year;
        EXPECT_EQ(step.monthEnded, c.monthEnded) << c.day << "/" << c.month << "/" << c.year;
        EXPECT_EQ(step.yearEnded, c.yearEnded) << c.day << "/" << c.month << "/" << c.year;
    }
}

TEST(CalendarRulesTest, DateTextIsMonthDayYearWithoutLeadingZeros) {
    EXPECT_EQ(DateText(7, 3, 2024), "3/7/2024");
    EXPECT_EQ(DateText(29, 12, 2031), "12/29/2031");
}

// Up to a saved number of 3 the draw decides: the first gives 3 seconds, the second 7 and later
// ones 9. From 4 on it is 9 whatever the draw.
TEST(CalendarRulesTest, EventTimerIsThreeSevenNineUntilTheStoryIsPastThree) {
    struct Case {
        int saved, draw;
        float seconds;
    };
    const Case cases[] = {{0, 1, 3}, {0, 2, 7}, {0, 3, 9}, {0, 40, 9},
                          {3, 1, 3}, {3, 2, 7}, {4, 1, 9}, {200, 2, 9}};
    for (const auto& c : cases)
        EXPECT_EQ(SequentialTimer(c.saved, c.draw), c.seconds) << c.saved << ", draw " << c.draw;
}

// The number after the last is 1, not 0; 0 only stands before the first.
TEST(CalendarRulesTest, NumbersWrapAfterTheLastAndDayLengthsAreClamped) {
    EXPECT_EQ(NextSequenceNumber(0), 1);
    EXPECT_EQ(NextSequenceNumber(339), 340);
    EXPECT_EQ(NextSequenceNumber(kLastSequenceNumber), 1);
    EXPECT_EQ(ClampIncrementFrequency(5), 1.f);
    EXPECT_EQ(ClampIncrementFrequency(0), 0.01f);
    EXPECT_EQ(ClampIncrementFrequency(0.375f), 0.375f);
}

// A part of a day counts as a whole step: at 0.3 seconds, three days make 0.9 and fall short of 1,
// so a fourth is needed.
TEST(CalendarRulesTest, DayStepsUntilTheSumOfDayLengthsReachesTheTimer) {
    EXPECT_EQ(DayStepsForTimer(3, 0.375f), 8);  // 8 x 0.375 is exactly 3
    EXPECT_EQ(DayStepsForTimer(9, 0.375f), 24);
    EXPECT_EQ(DayStepsForTimer(1, 0.3f), 4);
    EXPECT_EQ(DayStepsForTimer(0, 0.375f), 0);
    EXPECT_EQ(DayStepsForTimer(3, 0), 0);  // no day length: no steps, not an endless loop
}

}  // namespace
