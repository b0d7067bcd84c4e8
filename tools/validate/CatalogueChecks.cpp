#include <map>
#include <regex>
#include <set>

#include "tools/validate/Checks.h"

namespace tools {

using game::QnA;
using game::SchoolCatagory;
using game::SubjectStatsNQnAData;
using game::Teacher;

namespace {

struct ListRef {
    const char* name;
    const game::KindList* list;
    SchoolCatagory category;
};

std::string KindName(Teacher t) {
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
    return i >= 0 && i <= 22 ? names[i] : "kind " + std::to_string(i);
}

int CountWholeNumbers(const std::string& text) {
    static const std::regex digits("\\d+");
    return int(std::distance(std::sregex_iterator(text.begin(), text.end(), digits),
                             std::sregex_iterator()));
}

class CatalogueChecker {
public:
    CatalogueChecker(const ContentSet& set, std::vector<Problem>& problems)
        : set_(set), problems_(problems), file_(set.CataloguePath()) {}

    void Run() {
        const ListRef lists[] = {
            {"ElementarySchool", &set_.catalogue.ElementarySchool, SchoolCatagory::ELEMENTARY_SCHOOL},
            {"JuniorHighSchool", &set_.catalogue.JuniorHighSchool, SchoolCatagory::JUNIOR_HIGH},
            {"SeniorHighSchool", &set_.catalogue.SeniorHighSchool, SchoolCatagory::SENIOR_HIGH}};
        std::map<Teacher, std::string> seenKinds;
        int principals = 0;
        for (const auto& l : lists) {
            std::set<Teacher> inList;
            for (std::size_t i = 0; i < l.list->size(); ++i) {
                const auto& rec = (*l.list)[i];
                std::string where = std::string(l.name) + "[" + std::to_string(i) + "]";
                if (!rec) {
                    Add(where, "the record is null");
                    continue;
                }
                where += " " + KindName(rec->teacher);
                if (rec->teacher == Teacher::principal) {
                    if (!rec->isPrinciple) Add(where, "a principal kind without isPrinciple");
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
                }
                CheckRecord(*rec, where);
            }
        }
        if (principals < 2)
            Add("ElementarySchool", "needs at least two principal records (isPrinciple, teacher 0); has " +
                                        std::to_string(principals));
        for (int k = 1; k <= 22; ++k)
            if (!seenKinds.count(static_cast<Teacher>(k)))
                Add("", "no record for " + KindName(static_cast<Teacher>(k)));
        for (Teacher start : {Teacher::ArtsCraftTeacher, Teacher::LanguageTeacher}) {
            bool found = false;
            for (const auto& rec : set_.catalogue.ElementarySchool)
                if (rec && rec->teacher == start) found = true;
            if (!found) Add("ElementarySchool", "the starting kind " + KindName(start) + " is missing");
        }
        CheckNumbersUnique(lists);
    }

private:
    void Add(const std::string& record, const std::string& message) {
        problems_.push_back({file_, record, message});
    }

    void CheckRecord(const SubjectStatsNQnAData& rec, const std::string& where) {
        std::set<int> numbers;
        for (std::size_t i = 0; i < rec.QnAList.size(); ++i) {
            const auto& q = rec.QnAList[i];
            std::string at = where + ", QnAList[" + std::to_string(i) + "]";
            if (!q) {
                Add(at, "the event is null");
                continue;
            }
            at += " #" + std::to_string(q->qnaSequenceNo);
            if (q->qnaSequenceNo < 1 || q->qnaSequenceNo > game::kLastSequenceNumber)
                Add(at, "sequence number outside 1 to 340");
            if (!numbers.insert(q->qnaSequenceNo).second) Add(at, "sequence number used twice in the kind");
            CheckEvent(*q, IsHireQuestion(rec, i), at);
            CheckContinuation(rec, i, at);
        }
        CheckReplacementChain(rec, where);
    }

