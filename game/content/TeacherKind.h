/*
 * Defines the nested records of the teacher catalogue: a kind holds events, and an event holds its
 * outcomes, each level through lists of shared pointers. Copying a record with its copy
 * constructor therefore shares the nested events, and a separate set needs a deep copy. The field
 * lists at the end give each member its key in the stored form, so a record and its list have to
 * change together.
 */
#pragma once
// A teacher kind of the catalogue with its life events and their outcomes. These are
// also the stored form of a teacher's own stats and events.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/serial/Fields.h"

namespace game {

// Values 1 to 5 have no suffix, 6 to 13 end in JR and 14 to 22 in SR. FindKind matches on this
// value alone; a record's category is held separately in schoolCatagory.
enum class Teacher : std::int32_t {
    principal = 0,
    MathTeacher = 1,
    ArtsCraftTeacher = 2,
    ScienceTeacher = 3,
    LanguageTeacher = 4,
    PhyEdTeacher = 5,
    MathTeacherJR = 6,
    ScienceTeacherJR = 7,
    SocialSciencesTeacherJR = 8,
    LanguageArtsTeacherJR = 9,
    ComputerScienceTeacherJR = 10,
    PerformingArtsTeacherJR = 11,
    SportsTeacherJR = 12,
    GuidanceCounselorJR = 13,
    MathTeacherSR = 14,
    ScienceTeacherSR = 15,
    SocialScienceTeacherSR = 16,
    FineArtsTeacherSR = 17,
    SportsCoachSR = 18,
    ForeignLanguageTeacherSR = 19,
    TechnologyTeacherSR = 20,
    MediaJournalismSR = 21,
    CounselorStudentCareerSR = 22,
};

// CategoryName has a case for each of these; a new value without one is printed as its number in
// the table.
enum class SchoolCatagory : std::int32_t {
    ELEMENTARY_SCHOOL = 0,
    JUNIOR_HIGH = 1,
    SENIOR_HIGH = 2,
};

enum class ResultEmoji : std::int32_t { none = 0, happy = 1, neutral = 2, sad = 3 };

// Rewards and total impacts are whole numbers, while the two per-second rates are floats and go
// through Plain when the table is written.
struct ResultnReward {
    ResultEmoji resultEmoji = ResultEmoji::none;
    bool isTeacherResult = false;
    std::string result;
    std::int32_t iQReward = 0;
    std::int32_t personaReward = 0;
    std::int32_t skillReward = 0;
    float incomePerSec = 0;
    float enrollPerSec = 0;
    std::int32_t prestigeTotalImpact = 0;
    std::int32_t enrollTotalImpact = 0;
    std::int32_t cashTotalImpact = 0;
};

struct QnA {
    std::int32_t qnaSequenceNo = 0;
    bool isSpecialQna = false;
    // Zero is a real kind, not an "unset" mark, so an event that never sets this reads as
    // principal.
    Teacher hireTeacher = Teacher::principal;
    bool isFollowUpQna = false;
    std::string title;
    std::string question;
    // Answers and outcomes are separate lists, and nothing in this type keeps their lengths equal.
    // TableText goes by the outcomes alone.
    std::vector<std::string> answers;
    std::vector<std::shared_ptr<ResultnReward>> resultsNrewards;
};

struct SubjectStatsNQnAData {
    float iQ = 0;
    float persona = 0;
    float skill = 0;
    float incomePerSec = 0;
    float enrollPerSec = 0;
    float salaryPerMonth = 0;
    bool isPrinciple = false;
    std::string jobTitle;
    Teacher teacher = Teacher::principal;
    // ResetData clears this flag in the catalogue's records. A principal from the random draw is a
    // deep copy with its own flag, so marking it leaves the catalogue unchanged.
    bool isTaken = false;
    SchoolCatagory schoolCatagory = SchoolCatagory::ELEMENTARY_SCHOOL;
    std::string decriptions;
    // ResetData leaves both indexes as they are; the table shows only this one.
    std::int32_t curruntQnAIndex = 0;
    std::int32_t teacherHireQnAIndex = 0;
    // Entries can be null, which is why TableText tests each before use. It writes the events of
    // this list and not those of HireQnAList.
    std::vector<std::shared_ptr<QnA>> QnAList;
    std::vector<std::shared_ptr<QnA>> HireQnAList;
};

}  // namespace game

// A member added to the struct is not part of the stored form until it is listed here.
template <>
struct engine::RecordFields<game::ResultnReward> {
    static constexpr auto List() {
        using R = game::ResultnReward;
        return std::tuple{Field("resultEmoji", &R::resultEmoji),
                          Field("isTeacherResult", &R::isTeacherResult),
                          Field("result", &R::result),
                          Field("iQReward", &R::iQReward),
                          Field("personaReward", &R::personaReward),
                          Field("skillReward", &R::skillReward),
                          Field("incomePerSec", &R::incomePerSec),
                          Field("enrollPerSec", &R::enrollPerSec),
                          Field("prestigeTotalImpact", &R::prestigeTotalImpact),
                          Field("enrollTotalImpact", &R::enrollTotalImpact),
                          Field("cashTotalImpact", &R::cashTotalImpact)};
    }
};

template <>
struct engine::RecordFields<game::QnA> {
    static constexpr auto List() {
        using Q = game::QnA;
        return std::tuple{Field("qnaSequenceNo", &Q::qnaSequenceNo),
                          Field("isSpecialQna", &Q::isSpecialQna),
                          Field("hireTeacher", &Q::hireTeacher),
                          Field("isFollowUpQna", &Q::isFollowUpQna),
                          Field("title", &Q::title),
                          Field("question", &Q::question),
                          Field("answers", &Q::answers),
                          Field("resultsNrewards", &Q::resultsNrewards)};
    }
};

// The quoted names are the stored keys, odd spellings such as "decriptions" and "curruntQnAIndex"
// included. Changing one means that files written with the old key no longer match.
template <>
struct engine::RecordFields<game::SubjectStatsNQnAData> {
    static constexpr auto List() {
        using S = game::SubjectStatsNQnAData;
        return std::tuple{Field("iQ", &S::iQ),
                          Field("persona", &S::persona),
                          Field("skill", &S::skill),
                          Field("incomePerSec", &S::incomePerSec),
                          Field("enrollPerSec", &S::enrollPerSec),
                          Field("salaryPerMonth", &S::salaryPerMonth),
                          Field("isPrinciple", &S::isPrinciple),
                          Field("jobTitle", &S::jobTitle),
                          Field("teacher", &S::teacher),
                          Field("isTaken", &S::isTaken),
                          Field("schoolCatagory", &S::schoolCatagory),
                          Field("decriptions", &S::decriptions),
                          Field("curruntQnAIndex", &S::curruntQnAIndex),
                          Field("teacherHireQnAIndex", &S::teacherHireQnAIndex),
                          Field("QnAList", &S::QnAList),
                          Field("HireQnAList", &S::HireQnAList)};
    }
};
