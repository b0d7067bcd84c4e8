#pragma once
// The school calendar's rules as plain functions: the day step, the length of a month,
// the event timer and the story's numbering. The calendar and the designers' checker
// both use them.
#include <string>

namespace game {

// The story counts its life events 1 to 340, then starts again.
inline constexpr int kLastSequenceNumber = 340;

// Gregorian: divisible by 4, and not by 100 unless by 400.
bool IsLeapYear(int year);
// 30 days for months 4, 6, 9 and 11; 28 or 29 for month 2; 31 for any other value.
int MonthLength(int month, int year);

struct DayStep {
    bool monthEnded = false;
    bool yearEnded = false;
};
// Moves the date on by one day and says which ends it crossed (a month end is raised
// before the year end of the same step).
DayStep StepDay(int& day, int& month, int& year);

// "3/7/2024": month, day and year without leading zeros.
std::string DateText(int day, int month, int year);

// The seconds of running before the next number is taken, for the `drawCount`-th timer
// drawn: 3, 7, then 9 for a story still at its start; 9 once the saved number is past 3.
float SequentialTimer(int savedSequence, int drawCount);

// How many day steps the calendar makes before a timer of `timer` seconds runs out: it
// adds `incrementFrequency` after each step, in float, until the sum reaches the timer.
int DayStepsForTimer(float timer, float incrementFrequency);

// The number after `current`: 1 again after the last.
int NextSequenceNumber(int current);

// The day length a speed control may set: within 0.01 to 1 seconds.
float ClampIncrementFrequency(float seconds);

}  // namespace game