    void CheckEvent(const QnA& q, bool hireQuestion, const std::string& at) {
        if (q.answers.empty()) Add(at, "no answers");
        if (hireQuestion) {
            if (q.isFollowUpQna) Add(at, "a hire question must not be a follow-up");
            if (q.answers.size() < 3) Add(at, "a hire question needs three candidate answers");
            for (std::size_t a = 0; a < q.answers.size(); ++a)
                if (CountWholeNumbers(q.answers[a]) < 4)
                    Add(at, "candidate answer " + std::to_string(a) +
                                " must name IQ, skill, reputation and salary as whole numbers");
            if (q.hireTeacher == Teacher::principal && !replacementContext_)
                Add(at, "a hire question of the story offers principals");
        } else if (q.resultsNrewards.size() < q.answers.size()) {
            Add(at, "fewer outcomes (" + std::to_string(q.resultsNrewards.size()) + ") than answers (" +
                        std::to_string(q.answers.size()) + ")");
        }
        for (std::size_t r = 0; r < q.resultsNrewards.size(); ++r)
            if (!q.resultsNrewards[r]) Add(at, "outcome " + std::to_string(r) + " is null");
    }

    // A follow-up or a hire step that leads on must be followed by the next number.
    void CheckContinuation(const SubjectStatsNQnAData& rec, std::size_t i, const std::string& at) {
        const QnA& q = *rec.QnAList[i];
        if (IsHireQuestion(rec, i)) {
            const QnA* step = Find(rec, q.qnaSequenceNo + 1);
            if (!step || !step->isSpecialQna)
                Add(at, "the hire question's conversation needs a hire step at #" +
                            std::to_string(q.qnaSequenceNo + 1) + " in the same kind");
            return;
        }
        if (!q.isFollowUpQna) return;
        if (q.qnaSequenceNo >= game::kLastSequenceNumber) {
            Add(at, "leads on past 340");
            return;
        }
        if (!q.isSpecialQna) return;  // plain follow-ups may lead to another teacher's event
        const QnA* next = Find(rec, q.qnaSequenceNo + 1);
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
        if (chain.size() != 3 || !chain[0] || !chain[1] || !chain[2]) {
            Add(at, "needs exactly three steps (question, follow-up step, final step)");
            return;
        }
        replacementContext_ = true;
        CheckEvent(*chain[0], true, at + "[0]");
        replacementContext_ = false;
        if (!chain[0]->isSpecialQna) Add(at + "[0]", "the hire question must be a hire step");
        if (chain[0]->isSpecialQna && chain[0]->hireTeacher != rec.teacher)
            Add(at + "[0]", "offers " + KindName(chain[0]->hireTeacher) + " as the replacement of " +
                                KindName(rec.teacher));
        if (!chain[1]->isSpecialQna || !chain[1]->isFollowUpQna)
            Add(at + "[1]", "must be a follow-up hire step");
        if (!chain[2]->isSpecialQna || chain[2]->isFollowUpQna)
            Add(at + "[2]", "must be a final hire step (special, not a follow-up)");
        CheckEvent(*chain[1], false, at + "[1]");
        CheckEvent(*chain[2], false, at + "[2]");
    }

    // Numbers are unique among kinds that can be on staff together: every teacher kind
    // with every other, and each principal record with every teacher kind.
    void CheckNumbersUnique(const ListRef (&lists)[3]) {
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
        for (const auto& l : lists)
            for (const auto& rec : *l.list) {
                if (!rec || rec->teacher != Teacher::principal) continue;
                for (const auto& q : rec->QnAList)
                    if (q && teacherOwner.count(q->qnaSequenceNo))
                        Add("principal #" + std::to_string(q->qnaSequenceNo),
                            "number also owned by " + teacherOwner[q->qnaSequenceNo]);
            }
    }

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

bool IsHireQuestion(const SubjectStatsNQnAData& kind, std::size_t index) {
    const QnA& q = *kind.QnAList[index];
    if (!q.isSpecialQna) return false;
    // The step before leads on to this one when it is a follow-up hire step or a hire
    // question (whose hire button opens the next number); a final step leads nowhere.
    for (std::size_t i = 0; i < kind.QnAList.size(); ++i) {
        const auto& prev = kind.QnAList[i];
        if (!prev || !prev->isSpecialQna || prev->qnaSequenceNo != q.qnaSequenceNo - 1) continue;
        if (prev->isFollowUpQna) return false;
        return !IsHireQuestion(kind, i);
    }
    return true;
}

void CheckCatalogue(const ContentSet& set, std::vector<Problem>& problems) {
    if (!set.hasCatalogue) return;
    CatalogueChecker(set, problems).Run();
}

}  // namespace tools
