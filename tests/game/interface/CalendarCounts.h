/*
 * Lets a test check calendar traffic with one comparison: the counter's constructor connects a
 * handler to each of four events, and these add to a plain struct of totals.
 */
#pragma once
// Counts each raise of the two calendars' start and pause events while it lives.
#include <vector>

#include "engine/core/Event.h"
#include "game/calendar/model/CalendarEvents.h"

namespace test {

struct CalendarCounts {
    // Tests fill this by position, so {1, 0, 0, 0} means one date pause; keep the order.
    int pauseDate = 0, startDate = 0, pauseMap = 0, startMap = 0;
    bool operator==(const CalendarCounts&) const = default;
};

class CalendarCounter {
public:
    CalendarCounts counts;

    CalendarCounter() {
        using namespace game::calendar_events;
        connections_.push_back(pauseDateTimer.Connect([this] { ++counts.pauseDate; }));
        connections_.push_back(startDateTimer.Connect([this] { ++counts.startDate; }));
        connections_.push_back(pauseMapTimer.Connect([this] { ++counts.pauseMap; }));
        connections_.push_back(startMapTimer.Connect([this] { ++counts.startMap; }));
    }
    // The handlers capture this object's address, so a copy's own counts would not be fed.
    CalendarCounter(const CalendarCounter&) = delete;
    CalendarCounter& operator=(const CalendarCounter&) = delete;

private:
    std::vector<engine::Connection> connections_;
};

}  // namespace test
