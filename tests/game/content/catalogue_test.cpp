/*
 * Checks the catalogue of teacher kinds: finding a kind, drawing a random principal, clearing the
 * taken marks, and writing the lists to JSON and reading them back. Every test starts from a new
 * small catalogue of three school lists, filled by hand in SetUp. Whole catalogues are compared as
 * JSON text, which catches a change in any exported field. The file tests work in a temporary
 * folder that is removed after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/content/SubjectStatdnQnADataAsset.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

// Builds a kind with one question and an outcome for each of its two answers. The index 4 and the
// sequence number 9 are marks: a copy or a round trip that loses them is noticed.
std::shared_ptr<SubjectStatsNQnAData> Kind(Teacher t, const std::string& title, bool principal = false) {
    auto k = std::make_shared<SubjectStatsNQnAData>();
    k->teacher = t;
    k->jobTitle = title;
    k->isPrinciple = principal;
    k->curruntQnAIndex = 4;
    auto q = std::make_shared<QnA>();
    q->qnaSequenceNo = 9;
    q->answers = {"a", "b"};
    q->resultsNrewards = {std::make_shared<ResultnReward>(), std::make_shared<ResultnReward>()};
    k->QnAList.push_back(q);
    return k;
}

class CatalogueTest : public ::testing::Test {
protected:
    engine::HeadlessApp app;
    // Binds to a component created in the app's runtime, so app has to be declared first. Members
    // are initialised in the order of declaration.
    SubjectStatdnQnADataAsset& cat =
        app.GetRuntime().CreateObject("Data")->AddComponent<SubjectStatdnQnADataAsset>();
    // The process id keeps test processes that run side by side out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("school-cat-" + std::to_string(::getpid()));

    void SetUp() override {
        fs::create_directories(dir);
        // The principals stand first and last with a teacher between them, so a draw has to choose
        // by isPrinciple and not by position. A math teacher is in both this list and the junior
        // one, which gives the look-up a duplicate to decide on.
        cat.ELEMENTARY_SCHOOL = {Kind(Teacher::principal, "Principal", true),
                                 Kind(Teacher::MathTeacher, "Math (elementary)"),
                                 Kind(Teacher::principal, "Principal B", true)};
        cat.JUNIOR_HIGH_SCHOOL = {Kind(Teacher::MathTeacher, "Math (junior)"),
                                  Kind(Teacher::ScienceTeacherJR, "Science")};
        cat.SENIOR__HIGH_SCHOOL = {Kind(Teacher::SportsCoachSR, "Coach")};
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(CatalogueTest, LookUpTakesTheFirstMatchElementaryFirst) {
    EXPECT_EQ(cat.GetSchoolQnAData(Teacher::MathTeacher)->jobTitle, "Math (elementary)");
    // Compared by pointer: a look-up hands out the stored entry itself, unlike a principal draw,
    // which copies.
    EXPECT_EQ(cat.GetSchoolQnAData(Teacher::SportsCoachSR), cat.SENIOR__HIGH_SCHOOL[0]);
    EXPECT_EQ(cat.GetSchoolQnAData(Teacher::MediaJournalismSR), nullptr);
}

TEST_F(CatalogueTest, PrincipalDrawsAreIndependentCopies) {
    // A fixed seed makes the draws repeatable. The checks hold whichever of the two principals
    // comes up, even the same one twice.
    engine::Random::Seed(3);
    auto a = cat.GetRandomSELEMENTARY_SCHOOLPrincipleQnAData();
    auto b = cat.GetRandomSELEMENTARY_SCHOOLPrincipleQnAData();
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->isPrinciple && b->isPrinciple);
    // Changes one draw at both depths, the kind itself and a question inside it. A shallow copy
    // would share the question and pass the 100 on to the catalogue.
    a->QnAList[0]->qnaSequenceNo = 100;
    a->jobTitle = "changed";
    EXPECT_NE(b->QnAList[0].get(), a->QnAList[0].get());
    EXPECT_EQ(b->QnAList[0]->qnaSequenceNo, 9);
    for (auto& k : cat.ELEMENTARY_SCHOOL) {
        EXPECT_EQ(k->QnAList[0]->qnaSequenceNo, 9);
        EXPECT_NE(k->jobTitle, "changed");
    }
    // Removes both principals, the first and the last entry. Only the math teacher is left, so the
    // draw has nothing to pick and gives null.
    cat.ELEMENTARY_SCHOOL.erase(cat.ELEMENTARY_SCHOOL.begin());
    cat.ELEMENTARY_SCHOOL.pop_back();
    EXPECT_EQ(cat.GetRandomSELEMENTARY_SCHOOLPrincipleQnAData(), nullptr);
}

TEST_F(CatalogueTest, ResetTouchesOnlyIsTaken) {
    for (auto* list : {&cat.ELEMENTARY_SCHOOL, &cat.JUNIOR_HIGH_SCHOOL, &cat.SENIOR__HIGH_SCHOOL})
        for (auto& k : *list) k->isTaken = true;
    std::string before = engine::ToJson(ExportData{cat.ELEMENTARY_SCHOOL, cat.JUNIOR_HIGH_SCHOOL,
                                                   cat.SENIOR__HIGH_SCHOOL});
    cat.ResetData();
    std::string after = engine::ToJson(ExportData{cat.ELEMENTARY_SCHOOL, cat.JUNIOR_HIGH_SCHOOL,
                                                  cat.SENIOR__HIGH_SCHOOL});
    for (auto* list : {&cat.ELEMENTARY_SCHOOL, &cat.JUNIOR_HIGH_SCHOOL, &cat.SENIOR__HIGH_SCHOOL})
        for (auto& k : *list) EXPECT_FALSE(k->isTaken);
    std::string expected = before;
    // Builds the expected text by turning each true mark into false; 14 is the length of the
    // searched text. The loop ends because the replacement does not contain that text.
    for (std::size_t at; (at = expected.find("\"isTaken\":true")) != std::string::npos;)
        expected.replace(at, 14, "\"isTaken\":false");
    EXPECT_EQ(after, expected);
}

TEST_F(CatalogueTest, ExportThenImportLeavesTheCatalogueUnchanged) {
    engine::LogCapture log;
    std::string file = (dir / "catalogue.json").string();
    std::string before = engine::ToJson(ExportData{cat.ELEMENTARY_SCHOOL, cat.JUNIOR_HIGH_SCHOOL,
                                                   cat.SENIOR__HIGH_SCHOOL});
    cat.ExportToJson(file);
    EXPECT_TRUE(log.Contains("Data exported to: " + file));
    // Emptied so that the equality below can only come from the file.
    cat.ELEMENTARY_SCHOOL.clear();
    cat.ImportFromJson(file);
    EXPECT_TRUE(log.Contains("Data imported successfully from: " + file));
    EXPECT_EQ(engine::ToJson(ExportData{cat.ELEMENTARY_SCHOOL, cat.JUNIOR_HIGH_SCHOOL,
                                        cat.SENIOR__HIGH_SCHOOL}),
              before);
}

TEST_F(CatalogueTest, ImportWithOnlyElementaryEmptiesTheOtherLists) {
    std::string file = (dir / "only.json").string();
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the import reads it.
    std::ofstream(file) << R"({"ElementarySchool":[{"teacher":2,"jobTitle":"Arts"}]})";
    cat.ImportFromJson(file);
    ASSERT_EQ(cat.ELEMENTARY_SCHOOL.size(), 1u);
    EXPECT_EQ(cat.ELEMENTARY_SCHOOL[0]->teacher, Teacher::ArtsCraftTeacher);
    // A list that the file leaves out is emptied rather than kept: the two junior kinds and the
    // coach from SetUp are gone.
    EXPECT_TRUE(cat.JUNIOR_HIGH_SCHOOL.empty());
    EXPECT_TRUE(cat.SENIOR__HIGH_SCHOOL.empty());
}

TEST_F(CatalogueTest, ToolsReportMissingInputAndChangeNothing) {
    engine::LogCapture log;
    cat.ExportToJson("");
    EXPECT_TRUE(log.Contains("File path is empty. Export aborted."));
    std::string missing = (dir / "nope.json").string();
    cat.ImportFromJson(missing);
    EXPECT_TRUE(log.Contains("File not found at: " + missing + ". Import aborted."));
    std::string broken = (dir / "broken.json").string();
    // Well-formed JSON with text where the teacher's number belongs, so the import fails on the
    // value and not on the syntax.
    std::ofstream(broken) << R"({"ElementarySchool":[{"teacher":"x"}]})";
    cat.ImportFromJson(broken);
    // The sizes are still those from SetUp, so a failed import does not leave a half-read
    // catalogue behind.
    EXPECT_EQ(cat.ELEMENTARY_SCHOOL.size(), 3u);
    EXPECT_EQ(cat.JUNIOR_HIGH_SCHOOL.size(), 2u);
}

}  // namespace
