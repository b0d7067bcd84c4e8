#include <map>
#include <optional>
#include <vector>

#include "tools/validate/Checks.h"

namespace tools {

using game::QnA;
using game::SchoolCatagory;
using game::SubjectStatsNQnAData;
using game::Teacher;

namespace {

const SubjectStatsNQnAData* KindRecord(const game::ExportData& c, Teacher kind) {
    for (const game::KindList* list : {&c.ElementarySchool, &c.JuniorHighSchool, &c.SeniorHighSchool})
        for (const auto& rec : *list)
            if (rec && rec->teacher == kind) return rec.get();
    return nullptr;
}

// The calendar as the story sees it: day steps, years and grades.
class Calendar {
public:
    explicit Calendar(float dayLength) : dayLength_(dayLength) {}

    // Runs one event timer; returns the seconds of running it took.
    double RunTimer(float timer) {
        float elapsed = 0;  // summed as the game sums it, in float
        double seconds = 0;
        while (timer > elapsed) {
            Step();
            elapsed += dayLength_;
            seconds += dayLength_;
        }
        return seconds;
    }
    int Grade() const { return grade_; }

private:
    void Step() {
        ++day_;
        if (day_ > MonthLength()) {
            day_ = 1;
            if (++month_ > 12) {
                month_ = 1;
                ++year_;
                if (grade_ < 12) ++grade_;
            }
        }
    }
    int MonthLength() const {
        if (month_ == 4 || month_ == 6 || month_ == 9 || month_ == 11) return 30;
        if (month_ == 2) {
            bool leap = year_ % 4 == 0 && (year_ % 100 != 0 || year_ % 400 == 0);
            return leap ? 29 : 28;
        }
        return 31;
    }
    float dayLength_;
    int day_ = 1, month_ = 1, year_ = 2024;
    int grade_ = 1;  // a new school opens grade 1
};

bool CategoryOpen(SchoolCatagory category, int grade) {
    switch (category) {
        case SchoolCatagory::ELEMENTARY_SCHOOL: return true;
        case SchoolCatagory::JUNIOR_HIGH: return grade >= 7;
        case SchoolCatagory::SENIOR_HIGH: return grade >= 10;
    }
    return false;
}

class Staff {
public:
    void Add(const SubjectStatsNQnAData* kind) { kinds_.push_back(kind); }
    bool Has(Teacher t) const {
        for (auto* k : kinds_)
            if (k->teacher == t) return true;
        return false;
    }
    // The first event with that number, teachers in roster order.
    const QnA* Owner(int number, const SubjectStatsNQnAData** kind = nullptr) const {
        for (auto* k : kinds_)
            for (const auto& q : k->QnAList)
                if (q && q->qnaSequenceNo == number) {
                    if (kind) *kind = k;
                    return q.get();
                }
        return nullptr;
    }

private:
    std::vector<const SubjectStatsNQnAData*> kinds_;
};

}  // namespace

namespace {

// One first pass with this principal on staff.
StoryReport WalkWith(const ContentSet& set, const SubjectStatsNQnAData* principal,
                     float dayLength, std::vector<Problem>& problems) {
    StoryReport report;
    const std::string file = set.CataloguePath();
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
    while (number < kLastNumber) {
        ++timerDraws;
        float timer = number > 3 ? 9.f : timerDraws == 1 ? 3.f : timerDraws == 2 ? 7.f : 9.f;
        report.secondsOfCalendar += calendar.RunTimer(timer);
        ++number;
        const SubjectStatsNQnAData* owner = nullptr;
        const QnA* event = staff.Owner(number, &owner);
        if (!event) {
            ++report.numbersSkipped;
            continue;
        }
        ++report.numbersOwned;
        // Walk the event's chain: a conversation or follow-ups take the next numbers at once.
        while (event) {
            std::size_t index = 0;
            while (owner->QnAList[index].get() != event) ++index;
            if (IsHireQuestion(*owner, index)) {
                Teacher kind = event->hireTeacher;
                const SubjectStatsNQnAData* rec = KindRecord(c, kind);
                std::string at = "#" + std::to_string(number);
                if (!rec) {
                    add(at, "hires a kind the catalogue does not have");
                } else {
                    if (!CategoryOpen(rec->schoolCatagory, calendar.Grade()))
                        add(at, "hires " + rec->jobTitle + " at grade " +
                                    std::to_string(calendar.Grade()) +
                                    ", before its school category can exist");
                    if (staff.Has(kind))
                        add(at, "hires " + rec->jobTitle + ", a kind already on staff");
                    report.hires.push_back(std::to_string(number) + ": " + rec->jobTitle);
                }
                // The conversation's steps, then the new teacher joins.
                while (number < kLastNumber) {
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
            const QnA* next = number < kLastNumber ? staff.Owner(number + 1, &nextOwner) : nullptr;
            if (!next) {
                add("#" + std::to_string(number),
                    "follow-up leads to #" + std::to_string(number + 1) + ", which nobody on staff owns");
                break;
            }
            ++number;
            ++report.numbersOwned;
            event = next;
            owner = nextOwner;
        }
    }
    report.gradeAtEnd = calendar.Grade();
    if (report.gradeAtEnd < 12)
        add("", "the first pass ends at grade " + std::to_string(report.gradeAtEnd) +
                    "; the twelfth grade should open within it");
    return report;
}

}  // namespace

StoryReport WalkStory(const ContentSet& set, std::vector<Problem>& problems) {
    if (!set.hasCatalogue) return {};
    float dayLength = set.scene.incrementFrequency;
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
        if (!weakest || r.numbersOwned < weakest->numbersOwned) weakest = std::move(r);
    }
    return weakest.value_or(StoryReport{});  // no principal: the catalogue check reports it
}

}  // namespace tools
