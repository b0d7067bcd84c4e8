/*
 * Plays through the story's event numbers once per principal, without the game, to find numbers
 * nobody on staff answers and hires that come at a wrong moment. WalkStory checks the day length,
 * runs WalkWith for the principal records and keeps one report. In WalkWith a timer moves the
 * Calendar on, the next number is looked up in Staff, and the owner's event may pull in follow-up
 * numbers or a new teacher, which changes who can answer from then on. Problems from the passes
 * gather in one list; the report is per pass.
 */
#include <map>
#include <optional>
#include <vector>

#include "game/calendar/model/CalendarRules.h"
#include "game/staff/model/SchoolGrowth.h"
#include "game/staff/model/StoryOwner.h"
#include "tools/validate/Checks.h"

namespace tools {

using game::QnA;
using game::SchoolCatagory;
using game::SubjectStatsNQnAData;
using game::Teacher;

namespace {

const SubjectStatsNQnAData* KindRecord(const game::ExportData& c, Teacher kind) {
    return game::FindKind(c.ElementarySchool, c.JuniorHighSchool, c.SeniorHighSchool, kind).get();
}

// The calendar as the story sees it: day steps, years and grades.
class Calendar {
public:
    explicit Calendar(float dayLength) : dayLength_(dayLength) {}

