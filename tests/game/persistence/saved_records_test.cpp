/*
 * Saves dates, teacher rosters and building lists through DBRepo and checks both the JSON text
 * left in the preference store and the records read back. Two builders make sample events and
 * teachers, and the fixture gives each test its own services and store. Lists are compared mainly
 * as text: engine::ToJson of the list in memory is the yardstick for what a save must have stored
 * and a load must have rebuilt. The later tests put text into the store by hand, to show how
 * absent, partial, damaged and oversized records are read.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/platform/ScopedServices.h"
#include "engine/serial/Fields.h"
#include "game/persistence/DBRepo.h"

using namespace game;

namespace {

// Each call allocates a new event and new outcomes, so two events with the same number have equal
// text but share no object. A test that needs a shared event has to copy the pointer itself. There
// are as many outcomes as answers, two of each.
std::shared_ptr<QnA> MakeEvent(int number) {
    auto q = std::make_shared<QnA>();
    q->qnaSequenceNo = number;
    q->title = "Event " + std::to_string(number);
    q->question = "What now?";
    q->answers = {"Yes", "No"};
    for (int i = 0; i < 2; ++i) {
        auto r = std::make_shared<ResultnReward>();
        r->resultEmoji = ResultEmoji::happy;
        r->result = "It went well";
        r->iQReward = 2;
        r->incomePerSec = 0.5f;
        r->cashTotalImpact = -100;
        q->resultsNrewards.push_back(r);
    }
    return q;
}

// The flag switches a whole group of fields, not just isPrinciple. A principal gets parentIndex
// -1, a school level entry and an empty parent reference; another teacher gets parentIndex 0,
// which is the principal's position in the rosters below, and a filled parent reference. Tests
// rely on these differences, so changing a value here can break an expected text further down.
std::shared_ptr<TeachersData> MakeTeacher(const std::string& name, bool principal) {
    auto t = std::make_shared<TeachersData>();
    t->Info = std::make_shared<CharacterDetails>(CharacterDetails{name, 34, Gender::Female});
    t->avatarID = principal ? 100 : 3;
    t->parentIndex = principal ? -1 : 0;
    auto s = std::make_shared<SubjectStatsNQnAData>();
    s->iQ = 71;
    s->incomePerSec = 5;
    s->isPrinciple = principal;
    s->teacher = principal ? Teacher::principal : Teacher::LanguageTeacher;
    s->jobTitle = principal ? "Principal" : "Language Teacher";
    s->QnAList = {MakeEvent(1), MakeEvent(2)};
    t->subjectStatdnQnAData = s;
    if (principal) {
        t->schoolLevel.push_back(
            std::make_shared<SchoolLevel>(SchoolLevel{"Elementary", 1, {"Grade 1"}}));
        t->teacherParentRefrenc = std::make_shared<TeacherParentReference>();
    } else {
        t->sectionHead = SectionHeadType::seniorHighSectionHead;
        t->teacherParentRefrenc =
            std::make_shared<TeacherParentReference>(TeacherParentReference{"Elementary", "Grade 1"});
    }
    return t;
}

class SavedRecordsTest : public ::testing::Test {
protected:
    engine::ScopedServices services;
    // Bound to the store inside `services`, so it must stay declared after it: members are
    // initialised in declaration order.
    engine::MemoryPreferenceStore& store = services.Prefs();
};

TEST_F(SavedRecordsTest, DateIsExactlyDayMonthYear) {
    DBRepo::SaveDate(DateS{3, 7, 2024});
    // Comparing the entire text fixes the field order and the absence of spaces as well as the
    // values.
    EXPECT_EQ(store.GetString("DATE"), R"({"day":3,"month":7,"year":2024})");
    auto back = DBRepo::GetSavedDate();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->month, 7);
}

TEST_F(SavedRecordsTest, FreshTeacherRecordHasTheConstructionDefaults) {
    TeachersData t;
    // The nested records do not default alike: teacherParentRefrenc starts as an object with null
    // fields, while Info and subjectStatdnQnAData start as null. Code that builds a teacher must
    // therefore set the latter two before reaching through them.
    EXPECT_EQ(engine::ToJson(t),
              R"({"sectionHead":0,"buildingHead":0,"schoolLevel":[],)"
              R"("teacherParentRefrenc":{"schoolLevel":null,"gradeLevel":null},"Info":null,)"
              R"("parentIndex":0,"avatarID":0,"perstige":0,"enrollValue":0,)"
              R"("subjectStatdnQnAData":null})");
}

TEST_F(SavedRecordsTest, TeacherFormWritesWholeFloatsWithAPointAndEnumsAsNumbers) {
    std::string text = engine::ToJson(*MakeTeacher("Ada", false));
    // The closing comma is part of the search so that a longer number starting with the same
    // digit, such as 30, cannot match.
    EXPECT_NE(text.find(R"("sectionHead":3,)"), std::string::npos);
    // MakeTeacher assigns the integer 5, yet the text must read 5.0. The events' own incomePerSec
    // is 0.5, so it cannot satisfy this search by accident.
    EXPECT_NE(text.find(R"("incomePerSec":5.0,)"), std::string::npos);
    EXPECT_NE(text.find(R"("iQ":71.0,"persona":0.0,)"), std::string::npos);
    EXPECT_NE(text.find(R"("teacher":4,)"), std::string::npos);
}

TEST_F(SavedRecordsTest, RosterRoundTripsFieldByFieldWithThePrincipalFirst) {
    TeacherList roster = {MakeTeacher("Grace", true), MakeTeacher("Ada", false)};
    DBRepo::SaveCharacterListData(roster);
    auto back = DBRepo::GetCharacterListData();
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2u);
    EXPECT_TRUE(back->front()->subjectStatdnQnAData->isPrinciple);
    EXPECT_EQ(*back->front()->schoolLevel[0]->schoolLevel, "Elementary");
    // The principal's parent reference was saved without a level, and it must come back as an
    // empty optional rather than as an empty string.
    EXPECT_FALSE(back->front()->teacherParentRefrenc->schoolLevel.has_value());
    EXPECT_EQ(*(*back)[1]->Info->name, "Ada");
    EXPECT_EQ((*back)[1]->subjectStatdnQnAData->QnAList[1]->resultsNrewards[0]->cashTotalImpact,
              -100);
    // Field by field: the stored forms of the original and the copy are the same text.
    EXPECT_EQ(engine::ToJson(*back), engine::ToJson(roster));
    // A second load must build new records instead of handing out the earlier ones. `back` keeps
    // the first load alive meanwhile, so its address cannot be reused and blur the comparison.
    EXPECT_EQ(DBRepo::GetCharacterListData()->front().get() == back->front().get(), false);
}

TEST_F(SavedRecordsTest, BuildingListRoundTrips) {
    auto b = std::make_shared<BuildingData>();
    b->buildingType = BuildingType::library;
    // This builder has default details and no stats, so the round trip also passes through a null
    // inside a nested teacher.
    b->builder = std::make_shared<TeachersData>();
    b->builder->Info = std::make_shared<CharacterDetails>();
    b->cost = {100, 200, 300};
    // Mixes a fraction with whole numbers: inside an array too, 2 must be written as 2.0.
    b->incomePerSec = {1.5f, 2, 4};
    b->buildingQnAData = std::make_shared<BuildingQnAData>();
    b->buildingQnAData->buildingType = BuildingType::library;
    DBRepo::SaveBuildingListData({b});
    auto back = DBRepo::GetBuildingListData();
    ASSERT_TRUE(back);
    EXPECT_EQ(engine::ToJson(*back), engine::ToJson(BuildingList{b}));
    EXPECT_NE(store.GetString("BUILDING_DATA_LIST").find(R"("incomePerSec":[1.5,2.0,4.0])"),
              std::string::npos);
}

// The savers write only the records that changed since the last save: after every
// kind of change the game makes, in place, at any depth, the stored text must still be
// the writer's text of the whole list.
TEST_F(SavedRecordsTest, EachSaveStoresTheWholeListAsItIsNowWhateverChanged) {
    TeacherList roster = {MakeTeacher("Grace", true), MakeTeacher("Ada", false),
                          MakeTeacher("Bo", false)};
    // Teachers take their events from the catalogue: one event shared by two of them.
    roster[2]->subjectStatdnQnAData->QnAList[0] = roster[1]->subjectStatdnQnAData->QnAList[0];
    auto campus = std::make_shared<BuildingData>();
    campus->builder = MakeTeacher("Cy", false);
    campus->buildingHead = {MakeTeacher("Di", false)};
    campus->buildingQnAData = std::make_shared<BuildingQnAData>();
    campus->buildingQnAData->QnAList = {std::make_shared<BuildingQnA>()};
    campus->incomePerSec = {1, 2};
    BuildingList buildings = {campus, std::make_shared<BuildingData>()};

    // Looks the teacher up on each call, so it follows swaps and replaced stats. It dereferences
    // without a check: once "stats made null" has run, no later step may use it for that teacher.
    auto stats = [&](int i) -> SubjectStatsNQnAData& { return *roster[i]->subjectStatdnQnAData; };
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The steps run in this order on the same lists and build on each other. For teacher 1, "an
    // event added" turns events 1, 2 into 1, 2, 3; the reorder needs that third entry and gives 3,
    // 2, 1; the removal then drops event 1, which teacher 2 still shares. The equal copy of the
    // stats copies pointers, so it holds the same event objects as before. Negative zero is a case
    // of its own because -0.0f == 0.0f, so comparing values would not notice that step.
    const Change changes[] = {
        {"nothing", [] {}},
        {"a teacher's number", [&] { roster[1]->perstige += 3; }},
        {"a teacher's enum", [&] { roster[2]->buildingHead = BuildingType::library; }},
        {"a name", [&] { roster[1]->Info->name = "Ada Byron"; }},
        {"a name cleared", [&] { roster[1]->Info->name.reset(); }},
        {"a stat", [&] { stats(1).iQ += 0.25f; }},
        {"a stat to negative zero", [&] { stats(2).skill = -0.0f; }},
        {"the next event", [&] { stats(0).curruntQnAIndex++; }},
        {"an event's flag", [&] { stats(0).QnAList[1]->isFollowUpQna = true; }},
        {"an outcome's number", [&] { stats(0).QnAList[0]->resultsNrewards[1]->cashTotalImpact = 7; }},
        {"an outcome's rate", [&] { stats(1).QnAList[1]->resultsNrewards[0]->enrollPerSec = 0.1f; }},
        {"an outcome's text", [&] { stats(2).QnAList[1]->resultsNrewards[0]->result += "!"; }},
        {"an answer", [&] { stats(1).QnAList[1]->answers[1] = "Maybe"; }},
        {"an event shared by two teachers", [&] { stats(1).QnAList[0]->title = "Shared"; }},
        {"an event added", [&] { stats(1).QnAList.push_back(MakeEvent(3)); }},
        {"events reordered", [&] { std::swap(stats(1).QnAList[0], stats(1).QnAList[2]); }},
        {"an event removed", [&] { stats(1).QnAList.pop_back(); }},
        {"an outcome made null", [&] { stats(0).QnAList[0]->resultsNrewards[0] = nullptr; }},
        {"hire events filled", [&] { stats(2).HireQnAList = {MakeEvent(9)}; }},
        {"stats replaced by an equal copy",
         [&] { roster[1]->subjectStatdnQnAData = std::make_shared<SubjectStatsNQnAData>(stats(1)); }},
        {"the copy's event changed", [&] { stats(1).QnAList[0]->question = "Why?"; }},
        {"a place in the school", [&] { roster[2]->teacherParentRefrenc->gradeLevel = "Grade 2"; }},
        {"the principal's grades", [&] { roster[0]->schoolLevel[0]->grades.push_back("Grade 2"); }},
        {"stats made null", [&] { roster[2]->subjectStatdnQnAData = nullptr; }},
        {"a teacher hired", [&] { roster.push_back(MakeTeacher("Ed", false)); }},
        {"teachers reordered", [&] { std::swap(roster[1], roster[3]); }},
        {"a teacher let go", [&] { roster.erase(roster.begin() + 1); }},
        {"a building bought", [&] { campus->isBought = true; }},
        {"a building's timer", [&] { campus->buildTimer = 12.5f; }},
        {"a builder's stat", [&] { campus->builder->subjectStatdnQnAData->persona = 3; }},
        {"a building head's event", [&] { campus->buildingHead[0]->subjectStatdnQnAData->QnAList.clear(); }},
        {"a building event", [&] { campus->buildingQnAData->QnAList[0]->answers = {"Build it"}; }},
        {"a building's income", [&] { campus->incomePerSec[1] = 2.5f; }},
        {"a building added", [&] { buildings.push_back(std::make_shared<BuildingData>()); }},
    };
    for (const Change& change : changes) {
        change.make();
        // Both lists are saved at each step, though a step changes at most one of them, so the
        // untouched list is also checked for staying correct.
        DBRepo::SaveCharacterListData(roster);
        DBRepo::SaveBuildingListData(buildings);
        // Stops at the first mismatch, since later steps build on this one; the label tells which
        // change was lost.
        ASSERT_EQ(store.GetString("CHARACTER_DATA_LIST"), engine::ToJson(roster)) << change.what;
        ASSERT_EQ(store.GetString("BUILDING_DATA_LIST"), engine::ToJson(buildings)) << change.what;
    }
    // A text put there by anything else is replaced at the next save, changed or not.
    store.SetString("CHARACTER_DATA_LIST", "[]");
    DBRepo::SaveCharacterListData(roster);
    EXPECT_EQ(store.GetString("CHARACTER_DATA_LIST"), engine::ToJson(roster));
}

TEST_F(SavedRecordsTest, AbsentOrNullReadsAsNothingStored) {
    EXPECT_FALSE(DBRepo::GetCharacterListData());
    EXPECT_FALSE(DBRepo::GetBuildingListData());
    EXPECT_FALSE(DBRepo::GetSavedDate());
    // A stored JSON null counts as nothing stored, the same as a missing key.
    store.SetString("DATE", "null");
    EXPECT_FALSE(DBRepo::GetSavedDate());
    // An empty array is different: it yields a list that is present and has no elements.
    store.SetString("CHARACTER_DATA_LIST", "[]");
    ASSERT_TRUE(DBRepo::GetCharacterListData());
    EXPECT_TRUE(DBRepo::GetCharacterListData()->empty());
}

TEST_F(SavedRecordsTest, ReadingIgnoresUnknownsMatchesCaseAndKeepsDefaults) {
    // Covers three things at once: names in another letter case, an unknown field whose nested
    // value has to be skipped whole, and fields left out, such as age, which keep their defaults.
    store.SetString("CHARACTER_DATA_LIST",
                    R"([{"SECTIONHEAD":2,"futureField":[1,{"a":null}],"info":{"NAME":"Bo"}}])");
    auto back = DBRepo::GetCharacterListData();
    ASSERT_TRUE(back);
    auto& t = *back->at(0);
    EXPECT_EQ(t.sectionHead, SectionHeadType::juniorHighSectionHead);
    EXPECT_EQ(*t.Info->name, "Bo");
    EXPECT_EQ(t.Info->age, 0);
    ASSERT_TRUE(t.teacherParentRefrenc);  // not in the text: the default record
    EXPECT_FALSE(t.subjectStatdnQnAData);
}

TEST_F(SavedRecordsTest, DamagedRecordTextIsKeptAsideAndReadsAsNothingStored) {
    engine::LogCapture log;
    struct Case {
        const char* key;
        const char* text;
    };
    // Three kinds of damage: a string where an enum number belongs, a text cut off in the middle,
    // and extra characters after a complete object.
    for (auto c : {Case{"CHARACTER_DATA_LIST", R"([{"sectionHead":"x"}])"},
                   Case{"BUILDING_DATA_LIST", "[{"}, Case{"DATE", R"({"day":1} junk)"}}) {
        store.SetString(c.key, c.text);
        // The loaders return different types, so each result is reduced to bool before the
        // conditional can join them.
        bool loaded = std::string(c.key) == "DATE"                  ? bool(DBRepo::GetSavedDate())
                      : std::string(c.key) == "BUILDING_DATA_LIST" ? bool(DBRepo::GetBuildingListData())
                                                                    : bool(DBRepo::GetCharacterListData());
        EXPECT_FALSE(loaded) << c.key;
        // The bad text is moved, not copied: its key disappears and the unchanged text is found
        // under the key with ".damaged.1" added.
        EXPECT_FALSE(store.HasKey(c.key));
        EXPECT_EQ(store.GetString(std::string(c.key) + ".damaged.1"), c.text);
    }
    EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Error), 3);
}

TEST_F(SavedRecordsTest, ARosterFarBeyondAnySchoolIsDamagedNotBuilt) {
    auto records = [](std::size_t n) {
        // Puts a comma before each record except the first, so n = 3 gives "[{},{},{}]".
        std::string text = "[";
        for (std::size_t i = 0; i < n; ++i) text += i ? ",{}" : "{}";
        return text + "]";
    };
    // Exactly 10,000 records is the largest list that still loads; the limit is inclusive.
    store.SetString("CHARACTER_DATA_LIST", records(10'000));
    auto roster = DBRepo::GetCharacterListData();
    ASSERT_TRUE(roster);
    EXPECT_EQ(roster->size(), 10'000u);

    engine::LogCapture log;
    // 10 MB of empty records would be millions of teachers.
    const std::string huge = records(3'300'000);
    for (const char* key : {"CHARACTER_DATA_LIST", "BUILDING_DATA_LIST"}) {
        store.SetString(key, huge);
        bool loaded = std::string(key) == "BUILDING_DATA_LIST" ? bool(DBRepo::GetBuildingListData())
                                                               : bool(DBRepo::GetCharacterListData());
        EXPECT_FALSE(loaded) << key;
        EXPECT_FALSE(store.HasKey(key));
        // Comparing sizes instead of texts keeps a failure from printing megabytes.
        EXPECT_EQ(store.GetString(std::string(key) + ".damaged.1").size(), huge.size());
    }
    EXPECT_EQ(log.Count("a list of more than 10000 elements"), 2);
}

TEST_F(SavedRecordsTest, ADamagedTextIsLoggedAsAnExcerpt) {
    engine::LogCapture log;
    // Ten million digits and one stray letter make 10,000,001 bytes. The number is damaged only at
    // its very end, so reading a valid beginning is not enough to accept it.
    store.SetString("_CASH", std::string(10'000'000, '7') + "x");
    EXPECT_EQ(DBRepo::GetCash(), 0);
    // The copy set aside keeps its full length; the shortening applies to the log line alone,
    // which still states the total size.
    EXPECT_EQ(store.GetString("_CASH.damaged.1").size(), 10'000'001u);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_LT(log.Lines()[0].text.size(), 300u);
    EXPECT_NE(log.Lines()[0].text.find("(10000001 bytes in all)"), std::string::npos);
}

}  // namespace
