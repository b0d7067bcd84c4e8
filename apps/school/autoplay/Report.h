#pragma once
// What the bot writes at the end of a run.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "apps/school/autoplay/Stalls.h"

namespace app::autoplay {

// The firsts the report times, in the report's order.
std::vector<std::string> MilestoneNames();

struct Sample {
    double time = 0;
    double cash = 0;
    double enrolment = 0;
    double prestige = 0;
    // Whether each was read off the top bar (it showed the whole amount) or the store.
    bool cashFromBar = false;
    bool enrolmentFromBar = false;
    bool prestigeFromBar = false;
};

// One error line of the log with how often it came and when first.
struct ErrorLine {
    std::string line;
    int count = 0;
    double firstAt = 0;
};

struct Report {
    std::string policy;
    std::uint32_t seed = 0;
    double gameSeconds = 0;
    std::map<std::string, double> milestones;  // game seconds of each first reached
    int eventsShown = 0;
    int eventsSkipped = 0;
    int errorsLogged = 0;
    std::vector<ErrorLine> errors;  // distinct lines, in the order first seen
    // The longest stretch with no popup open and no day passing.
    double longestStallSeconds = 0;
    // Every game minute with no day passing and nothing open, and every popup left open
    // well past its reading time, in the order they began.
    std::vector<Stall> stalls;
    // Times the bot pressed start because the calendar sat paused with nothing open.
    int calendarRestarts = 0;
    // Popups the bot met and could not answer, by object name.
    std::vector<std::string> unansweredPopups;
    std::vector<Sample> samples;

    // Sets the milestone the first time only.
    void Reach(const std::string& name, double time);
    // Whether every one of `names` is reached: a look that can only reach those is done.
    // `names` is a list kept for the run: the answer is kept for it until another first
    // is reached.
    bool ReachedAll(const std::vector<std::string>& names) const;
    void CountError(const std::string& line, double time);

private:
    struct Answer {
        const std::vector<std::string>* names;
        std::size_t reached;  // milestones when it was given
        bool all;
    };
    mutable std::vector<Answer> answers_;
};

// The report as JSON: milestones not reached are null.
std::string ReportJson(const Report& report);

}  // namespace app::autoplay
