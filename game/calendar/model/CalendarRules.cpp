/*
 * Works out dates and waiting times from the arguments alone, with no stored state. StepDay relies
 * on MonthLength, which relies on IsLeapYear, and DayStepsForTimer counts the day steps in a wait
 * such as SequentialTimer gives.
 */
#include "game/calendar/model/CalendarRules.h"

#include <algorithm>

namespace game {

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int MonthLength(int month, int year) {
    if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
    if (month == 2) return IsLeapYear(year) ? 29 : 28;
    return 31;
}

DayStep StepDay(int& day, int& month, int& year) {
    DayStep step;
    ++day;
    // The length is that of the month being left: 2/28/2023 steps to day 29, which is past 28, and
    // becomes 3/1/2023.
    if (day > MonthLength(month, year)) {
        day = 1;
        ++month;
        step.monthEnded = true;
    }
    // Checked after the month has moved on, so 12/31/2024 passes through month 13 to 1/1/2025 and
    // sets both flags.
    if (month > 12) {
        month = 1;
        ++year;
        step.yearEnded = true;
    }
    return step;
}

std::string DateText(int day, int month, int year) {
    return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
}

float SequentialTimer(int savedSequence, int drawCount) {
    if (savedSequence > 3) return 9.f;
    if (drawCount == 1) return 3.f;
    if (drawCount == 2) return 7.f;
    return 9.f;
}

int DayStepsForTimer(float timer, float incrementFrequency) {
    // A frequency of 0 or less would never reach the timer and loop forever; the negated test
    // turns away NaN as well.
    if (!(incrementFrequency > 0)) return 0;
    float elapsed = 0;
    int steps = 0;
    // The last step may overshoot: a timer of 1 at 0.4 takes 3 steps, to about 1.2.
    while (timer > elapsed) {
        elapsed += incrementFrequency;
        ++steps;
    }
    return steps;
}

int NextSequenceNumber(int current) {
    return current + 1 > kLastSequenceNumber ? 1 : current + 1;
}

float ClampIncrementFrequency(float seconds) { return std::clamp(seconds, 0.01f, 1.f); }

}  // namespace game
