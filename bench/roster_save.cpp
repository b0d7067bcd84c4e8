// Saving and loading the roster's stored form: 60 teachers, each with 20 life events of
// three answers. Our writer and pull reader side by side with nlohmann::json doing the
// same records.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/serial/Fields.h"
#include "engine/serial/ListTextMemo.h"
#include "game/persistence/RecordSavers.h"

using namespace game;

namespace {

// Builds the same records on every call, with no randomness, so byte counts can be compared
// between runs. The totals are 60 * 20 = 1,200 events and 3,600 results, each in its own
// allocation, so changing one teacher leaves the others as they were.
TeacherList MakeRoster() {
    TeacherList roster;
    for (int t = 0; t < 60; ++t) {
        auto teacher = std::make_shared<TeachersData>();
        // Ages run from 22 to 58 and start again at the 38th teacher; the gender value alternates
        // between 0 and 1.
        teacher->Info = std::make_shared<CharacterDetails>(
            CharacterDetails{"Teacher number " + std::to_string(t), 22 + t % 37, Gender(t % 2)});
        teacher->avatarID = t % 12 + 1;
        teacher->teacherParentRefrenc = std::make_shared<TeacherParentReference>(
            TeacherParentReference{"Elementary", "Grade 1 | Grade 2 | Grade 3"});
        auto kind = std::make_shared<SubjectStatsNQnAData>();
        // The fractions here and in the rewards are exact in binary. nlohmann widens a float to
        // double, so a value such as 0.1f would gain a long tail of digits there and skew the
        // comparison of sizes.
        kind->iQ = 71.5f;
        kind->persona = 64;
        kind->skill = 58.25f;
        kind->incomePerSec = 2.375f;
        kind->enrollPerSec = 0.625f;
        kind->salaryPerMonth = 850;
        kind->jobTitle = "Language Teacher";
        kind->teacher = Teacher::LanguageTeacher;
        kind->decriptions = "Reads every essay twice and never loses a permission slip.";
        for (int e = 0; e < 20; ++e) {
            auto q = std::make_shared<QnA>();
            // Numbers are unique over the whole roster, from 1 to 1200: teacher 2, event 3 gets 2
            // * 20 + 3 + 1 = 44. The factor 20 has to match the number of events in this loop.
            q->qnaSequenceNo = t * 20 + e + 1;
            q->title = "A small storm in the staff room";
            q->question =
                "The language teacher wants to swap the spring reading list for graphic novels. "
                "Some parents are already writing emails. What do you tell them?";
            for (int a = 0; a < 3; ++a) {
                q->answers.push_back("Go ahead, but send a letter home first (-$150)");
                auto r = std::make_shared<ResultnReward>();
                r->resultEmoji = ResultEmoji(1 + a);
                r->result = "The reading club doubles in size and the letters stop by Friday.";
                r->iQReward = 2;
                r->personaReward = -1;
                r->skillReward = 3;
                r->incomePerSec = 0.125f;
                r->enrollPerSec = 0.25f;
                r->prestigeTotalImpact = 2;
                r->enrollTotalImpact = 40;
                r->cashTotalImpact = -150;
                q->resultsNrewards.push_back(r);
            }
            kind->QnAList.push_back(q);
        }
        teacher->subjectStatdnQnAData = kind;
        roster.push_back(teacher);
    }
    return roster;
}

// Built on the first call and then shared by the benchmarks. The const covers the list but not the
// teachers behind its pointers, so a benchmark that changes a teacher must work on its own copy.
const TeacherList& Roster() {
    static const TeacherList roster = MakeRoster();
    return roster;
}

void BM_SaveStoredForm(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The full text is made anew in each iteration, with nothing kept from the one before;
        // this is the figure to hold against BM_SaveChangedOnly.
        std::string text = engine::ToJson(Roster());
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = double(bytes);
    state.SetBytesProcessed(std::int64_t(state.iterations() * bytes));
}
BENCHMARK(BM_SaveStoredForm)->Unit(benchmark::kMillisecond);

// The savers' way: only the teachers that changed since the last save are written
// again. Argument 0: nothing changed (a tab switch); 1: one teacher's stat each time.
void BM_SaveChangedOnly(benchmark::State& state) {
    // The round trip through text gives a deep copy. Copying the list itself would share the
    // teachers with Roster(), and the iQ changes below would then leak into the other benchmarks.
    TeacherList roster = engine::FromJson<TeacherList>(engine::ToJson(Roster()));
    engine::ListTextMemo<TeachersData> memo;
    // The first call has every teacher to write, so it happens before the timed loop; otherwise it
    // would be counted in the "nothing changed" case.
    std::size_t bytes = memo.Text(roster).size(), next = 0;
    for (auto _ : state) {
        // Goes round the roster one teacher at a time: iterations 0 to 59 touch teachers 0 to 59,
        // and iteration 60 returns to teacher 0, taking its iQ from 72.5 to 73.5.
        if (state.range(0)) roster[next++ % roster.size()]->subjectStatdnQnAData->iQ += 1;
        // The view does not own its characters, so it is used up within the iteration, before Text
        // is called again.
        std::string_view text = memo.Text(roster);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_SaveChangedOnly)->ArgName("changed")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LoadStoredForm(benchmark::State& state) {
    const std::string text = engine::ToJson(Roster());
    for (auto _ : state) {
        // A new list each time means no records are reused from the last load. Its destruction at
        // the end of the body is timed too.
        TeacherList back;
        engine::FromJson(text, back);
        benchmark::DoNotOptimize(back);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * text.size()));
}
BENCHMARK(BM_LoadStoredForm)->Unit(benchmark::kMillisecond);

// The same records through nlohmann: build the ordered document, then dump it.
nlohmann::ordered_json ToNlohmann(const ResultnReward& r) {
    // A brace list whose items are all pairs starting with a string becomes a JSON object, and
    // ordered_json keeps the keys in the order written here. Enums are cast so that they are
    // stored as plain numbers.
    return {{"resultEmoji", int(r.resultEmoji)}, {"isTeacherResult", r.isTeacherResult},
            {"result", r.result},                {"iQReward", r.iQReward},
            {"personaReward", r.personaReward},  {"skillReward", r.skillReward},
            {"incomePerSec", r.incomePerSec},    {"enrollPerSec", r.enrollPerSec},
            {"prestigeTotalImpact", r.prestigeTotalImpact},
            {"enrollTotalImpact", r.enrollTotalImpact},
            {"cashTotalImpact", r.cashTotalImpact}};
}

// Works from the inside out: the results of an event, then the events, then the teacher around
// them. The nested pointers are followed unchecked, so the teacher needs its Info, parent
// reference and stats set, as MakeRoster does.
nlohmann::ordered_json ToNlohmann(const TeachersData& t) {
    nlohmann::ordered_json events = nlohmann::ordered_json::array();
    for (const auto& q : t.subjectStatdnQnAData->QnAList) {
        // Starting from array() makes an empty list dump as [], where a default-made value would
        // dump as null.
        nlohmann::ordered_json results = nlohmann::ordered_json::array();
        for (const auto& r : q->resultsNrewards) results.push_back(ToNlohmann(*r));
        events.push_back({{"qnaSequenceNo", q->qnaSequenceNo}, {"isSpecialQna", q->isSpecialQna},
                          {"hireTeacher", int(q->hireTeacher)}, {"isFollowUpQna", q->isFollowUpQna},
                          {"title", q->title}, {"question", q->question}, {"answers", q->answers},
                          {"resultsNrewards", results}});
    }
    const auto& s = *t.subjectStatdnQnAData;
    // MakeRoster puts nothing in schoolLevel or HireQnAList, so both are written as fixed empty
    // arrays. Records that filled them would need real conversions here for the two writers to
    // stay comparable.
    return {{"sectionHead", int(t.sectionHead)},
            {"buildingHead", int(t.buildingHead)},
            {"schoolLevel", nlohmann::ordered_json::array()},
            {"teacherParentRefrenc",
             {{"schoolLevel", *t.teacherParentRefrenc->schoolLevel},
              {"gradeLevel", *t.teacherParentRefrenc->gradeLevel}}},
            {"Info", {{"name", *t.Info->name}, {"age", t.Info->age}, {"gender", int(t.Info->gender)}}},
            {"parentIndex", t.parentIndex},
            {"avatarID", t.avatarID},
            {"perstige", t.perstige},
            {"enrollValue", t.enrollValue},
            {"subjectStatdnQnAData",
             {{"iQ", s.iQ}, {"persona", s.persona}, {"skill", s.skill},
              {"incomePerSec", s.incomePerSec}, {"enrollPerSec", s.enrollPerSec},
              {"salaryPerMonth", s.salaryPerMonth}, {"isPrinciple", s.isPrinciple},
              {"jobTitle", s.jobTitle}, {"teacher", int(s.teacher)}, {"isTaken", s.isTaken},
              {"schoolCatagory", int(s.schoolCatagory)}, {"decriptions", s.decriptions},
              {"curruntQnAIndex", s.curruntQnAIndex}, {"teacherHireQnAIndex", s.teacherHireQnAIndex},
              {"QnAList", events}, {"HireQnAList", nlohmann::ordered_json::array()}}}};
}

void BM_SaveNlohmann(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The document is built inside the timed loop because the records must pass through it
        // before dump can write them; that step is part of the cost of saving this way.
        nlohmann::ordered_json doc = nlohmann::ordered_json::array();
        for (const auto& t : Roster()) doc.push_back(ToNlohmann(*t));
        std::string text = doc.dump();
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_SaveNlohmann)->Unit(benchmark::kMillisecond);

void BM_ParseNlohmann(benchmark::State& state) {
    // The input comes from our own writer, so both parsers read the same bytes. This one stops at
    // a generic document, whereas BM_LoadStoredForm goes on to fill the teacher records, so the
    // two times do not cover equal work.
    const std::string text = engine::ToJson(Roster());
    for (auto _ : state) {
        auto doc = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(BM_ParseNlohmann)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