    // Runs one event timer; returns the seconds of running it took.
    double RunTimer(float timer) {
        // Time runs in whole day steps: 40 steps of 0.05 give 2 seconds, which may differ from the
        // timer asked for.
        const int steps = game::DayStepsForTimer(timer, dayLength_);
        for (int i = 0; i < steps; ++i)
            if (game::StepDay(day_, month_, year_).yearEnded && grade_ < game::kLastGrade) ++grade_;
        return double(steps) * dayLength_;
    }
    int Grade() const { return grade_; }

private:
    float dayLength_;
    int day_ = 1, month_ = 1, year_ = 2024;
    int grade_ = 1;  // a new school opens grade 1
};

// Has dereferences the pointers it holds, so Add must not be given null; the records belong to the
// catalogue and must outlive this object.
class Staff {
public:
    void Add(const SubjectStatsNQnAData* kind) { kinds_.push_back(kind); }
    bool Has(Teacher t) const {
        for (auto* k : kinds_)
            if (k->teacher == t) return true;
        return false;
    }
    // The result's teacher field is an index into kinds_, not a Teacher value. kind is written
    // only when an owner is found.
    const QnA* Owner(int number, const SubjectStatsNQnAData** kind = nullptr) const {
        auto owner = game::FindStoryOwner(kinds_, [](const SubjectStatsNQnAData* k) { return k; }, number);
        if (!owner) return nullptr;
        if (kind) *kind = kinds_[owner->teacher];
        return owner->event;
    }

private:
    std::vector<const SubjectStatsNQnAData*> kinds_;
};

// Principal records are left out: the one on staff is walked, and another's numbers
// never come to this school.
bool AnyKindOwns(const game::ExportData& c, int number) {
    for (const auto& list : KindLists(c))
        for (const auto& rec : *list.list)
            if (rec && rec->teacher != Teacher::principal)
                for (const auto& q : rec->QnAList)
                    if (q && q->qnaSequenceNo == number) return true;
    return false;
}

// One first pass with this principal on staff.
StoryReport WalkWith(const ContentSet& set, const SubjectStatsNQnAData* principal,
                     float dayLength, std::vector<Problem>& problems) {
    StoryReport report;
    const std::string file = set.CataloguePath();
    // Passes for different principals share the problem list and can meet the same fault, so an
    // equal entry is not added twice.
    auto add = [&](const std::string& record, const std::string& msg) {
        for (const auto& p : problems)
            if (p.file == file && p.record == record && p.message == msg) return;
        problems.push_back({file, record, msg});
    };
    const auto& c = set.catalogue;
    Staff staff;
    staff.Add(principal);
    for (Teacher start : {Teacher::ArtsCraftTeacher, Teacher::LanguageTeacher})
        if (auto* k = KindRecord(c, start)) staff.Add(k);

    Calendar calendar(dayLength);
    int timerDraws = 0;
    int number = 0;
    while (number < game::kLastSequenceNumber) {
        // Counts timers, not numbers: a chain of five numbers takes one draw, so this falls behind
        // number as chains are walked.
        ++timerDraws;
        report.secondsOfCalendar += calendar.RunTimer(game::SequentialTimer(number, timerDraws));
        ++number;
        const SubjectStatsNQnAData* owner = nullptr;
        const QnA* event = staff.Owner(number, &owner);
        if (!event) {
            ++report.numbersSkipped;
            report.skipped.push_back(number);
            continue;
        }
        ++report.numbersOwned;
        // Walk the event's chain: a conversation or follow-ups take the next numbers at once.
        while (event) {
            // IsHireQuestion needs the event's place in the list. The search has no end test, so
            // event must come from this owner's QnAList, and the two must be replaced together
            // when the chain moves on.
            std::size_t index = 0;
            while (owner->QnAList[index].get() != event) ++index;
            if (IsHireQuestion(*owner, index)) {
                Teacher kind = event->hireTeacher;
                const SubjectStatsNQnAData* rec = KindRecord(c, kind);
                std::string at = "#" + std::to_string(number);
                if (!rec) {
                    add(at, "hires a kind the catalogue does not have");
                } else {
                    if (!game::IsCategoryOpen(rec->schoolCatagory, calendar.Grade()))
                        add(at, "hires " + rec->jobTitle + " at grade " +
                                    std::to_string(calendar.Grade()) +
                                    ", before its school category can exist");
                    if (staff.Has(kind))
                        add(at, "hires " + rec->jobTitle + ", a kind already on staff");
                    report.hires.push_back(std::to_string(number) + ": " + rec->jobTitle);
                }
                // The conversation's steps, then the new teacher joins.
                while (number < game::kLastSequenceNumber) {
                    // With the question at #12, a follow-up step at #13 and a last step at #14,
                    // number ends at 14 without another timer. The lookups still use the staff
                    // without the new teacher, as Add comes after the loop.
                    const QnA* step = staff.Owner(number + 1);
                    if (!step || !step->isSpecialQna) break;
                    ++number;
                    ++report.numbersOwned;
                    if (!step->isFollowUpQna) break;
                }
                if (rec && !staff.Has(kind)) staff.Add(rec);
                break;
            }
            if (!event->isFollowUpQna) break;
            const SubjectStatsNQnAData* nextOwner = nullptr;
            const QnA* next = number < game::kLastSequenceNumber ? staff.Owner(number + 1, &nextOwner) : nullptr;
            if (!next) {
                add("#" + std::to_string(number),
                    "follow-up leads to #" + std::to_string(number + 1) + ", which nobody on staff owns");
                // number is not advanced, so unless this was the last number, the outer loop meets
                // the follow-up's number after its next timer and, with the staff unchanged,
                // counts it as skipped.
                break;
            }
            ++number;
            ++report.numbersOwned;
            event = next;
            owner = nextOwner;
        }
    }
    // Each skip costs the player a whole event timer of waiting.
    std::vector<int> unowned, early;
    // A skipped number that some teacher in the catalogue owns came too early; one without such an
    // owner is a gap in the numbering.
    for (int n : report.skipped) (AnyKindOwns(c, n) ? early : unowned).push_back(n);
    for (const auto& run : Runs(unowned)) add("", "no kind owns #" + run + "; the calendar skips it");
    for (const auto& run : Runs(early))
        add("", "#" + run + " comes up before its owner is on staff; the calendar skips it");
    report.gradeAtEnd = calendar.Grade();
    if (report.gradeAtEnd < 12)
        add("", "the first pass ends at grade " + std::to_string(report.gradeAtEnd) +
                    "; the twelfth grade should open within it");
    return report;
}

}  // namespace

StoryReport WalkStory(const ContentSet& set, std::vector<Problem>& problems) {
    if (!set.hasCatalogue) return {};
    float dayLength = set.scene.dateTimeManager.incrementFrequency;
    // The negated test also refuses NaN, which fails both comparisons.
    if (!(dayLength >= 0.01f && dayLength <= 1.f)) {
        problems.push_back({set.ScenePath(), "dateTimeManager",
                            "incrementFrequency must lie within 0.01 to 1 seconds"});
        return {};
    }
    // The first-start choice may offer any principal record, so each one's story is
    // walked; the weakest pass is the one reported.
    std::optional<StoryReport> weakest;
    for (const auto& rec : set.catalogue.ElementarySchool) {
        if (!rec || !rec->isPrinciple) continue;
        StoryReport r = WalkWith(set, rec.get(), dayLength, problems);
        // The fewest owned numbers win: after passes with 410 and 395 the second is kept. On a tie
        // the earlier record stays.
        if (!weakest || r.numbersOwned < weakest->numbersOwned) weakest = std::move(r);
    }
    return weakest.value_or(StoryReport{});  // no principal: the catalogue check reports it
}

}  // namespace tools
