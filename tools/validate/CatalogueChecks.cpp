/*
 * Checks the teacher catalogue: each record's own values, its numbered events, its replacement
 * chain, and the rules that span records. CheckCatalogue runs a CatalogueChecker, which first
 * walks the three school lists record by record and then compares records with each other. What an
 * event must look like depends on its shape, which ShapeOf derives from its flags and from the
 * event numbered just before it, not from a stored field. Events are therefore linked by
 * qnaSequenceNo, while replacement chain steps are linked by position. Findings are appended to
 * the caller's list and checking goes on. The naming helpers at the end are shared outside the
 * class.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>

#include "engine/serial/Fields.h"
#include "tools/validate/Checks.h"
#include "tools/validate/TextRules.h"

namespace tools {

using game::QnA;
using game::SchoolCatagory;
using game::SubjectStatsNQnAData;
using game::Teacher;

namespace {


// Counts runs of digits, not values: "IQ 84, Skill 80" gives 2, and "12.5" also gives 2 because
// the point splits it. The expression is static so that it is compiled once.
int CountWholeNumbers(const std::string& text) {
    static const std::regex digits("\\d+");
    return int(std::distance(std::sregex_iterator(text.begin(), text.end(), digits),
                             std::sregex_iterator()));
}

// Borrows the content and the problem list, which must outlive it. The only state that changes
// between checks is replacementContext_.
class CatalogueChecker {
public:
    CatalogueChecker(const ContentSet& set, std::vector<Problem>& problems)
        : set_(set), problems_(problems), file_(set.CataloguePath()) {}

    void Run() {
        const auto lists = KindLists(set_.catalogue);
        // Both maps span all three lists, unlike inList below, which starts afresh for each. They
        // keep the place where a kind or title was first met, because emplace does not overwrite.
        std::map<Teacher, std::string> seenKinds;
        std::map<std::string, std::string> titles;
        int principals = 0;
        for (const auto& l : lists) {
            CheckListOrder(l);
            std::set<Teacher> inList;
            for (std::size_t i = 0; i < l.list->size(); ++i) {
                const auto& rec = (*l.list)[i];
                const std::string where = RecordPlace(l, i);
                if (!rec) {
                    Add(where, "the record is null");
                    continue;
                }
                if (rec->teacher == Teacher::principal) {
                    if (!rec->isPrinciple) Add(where, "a principal kind without isPrinciple");
                    // Only principals in ElementarySchool with isPrinciple set count towards the
                    // two needed after the loop, so a principal elsewhere or without the flag can
                    // lead to that message as well.
                    if (l.category == SchoolCatagory::ELEMENTARY_SCHOOL && rec->isPrinciple) ++principals;
                    if (l.category != SchoolCatagory::ELEMENTARY_SCHOOL)
                        Add(where, "principal records belong in ElementarySchool");
                } else {
                    if (rec->isPrinciple) Add(where, "isPrinciple set on a teacher kind");
                    if (!inList.insert(rec->teacher).second)
                        Add(where, "a second record of this kind in the list; only the first is used");
                    if (rec->schoolCatagory != l.category)
                        Add(where, "schoolCatagory does not match the list it is in");
                    seenKinds.emplace(rec->teacher, where);
                    // A second use of a title names the place of the first. Empty titles also
                    // enter the map but are not reported as clashes with each other.
                    if (auto [it, fresh] = titles.emplace(rec->jobTitle, where); !fresh && !rec->jobTitle.empty())
                        Add(where, "jobTitle \"" + rec->jobTitle + "\" is also the title of " + it->second +
                                       "; titles name the chart's nodes and must be unique");
                }
                // Principals and teachers both reach these two calls, so a record in the wrong
                // list still has its values and events checked.
                CheckRecordValues(*rec, l.category, where);
                CheckRecord(*rec, where);
            }
        }
        if (principals < 2)
            Add("ElementarySchool", "needs at least two principal records (isPrinciple, teacher 0); has " +
                                        std::to_string(principals));
        // Starts at 1 because 0 is the principal, which is counted separately above.
        for (int k = 1; k <= 22; ++k)
            if (!seenKinds.count(static_cast<Teacher>(k)))
                Add("", "no record for " + KindName(static_cast<Teacher>(k)));
        // These two kinds must be in the elementary list itself; a record of the kind in another
        // list does not satisfy this.
        for (Teacher start : {Teacher::ArtsCraftTeacher, Teacher::LanguageTeacher}) {
            bool found = false;
            for (const auto& rec : set_.catalogue.ElementarySchool)
                if (rec && rec->teacher == start) found = true;
            if (!found) Add("ElementarySchool", "the starting kind " + KindName(start) + " is missing");
        }
        // The checks across records come last and skip nulls themselves, since the loop above
        // reports null records without removing them.
        CheckNumbersUnique(lists);
        CheckPrincipalsAgree();
        CheckNumberOne(lists);
    }

private:
    void Add(const std::string& record, const std::string& message) {
        problems_.push_back({file_, record, message});
    }

    void CheckRecord(const SubjectStatsNQnAData& rec, const std::string& where) {
        // The set is fresh for each record, so it finds repeats within a kind only; repeats
        // between kinds are left to CheckNumbersUnique.
        std::set<int> numbers;
        int previous = 0;
        for (std::size_t i = 0; i < rec.QnAList.size(); ++i) {
            const auto& q = rec.QnAList[i];
            std::string at = where + ", QnAList[" + std::to_string(i) + "]";
            // Null events must be left here: ShapeOf, OfferedBy and CheckContinuation all
            // dereference the event at index i.
            if (!q) {
                Add(at, "the event is null");
                continue;
            }
            at += " #" + std::to_string(q->qnaSequenceNo);
            if (q->qnaSequenceNo < 1 || q->qnaSequenceNo > game::kLastSequenceNumber)
                Add(at, "sequence number outside 1 to 340");
            if (!numbers.insert(q->qnaSequenceNo).second) Add(at, "sequence number used twice in the kind");
            // Strictly less, so an equal number is reported as a repeat and not as misplaced as
            // well.
            if (q->qnaSequenceNo < previous)
                Add(at, "comes after #" + std::to_string(previous) + "; QnAList is sorted by qnaSequenceNo");
            // Keeps the highest number so far, not the last one. In 5, 3, 4 both 3 and 4 are
            // reported as coming after #5; with the last number alone, 4 would pass because it
            // follows 3.
            previous = std::max(previous, q->qnaSequenceNo);
            const EventShape shape = ShapeOf(rec, i);
            CheckEvent(*q, shape == EventShape::HireQuestion, at);
            CheckEventRules(*q, shape, OfferedBy(rec, i), at);
            CheckContinuation(rec, i, at);
        }
        CheckReplacementChain(rec, where);
    }

    // Checks what both story events and replacement steps need. The caller says whether this is a
    // hire question, because a replacement step cannot be recognised by its number.
    void CheckEvent(const QnA& q, bool hireQuestion, const std::string& at) {
        if (q.answers.empty()) Add(at, "no answers");
        if (hireQuestion) {
            if (q.isFollowUpQna) Add(at, "a hire question must not be a follow-up");
            if (q.answers.size() < 3) Add(at, "a hire question needs three candidate answers");
            // Only the count of numbers is tested here; their form and size are left to
            // CheckCandidate, which returns quietly below four so the same answer is not reported
            // twice.
            for (std::size_t a = 0; a < q.answers.size(); ++a)
                if (CountWholeNumbers(q.answers[a]) < 4)
                    Add(at, "candidate answer " + std::to_string(a) +
                                " must name IQ, skill, reputation and salary as whole numbers");
            // In the story a hire question must offer a teacher. The principal's own replacement
            // chain does offer principals, so CheckReplacementChain sets the flag around that
            // call.
            if (q.hireTeacher == Teacher::principal && !replacementContext_)
                Add(at, "a hire question of the story offers principals");
        }
        if (q.resultsNrewards.size() < q.answers.size())
            Add(at, "fewer outcomes (" + std::to_string(q.resultsNrewards.size()) + ") than answers (" +
                        std::to_string(q.answers.size()) + ")");
        else if (q.resultsNrewards.size() > q.answers.size())
            Add(at, "more outcomes (" + std::to_string(q.resultsNrewards.size()) + ") than answers (" +
                        std::to_string(q.answers.size()) + ")");
        for (std::size_t r = 0; r < q.resultsNrewards.size(); ++r)
            if (!q.resultsNrewards[r]) Add(at, "outcome " + std::to_string(r) + " is null");
    }

    // A follow-up or a hire step that leads on must be followed by the next number.
    void CheckContinuation(const SubjectStatsNQnAData& rec, std::size_t i, const std::string& at) {
        const QnA& q = *rec.QnAList[i];
        // Tested before the follow-up flag, because a hire question leads on by its hire button
        // and not by isFollowUpQna. A hire question at #40 needs a hire step at #41 in the same
        // kind.
        if (IsHireQuestion(rec, i)) {
            const QnA* step = Find(rec, q.qnaSequenceNo + 1);
            if (!step || !step->isSpecialQna)
                Add(at, "the hire question's conversation needs a hire step at #" +
                            std::to_string(q.qnaSequenceNo + 1) + " in the same kind");
            return;
        }
        // From here on only events that lead on matter; a regular event or a final hire step has
        // nothing after it to check.
        if (!q.isFollowUpQna) return;
        // A follow-up at 340 would need number 341, which is out of range, so the lookup below is
        // not tried.
        if (q.qnaSequenceNo >= game::kLastSequenceNumber) {
            Add(at, "leads on past 340");
            return;
        }
        if (!q.isSpecialQna) return;  // plain follow-ups may lead to another teacher's event
        const QnA* next = Find(rec, q.qnaSequenceNo + 1);
        // A missing next step and a next step of the wrong type get separate messages, as the
        // first needs a new event and the second a changed flag.
        if (!next)
            Add(at, "hire step leads on to #" + std::to_string(q.qnaSequenceNo + 1) +
                        ", which this kind does not have");
        else if (!next->isSpecialQna)
            Add(at, "hire step leads on to #" + std::to_string(next->qnaSequenceNo) +
                        ", which is not a hire step");
    }

    void CheckReplacementChain(const SubjectStatsNQnAData& rec, const std::string& where) {
        const auto& chain = rec.HireQnAList;
        std::string at = where + ", HireQnAList";
        // All three steps must be there before any is dereferenced. With a missing or null step
        // the rest of the chain is not checked at all.
        if (chain.size() != 3 || !chain[0] || !chain[1] || !chain[2]) {
            Add(at, "needs exactly three steps (question, follow-up step, final step)");
            return;
        }
        // Set for this one call and cleared at once. If it stayed set, the check that story hire
        // questions do not offer principals would be off for later records.
        replacementContext_ = true;
        CheckEvent(*chain[0], true, at + "[0]");
        replacementContext_ = false;
        if (!chain[0]->isSpecialQna) Add(at + "[0]", "the hire question must be a hire step");
        // The offered kind is compared only if the step is marked as a hire step; otherwise the
        // flag is the first thing to correct and has been reported.
        if (chain[0]->isSpecialQna && chain[0]->hireTeacher != rec.teacher)
            Add(at + "[0]", "offers " + KindName(chain[0]->hireTeacher) + " as the replacement of " +
                                KindName(rec.teacher));
        if (!chain[1]->isSpecialQna || !chain[1]->isFollowUpQna)
            Add(at + "[1]", "must be a follow-up hire step");
        if (!chain[2]->isSpecialQna || chain[2]->isFollowUpQna)
            Add(at + "[2]", "must be a final hire step (special, not a follow-up)");
        CheckEvent(*chain[1], false, at + "[1]");
        CheckEvent(*chain[2], false, at + "[2]");
        // Shapes are given by position: ShapeOf follows the numbers in QnAList, and the steps of a
        // replacement chain should all be numbered 0.
        const EventShape shapes[] = {EventShape::HireQuestion, EventShape::FollowUpHireStep, EventShape::FinalHireStep};
        for (int k = 0; k < 3; ++k) {
            const std::string step = at + "[" + std::to_string(k) + "]";
            if (chain[std::size_t(k)]->qnaSequenceNo != 0)
                Add(step, "qnaSequenceNo must be 0 in the replacement chain (it is addressed by position)");
            // Step 0 is left out because its hireTeacher was compared above.
            if (k > 0 && chain[std::size_t(k)]->hireTeacher != rec.teacher)
                Add(step, "hireTeacher must be the kind itself, " + KindName(rec.teacher));
            CheckEventRules(*chain[std::size_t(k)], shapes[k], rec.teacher, step);
        }
    }

    // Numbers are unique among kinds that can be on staff together: every teacher kind
    // with every other, and each principal record with every teacher kind.
    void CheckNumbersUnique(const std::array<KindListRef, 3>& lists) {
        // Maps each number to the kind that first used it. The same kind meeting its own number
        // again is not reported here, since CheckRecord covers repeats within a record.
        std::map<int, std::string> teacherOwner;
        for (const auto& l : lists)
            for (const auto& rec : *l.list) {
                if (!rec || rec->teacher == Teacher::principal) continue;
                for (const auto& q : rec->QnAList) {
                    if (!q) continue;
                    auto [it, fresh] = teacherOwner.emplace(q->qnaSequenceNo, KindName(rec->teacher));
                    if (!fresh && it->second != KindName(rec->teacher))
                        Add(KindName(rec->teacher) + " #" + std::to_string(q->qnaSequenceNo),
                            "number also owned by " + it->second);
                }
            }
        // A second pass is needed because principals stand at the front of their list, before the
        // teachers' numbers are known. Principals are not compared with each other, as they are
        // meant to share one story.
        for (const auto& l : lists)
            for (const auto& rec : *l.list) {
                if (!rec || rec->teacher != Teacher::principal) continue;
                for (const auto& q : rec->QnAList)
                    if (q && teacherOwner.count(q->qnaSequenceNo))
                        Add("principal #" + std::to_string(q->qnaSequenceNo),
                            "number also owned by " + teacherOwner[q->qnaSequenceNo]);
            }
    }

    // The kind a hire step's conversation offers: its hire question's.
    static Teacher OfferedBy(const SubjectStatsNQnAData& rec, std::size_t i) {
        // Walks back one number at a time until it meets the hire question. With a question at #40
        // and steps #41 and #42, the call for #42 visits 42, 41 and 40 and returns the hireTeacher
        // of #40.
        int number = rec.QnAList[i]->qnaSequenceNo;
        for (const QnA* q = rec.QnAList[i].get(); q && q->isSpecialQna; q = Find(rec, --number)) {
            // IsHireQuestion wants an index, so the event is found again by its address. It came
            // from this same list, so the search succeeds.
            const auto at = std::size_t(std::find_if(rec.QnAList.begin(), rec.QnAList.end(),
                                                     [&](const auto& e) { return e.get() == q; }) -
                                        rec.QnAList.begin());
            if (IsHireQuestion(rec, at)) return q->hireTeacher;
        }
        // Reached when the walk ends at a gap or at an event that is no hire step, and at once for
        // events outside hire conversations. Returning the event's own value means the later
        // comparison with offered cannot fail.
        return rec.QnAList[i]->hireTeacher;
    }

    // The format's rules for one event of the given shape.
    void CheckEventRules(const QnA& q, EventShape shape, Teacher offered, const std::string& at) {
        const Report add = [&](const std::string& m) { Add(at, m); };
        // The shape fixes both flags: the three hire shapes need isSpecialQna, and the two
        // follow-up shapes need isFollowUpQna. A final hire step thus needs true and false, and a
        // regular event false and false.
        const bool special = shape == EventShape::HireQuestion || shape == EventShape::FollowUpHireStep ||
                             shape == EventShape::FinalHireStep;
        const bool followUp = shape == EventShape::FollowUp || shape == EventShape::FollowUpHireStep;
        if (q.isSpecialQna != special || q.isFollowUpQna != followUp)
            Add(at, std::string("the flags of a ") + ShapeName(shape) + " are isSpecialQna " +
                        (special ? "true" : "false") + " and isFollowUpQna " + (followUp ? "true" : "false"));
        const int hire = int(q.hireTeacher);
        if (hire < 0 || hire > 22) Add(at, "hireTeacher " + std::to_string(hire) + " is no teacher kind (0 to 22)");
        if (!special && q.hireTeacher != Teacher::principal)
            Add(at, "hireTeacher must be 0 outside a hire conversation");
        // Each later step must repeat the kind its question offered. The question is exempt
        // because it is the source of that value.
        if (special && shape != EventShape::HireQuestion && q.hireTeacher != offered)
            Add(at, "hireTeacher " + KindName(q.hireTeacher) + " differs from its hire question's " + KindName(offered));
        CheckShownText(q.title, "title", 30, add);
        CheckShownText(q.question, "question", 240, add);
        // Gathers the texts with a label each, so that the wording rules run over them in one
        // loop. The pointers lead into q, which must stay unchanged while the list is in use.
        std::vector<std::pair<std::string, const std::string*>> texts = {{"title", &q.title}, {"question", &q.question}};
        for (std::size_t a = 0; a < q.answers.size(); ++a) texts.push_back({"answer " + std::to_string(a), &q.answers[a]});
        for (std::size_t r = 0; r < q.resultsNrewards.size(); ++r)
            if (q.resultsNrewards[r]) texts.push_back({"outcome " + std::to_string(r) + " result", &q.resultsNrewards[r]->result});
        for (const auto& [what, text] : texts) {
            CheckNoGender(*text, what, add);
            // Hire conversations are exempt from the rule for events that come round again.
            if (!special) CheckComesRoundAgain(*text, what, add);
        }
        const std::size_t answers = q.answers.size();
        if (shape == EventShape::HireQuestion) {
            // Fewer than three is reported by CheckEvent, so only the upper limit is tested here.
            if (answers > 3) Add(at, "a hire question has exactly three candidate answers");
            for (std::size_t a = 0; a < answers; ++a) CheckCandidate(q.answers[a], a, offered, at);
        } else {
            // Zero answers is left out because CheckEvent has already reported it.
            if (answers > 0 && (answers < 2 || answers > 3))
                Add(at, std::string("a ") + ShapeName(shape) + " has 2 or 3 answers, not " + std::to_string(answers));
            for (std::size_t a = 0; a < answers; ++a) {
                const std::string what = "answer " + std::to_string(a);
                CheckShownText(q.answers[a], what, 80, add);
                const auto* r = a < q.resultsNrewards.size() ? q.resultsNrewards[a].get() : nullptr;
                // Without an outcome the cash impact is taken as 0, so the answer's amounts are
                // still checked.
                CheckAnswerAmounts(q.answers[a], shape, r ? r->cashTotalImpact : 0, what, add);
            }
        }
        for (std::size_t r = 0; r < q.resultsNrewards.size(); ++r)
            if (q.resultsNrewards[r]) CheckOutcome(*q.resultsNrewards[r], shape, "outcome " + std::to_string(r), add);
    }

    // "IQ 84, Skill 80, Reputation 78, Salary 140 - prose": the strips read the four
    // runs of digits in order, so no other digit, sign or point may stand in it.
    void CheckCandidate(const std::string& answer, std::size_t a, Teacher offered, const std::string& at) {
        // The four groups keep the order IQ, Skill, Reputation, Salary, and the prose after " - "
        // may be left out. regex_match must cover the whole answer, so a sign or point inside a
        // number makes it fail.
        static const std::regex form(R"(^IQ (\d+), Skill (\d+), Reputation (\d+), Salary (\d+)(?: - (.+))?$)");
        const std::string what = "candidate answer " + std::to_string(a);
        const Report add = [&](const std::string& m) { Add(at, m); };
        CheckShownText(answer, what, 200, add);
        if (CountWholeNumbers(answer) < 4) return;  // reported by the event check
        std::smatch m;
        if (!std::regex_match(answer, m, form)) {
            Add(at, what + " is not written as 'IQ 84, Skill 80, Reputation 78, Salary 140 - ...' with no other "
                           "digit, sign or point");
            return;
        }
        // Limits the digits before std::stoi runs, which throws when a number does not fit an int.
        // Six digits for a stat and seven for the salary stay well inside a 32-bit int.
        if (m[1].length() > 6 || m[2].length() > 6 || m[3].length() > 6 || m[4].length() > 7) {
            Add(at, what + " names a number far too large");
            return;
        }
        // Strong, balanced, green: the bands of the balance sheet.
        static const int bands[3][2] = {{78, 92}, {62, 76}, {45, 62}};
        static const double salaryBands[3][2] = {{1.2, 1.4}, {0.9, 1.1}, {0.7, 0.9}};
        static const char* names[3] = {"strong", "balanced", "green"};
        for (int k = 1; k <= 3; ++k) {
            // Group 0 is the whole match, so the stats are groups 1 to 3. One value gets at most
            // one message: 105 is reported as out of range and not also as outside its band.
            const int v = std::stoi(m[k].str());
            if (v < 1 || v > 100) Add(at, what + " gives a stat of " + std::to_string(v) + "; stats are 1 to 100");
            else if (a < 3 && (v < bands[a][0] || v > bands[a][1]))
                Add(at, what + " gives the " + names[a] + " candidate a stat of " + std::to_string(v) + "; its band is " +
                            std::to_string(bands[a][0]) + " to " + std::to_string(bands[a][1]));
        }
        const int salary = std::stoi(m[4].str());
        // Salaries are judged against the record of the kind on offer, not of the kind that owns
        // the event. If no such record is found or its salary is not above 0, the band is skipped,
        // which also avoids dividing by zero.
        const auto kind = game::FindKind(set_.catalogue.ElementarySchool, set_.catalogue.JuniorHighSchool,
                                         set_.catalogue.SeniorHighSchool, offered);
        if (salary < 1) Add(at, what + " gives a salary of 0");
        if (kind && kind->salaryPerMonth > 0 && a < 3) {
            const double ratio = salary / double(kind->salaryPerMonth);
            // The small margin keeps rounding from rejecting a salary on the edge of its band. For
            // a record salary of 100 the strong candidate may ask 120 to 140: 140 gives a ratio of
            // 1.4 and passes, 141 is reported.
            if (ratio < salaryBands[a][0] - 1e-9 || ratio > salaryBands[a][1] + 1e-9)
                Add(at, what + " gives the " + names[a] + " candidate a salary of " + std::to_string(salary) +
                            "; its band is " + std::to_string(int(std::lround(kind->salaryPerMonth * salaryBands[a][0]))) +
                            " to " + std::to_string(int(std::lround(kind->salaryPerMonth * salaryBands[a][1]))) +
                            " (the record's salary times " + (a == 0 ? "1.3" : a == 1 ? "1" : "0.75") + ")");
        }
    }

    // The record's own fields: stats, rates, salary, flags, texts.
    void CheckRecordValues(const SubjectStatsNQnAData& rec, SchoolCatagory list, const std::string& where) {
        const Report add = [&](const std::string& m) { Add(where, m); };
        // Both loops negate the accepted range, so a NaN would be reported and not slip through.
        // Stats may be exactly 1, while the rates below must be above 0.
        for (auto [name, v] : {std::pair{"iQ", rec.iQ}, std::pair{"persona", rec.persona}, std::pair{"skill", rec.skill}})
            if (!(v >= 1 && v <= 100)) Add(where, std::string(name) + " " + Number(v) + " is outside 1 to 100");
        for (auto [name, v] : {std::pair{"incomePerSec", rec.incomePerSec}, std::pair{"enrollPerSec", rec.enrollPerSec}})
            if (!(v > 0 && v <= 100)) Add(where, std::string(name) + " " + Number(v) + " must lie above 0 and at most 100");
        // The floor comparison rejects fractions: 140 passes and 140.5 does not.
        if (!(rec.salaryPerMonth >= 1 && rec.salaryPerMonth <= 100000) ||
            rec.salaryPerMonth != std::floor(rec.salaryPerMonth))
            Add(where, "salaryPerMonth " + Number(rec.salaryPerMonth) + " must be a whole number from 1 to 100000");
        const int kind = int(rec.teacher), category = int(rec.schoolCatagory);
        if (kind < 0 || kind > 22) Add(where, "teacher " + std::to_string(kind) + " is no teacher kind (0 to 22)");
        if (category < 0 || category > 2) Add(where, "schoolCatagory " + std::to_string(category) + " is none of 0 to 2");
        (void)list;
        // These fields hold progress during play, so a catalogue record must carry their starting
        // values.
        if (rec.isTaken) Add(where, "isTaken must be false");
        if (rec.curruntQnAIndex != 0 || rec.teacherHireQnAIndex != 0)
            Add(where, "curruntQnAIndex and teacherHireQnAIndex must be 0");
        CheckShownText(rec.jobTitle, "jobTitle", 30, add);
        if (rec.jobTitle.find(',') != std::string::npos)
            Add(where, "jobTitle holds a comma, which splits the designers' table export");
        if (rec.teacher == Teacher::principal && rec.jobTitle != "Principal")
            Add(where, "a principal record's jobTitle is Principal");
        CheckShownText(rec.decriptions, "decriptions", 200, add);
    }

    // Principal records first, then the kinds in enum order.
    void CheckListOrder(const KindListRef& l) {
        // Below the lowest kind, so the first record passes. The principal is kind 0 and comes
        // first without a case of its own.
        int last = -1;
        for (std::size_t i = 0; i < l.list->size(); ++i) {
            const auto& rec = (*l.list)[i];
            if (!rec) continue;
            const int kind = int(rec->teacher);
            // Strictly less, so several principals in a row are in order, and a repeated teacher
            // kind is left to the check in Run. For kinds 0, 0, 2, 1 the last record is reported
            // as coming after kind 2.
            if (kind < last) {
                Add(RecordPlace(l, i),
                    "comes after " + KindName(static_cast<Teacher>(last)) +
                        "; the list holds the principals first, then the kinds in enum order");
                // Stops at the first misplaced record, as one record out of place could otherwise
                // draw a message for many that follow.
                return;
            }
            last = kind;
        }
    }

    // Whichever principal the player chooses, and any successor, owns the same story.
    void CheckPrincipalsAgree() {
        // Takes principals only from ElementarySchool, where Run requires them to be. With fewer
        // than two the loop below does nothing, and Run reports the shortage.
        std::vector<const SubjectStatsNQnAData*> principals;
        for (const auto& rec : set_.catalogue.ElementarySchool)
            if (rec && rec->teacher == Teacher::principal) principals.push_back(rec.get());
        // Every later principal is compared with the first. The label counts principals from 1, so
        // i = 1 is "principal record 2", which need not match its index in the list.
        for (std::size_t i = 1; i < principals.size(); ++i) {
            const auto& a = *principals[0];
            const auto& b = *principals[i];
            const std::string where = "principal record " + std::to_string(i + 1);
            // Comparing the JSON text compares the events' contents; the lists hold pointers,
            // which would differ even for equal events.
            if (engine::ToJson(a.QnAList) != engine::ToJson(b.QnAList))
                Add(where, "its QnAList differs from the first principal record's; both carry the same list");
            if (engine::ToJson(a.HireQnAList) != engine::ToJson(b.HireQnAList))
                Add(where, "its HireQnAList differs from the first principal record's; both carry the same list");
            // Reported only when all three stats agree; one differing stat is enough to tell the
            // principals apart.
            if (a.iQ == b.iQ && a.persona == b.persona && a.skill == b.skill)
                Add(where, "has the first principal record's stats; the two principals differ in stats");
            if (a.decriptions == b.decriptions)
                Add(where, "has the first principal record's description; the two principals differ in it");
        }
    }

    // Number 1 is the opening tutorial's: a teacher's regular event whose every answer
    // changes the teacher's stats, as the tutorial tells the player.
    void CheckNumberOne(const std::array<KindListRef, 3>& lists) {
        for (const auto& l : lists)
            for (const auto& rec : *l.list) {
                if (!rec) continue;
                for (std::size_t i = 0; i < rec->QnAList.size(); ++i) {
                    const auto& q = rec->QnAList[i];
                    // Looks for the first event numbered 1 in list order and judges only that one,
                    // returning afterwards. If another kind also owns the number,
                    // CheckNumbersUnique reports it.
                    if (!q || q->qnaSequenceNo != 1) continue;
                    const std::string at = KindName(rec->teacher) + " #1";
                    if (rec->teacher == Teacher::principal)
                        Add(at, "number 1 is the tutorial's teacher event; the principal must not own it");
                    if (ShapeOf(*rec, i) != EventShape::Regular) Add(at, "number 1 must be a regular event");
                    for (std::size_t r = 0; r < q->resultsNrewards.size(); ++r) {
                        const auto& o = q->resultsNrewards[r];
                        // One changed stat of the three is enough for an outcome to pass. Null
                        // outcomes are skipped, since CheckEvent reports them.
                        if (o && o->iQReward == 0 && o->personaReward == 0 && o->skillReward == 0)
                            Add(at, "outcome " + std::to_string(r) +
                                        " changes no stat; the tutorial says the teacher's IQ, Reputation and Skill "
                                        "are impacted");
                    }
                    return;
                }
            }
    }

    // Returns the first event with the number, or null, which callers must test. If a number is
    // repeated within the kind, the later event is not reachable this way.
    static const QnA* Find(const SubjectStatsNQnAData& rec, int number) {
        for (const auto& q : rec.QnAList)
            if (q && q->qnaSequenceNo == number) return q.get();
        return nullptr;
    }

    const ContentSet& set_;
    std::vector<Problem>& problems_;
    std::string file_;
    bool replacementContext_ = false;
};

}  // namespace

// The event at index must exist and not be null. Apart from the flag, the answer depends on the
// event numbered one lower, wherever it stands in the list.
bool IsHireQuestion(const SubjectStatsNQnAData& kind, std::size_t index) {
    const QnA& q = *kind.QnAList[index];
    if (!q.isSpecialQna) return false;
    // The step before leads on to this one when it is a follow-up hire step or a hire
    // question (whose hire button opens the next number); a final step leads nowhere.
    for (std::size_t i = 0; i < kind.QnAList.size(); ++i) {
        const auto& prev = kind.QnAList[i];
        if (!prev || !prev->isSpecialQna || prev->qnaSequenceNo != q.qnaSequenceNo - 1) continue;
        if (prev->isFollowUpQna) return false;
        // After a question this is a step; after a final step it opens a new conversation. With
        // non-follow-up hire steps #42 and #43 where #42 ends a conversation, #42 is no question,
        // so #43 is one. Each recursion goes one number lower in a finite list, so it ends.
        return !IsHireQuestion(kind, i);
    }
    return true;
}

// The hire question is tested first because its flags alone look like those of a final hire step;
// only its neighbour tells them apart.
EventShape ShapeOf(const SubjectStatsNQnAData& kind, std::size_t index) {
    const QnA& q = *kind.QnAList[index];
    if (IsHireQuestion(kind, index)) return EventShape::HireQuestion;
    if (q.isSpecialQna) return q.isFollowUpQna ? EventShape::FollowUpHireStep : EventShape::FinalHireStep;
    return q.isFollowUpQna ? EventShape::FollowUp : EventShape::Regular;
}

std::string KindName(Teacher t) {
    // Indexed by the enum's number, so the order here must follow the enum. CheckNumbersUnique
    // also compares kinds by these names, so two kinds must not share one.
    static const char* names[] = {"principal",
                                  "MathTeacher",
                                  "ArtsCraftTeacher",
                                  "ScienceTeacher",
                                  "LanguageTeacher",
                                  "PhyEdTeacher",
                                  "MathTeacherJR",
                                  "ScienceTeacherJR",
                                  "SocialSciencesTeacherJR",
                                  "LanguageArtsTeacherJR",
                                  "ComputerScienceTeacherJR",
                                  "PerformingArtsTeacherJR",
                                  "SportsTeacherJR",
                                  "GuidanceCounselorJR",
                                  "MathTeacherSR",
                                  "ScienceTeacherSR",
                                  "SocialScienceTeacherSR",
                                  "FineArtsTeacherSR",
                                  "SportsCoachSR",
                                  "ForeignLanguageTeacherSR",
                                  "TechnologyTeacherSR",
                                  "MediaJournalismSR",
                                  "CounselorStudentCareerSR"};
    int i = static_cast<int>(t);
    // The range test keeps bad data from reading past the table; a value of 23 becomes "kind 23".
    return i >= 0 && i <= 22 ? names[i] : "kind " + std::to_string(i);
}

// The entries point into c and copy nothing, so c must outlive the result. Each list is paired
// with the category its teacher records must carry.
std::array<KindListRef, 3> KindLists(const game::ExportData& c) {
    return {{{"ElementarySchool", &c.ElementarySchool, SchoolCatagory::ELEMENTARY_SCHOOL},
             {"JuniorHighSchool", &c.JuniorHighSchool, SchoolCatagory::JUNIOR_HIGH},
             {"SeniorHighSchool", &c.SeniorHighSchool, SchoolCatagory::SENIOR_HIGH}}};
}

std::string RecordPlace(const KindListRef& list, std::size_t index) {
    // A null record is allowed, as Run asks for the place before testing for null. It gives only
    // "ElementarySchool[2]", while a real one adds the kind's name.
    const auto& rec = (*list.list)[index];
    return std::string(list.name) + "[" + std::to_string(index) + "]" + (rec ? " " + KindName(rec->teacher) : "");
}

void CheckCatalogue(const ContentSet& set, std::vector<Problem>& problems) {
    if (!set.hasCatalogue) return;
    CatalogueChecker(set, problems).Run();
}

}  // namespace tools
