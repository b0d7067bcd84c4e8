/*
 * Keeps the run's milestones and logged errors and writes the whole report as JSON. Reach stores
 * times by name, ReachedAll answers from them with a small cache, and ReportJson prints them in
 * the order MilestoneNames gives. That list decides what appears: a milestone that is reached but
 * not named there stays out of the JSON.
 */
#include "apps/school/autoplay/Report.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "apps/school/autoplay/CampusHandlers.h"
#include "engine/serial/JsonWriter.h"

namespace app::autoplay {

namespace {
// Hundredths are enough for game seconds and amounts, and keep the file readable.
double Rounded(double v) { return std::round(v * 100) / 100; }
}  // namespace

// The names must match the strings given to Reach exactly, since ReportJson looks each one up by
// text.
std::vector<std::string> MilestoneNames() {
    std::vector<std::string> names = {"tutorial_main_done", "tutorial_core_done", "first_event", "first_outcome",
                                      "first_alert", "first_hire"};
    // Gives grade_2 to grade_12; there is no entry for grade 1.
    for (int grade = 2; grade <= 12; ++grade) names.push_back("grade_" + std::to_string(grade));
    for (const char* n : {"junior_opened", "senior_opened", "first_retirement", "first_event_skipped",
                          "tab_sections_unlocked", "section_heads_unlocked", "first_section_head", "tutorial_section_done"})
        names.emplace_back(n);
    // Yields pairs such as elementary_head_unlocked and elementary_head_appointed, section by
    // section.
    for (const char* section : {"elementary", "junior", "senior"})
        for (const char* step : {"_head_unlocked", "_head_appointed"}) names.push_back(std::string(section) + step);
    names.emplace_back("tab_map_unlocked");
    names.emplace_back("tutorial_campus_done");
    for (const char* n : {"campus_unlocked", "first_building_bought", "first_building_built", "first_building_event"})
        names.emplace_back(n);
    // Taken from the campus's own list, so a building added there gets its milestone without a
    // change here.
    for (const auto& building : BuyableBuildings()) names.push_back("bought_" + building);
    names.emplace_back("campus_complete");
    return names;
}

// try_emplace leaves an existing entry alone, so callers may report the same milestone every
// frame: reached at 12 and again at 40, it stays at 12.
void Report::Reach(const std::string& name, double time) { milestones.try_emplace(name, time); }

bool Report::ReachedAll(const std::vector<std::string>& names) const {
    // Firsts are only ever added: while their count stands, so does the answer.
    Answer* kept = nullptr;
    // Answers are kept by the address of the list, not its contents, so a caller should pass a
    // long-lived list that does not change between calls.
    for (Answer& a : answers_)
        if (a.names == &names) kept = &a;
    // The number of milestones serves as a version: an answer worked out at 5 holds until a sixth
    // arrives, then it is worked out again. This relies on milestones never being removed or
    // swapped for others.
    if (kept && kept->reached == milestones.size()) return kept->all;
    // An empty list counts as fully reached.
    const bool all = std::all_of(names.begin(), names.end(), [&](const std::string& name) { return milestones.count(name) > 0; });
    if (!kept) kept = &answers_.emplace_back();
    *kept = {&names, milestones.size(), all};
    return all;
}

void Report::CountError(const std::string& line, double time) {
    // The total counts every call, while errors holds one entry per distinct text: A, B, A gives a
    // total of 3 and two entries, A with a count of 2 and the time of its first appearance.
    ++errorsLogged;
    for (ErrorLine& e : errors)
        if (e.line == line) {
            ++e.count;
            return;
        }
    errors.push_back({line, 1, time});
}

// Every Key must be followed by exactly one value, object or array, and every Begin needs its End,
// so a new field has to be added as a complete pair.
std::string ReportJson(const Report& report) {
    engine::JsonWriter w(2);
    w.BeginObject();
    w.Key("policy");
    w.String(report.policy);
    w.Key("seed");
    w.Int(report.seed);
    w.Key("game_seconds");
    w.Double(Rounded(report.gameSeconds));
    w.Key("milestones");
    w.BeginObject();
    // Goes through the fixed list rather than the map, so each report has the same keys in the
    // same order, with null for what was not reached.
    for (const auto& name : MilestoneNames()) {
        w.Key(name);
        if (auto it = report.milestones.find(name); it != report.milestones.end())
            w.Double(Rounded(it->second));
        else
            w.Null();
    }
    w.EndObject();
    w.Key("events_shown");
    w.Int(report.eventsShown);
    w.Key("events_skipped");
    w.Int(report.eventsSkipped);
    w.Key("errors_logged");
    w.Int(report.errorsLogged);
    w.Key("errors");
    w.BeginArray();
    for (const ErrorLine& e : report.errors) {
        w.BeginObject();
        w.Key("line");
        w.String(e.line);
        w.Key("count");
        w.Int(e.count);
        w.Key("first_at");
        w.Double(Rounded(e.firstAt));
        w.EndObject();
    }
    w.EndArray();
    w.Key("longest_stall_seconds");
    w.Double(Rounded(report.longestStallSeconds));
    w.Key("stalls");
    w.BeginArray();
    // Each stall carries the text of its open field beside its start and length, so it can be read
    // without the other sections.
    for (const Stall& s : report.stalls) {
        w.BeginObject();
        w.Key("start");
        w.Double(Rounded(s.start));
        w.Key("seconds");
        w.Double(Rounded(s.seconds));
        w.Key("open");
        w.String(s.open);
        w.EndObject();
    }
    w.EndArray();
    w.Key("calendar_restarts");
    w.Int(report.calendarRestarts);
    w.Key("unanswered_popups");
    w.BeginArray();
    for (const auto& name : report.unansweredPopups) w.String(name);
    w.EndArray();
    w.Key("samples");
    w.BeginArray();
    for (const Sample& s : report.samples) {
        w.BeginObject();
        w.Key("time");
        w.Double(Rounded(s.time));
        w.Key("cash");
        w.Double(Rounded(s.cash));
        w.Key("enrolment");
        w.Double(Rounded(s.enrolment));
        w.Key("prestige");
        w.Double(Rounded(s.prestige));
        w.Key("read_from");
        w.BeginObject();
        // Repeats the keys of the three figures above and names the source of each one separately,
        // since in one sample cash may come from the top bar and prestige from the store.
        for (auto [key, fromBar] : {std::pair{"cash", s.cashFromBar}, std::pair{"enrolment", s.enrolmentFromBar},
                                    std::pair{"prestige", s.prestigeFromBar}}) {
            w.Key(key);
            w.String(fromBar ? "top_bar" : "store");
        }
        w.EndObject();
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    // The line break is added after the finished document, so the text ends as a complete line.
    return w.Take() + "\n";
}

}  // namespace app::autoplay
