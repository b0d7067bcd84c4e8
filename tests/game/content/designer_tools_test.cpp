/*
 * Exercises the tools that move staff data between JSON, CSV text and the log. The plain tests
 * pass hand-built kinds straight to TableText and compare the text line by line. The fixture tests
 * add a tool component to an object of a headless app, point it at a temporary folder or fill its
 * list, run it, and judge it by the log lines and files it leaves. Both groups share one sample
 * built by MathKind and Outcome, so changing a value there also changes the expected lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Log.h"
#include "game/content/AssetToJson.h"
#include "game/content/CharacterListAssets.h"
#include "game/content/ContentFiles.h"
#include "game/content/CsvToAsset.h"
#include "game/content/JsonToExcelConverter.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

// Only the text, IQ, income and cash vary between outcomes; the rest is fixed and reappears in
// both expected Answer lines. The fractions used, 0.5 and 0.125, are exact in binary, so they
// print without a rounding tail.
std::shared_ptr<ResultnReward> Outcome(std::string text, int iq, float income, int cash) {
    auto r = std::make_shared<ResultnReward>();
    r->result = std::move(text);
    r->iQReward = iq;
    r->personaReward = -2;
    r->skillReward = 3;
    r->incomePerSec = income;
    r->enrollPerSec = 0.5f;
    r->prestigeTotalImpact = 4;
    r->enrollTotalImpact = 25;
    r->cashTotalImpact = cash;
    return r;
}

// Builds new objects on each call, so two calls with one title give equal data that share no
// pointers. The converter test relies on this to compare a file with a kind that never went
// through JSON.
std::shared_ptr<SubjectStatsNQnAData> MathKind(std::string title) {
    auto k = std::make_shared<SubjectStatsNQnAData>();
    k->iQ = 72;
    k->persona = 70.5f;
    k->skill = 68;
    k->incomePerSec = 2.5f;
    k->enrollPerSec = 1;
    k->salaryPerMonth = 900;  // not a column
    k->isPrinciple = false;
    k->jobTitle = std::move(title);
    k->teacher = Teacher::MathTeacherJR;
    k->isTaken = true;
    k->schoolCatagory = SchoolCatagory::JUNIOR_HIGH;
    k->decriptions = "Loves proofs";
    k->curruntQnAIndex = 7;
    auto q = std::make_shared<QnA>();
    q->qnaSequenceNo = 12;
    q->title = "Exam week";
    q->question = "What now?";
    // The Answer lines of the table carry the outcome's result text, Calm or Chaos, so these
    // strings must not turn up in it.
    q->answers = {"not written", "not written either"};
    q->resultsNrewards = {Outcome("Calm", 1, 0.125f, -90), Outcome("Chaos", -3, 0, 0)};
    k->QnAList.push_back(q);
    // The same event sits in both lists. If the hire list were written too, its block would appear
    // twice and the exact comparison would fail.
    k->HireQnAList.push_back(q);  // not written
    return k;
}

// A final newline gives no extra empty element, so the result is the same with or without it. That
// is why the table test checks the last character on its own.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Splits at every comma and knows no quoting. An empty cell between two commas is kept, but a
// comma at the very end adds no cell.
std::vector<std::string> Columns(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');) out.push_back(cell);
    return out;
}

TEST(TableTextTest, WritesHeaderKindEventAndOutcomeLines) {
    // All other fields keep their defaults, so the last expected row shows how zeros, false and an
    // empty description print: two commas stand side by side before the final 0. With no events,
    // nothing follows that row.
    auto principal = std::make_shared<SubjectStatsNQnAData>();
    principal->isPrinciple = true;
    principal->jobTitle = "Principal";
    std::string text = TableText({MathKind("Math Teacher"), principal});
    ASSERT_EQ(text.back(), '\n');
    const std::vector<std::string> expected = {
        "IQ,Persona,Skill,IncomePerSec,EnrollPerSec,IsPrinciple,JobTitle,IsTaken,SchoolCategory,"
        "Description,CurrentQnAIndex",
        "72,70.5,68,2.5,1,False,Math Teacher,True,JUNIOR_HIGH,Loves proofs,7",
        "  QnA: 12, Exam week, What now?",
        "    Answer: Calm, IQReward: 1, PersonaReward: -2, SkillReward: 3, IncomePerSec: 0.125, "
        "EnrollPerSec: 0.5, PrestigeImpact: 4, EnrollImpact: 25, CashImpact: -90",
        "    Answer: Chaos, IQReward: -3, PersonaReward: -2, SkillReward: 3, IncomePerSec: 0, "
        "EnrollPerSec: 0.5, PrestigeImpact: 4, EnrollImpact: 25, CashImpact: 0",
        "0,0,0,0,0,True,Principal,False,ELEMENTARY_SCHOOL,,0",
    };
    EXPECT_EQ(Lines(text), expected);
}

TEST(TableTextTest, CommaInAJobTitleShiftsTheLaterColumns) {
    auto lines = Lines(TableText({MathKind("Math Teacher, Junior")}));
    auto header = Columns(lines[0]);
    auto row = Columns(lines[1]);
    ASSERT_EQ(header.size(), 11u);
    // The title is written unquoted, so its comma counts as a separator and 11 cells become 12.
    // The title fills cells 6 and 7, and the event index 7 moves from cell 10 to cell 11.
    ASSERT_EQ(row.size(), 12u);
    EXPECT_EQ(row[6], "Math Teacher");
    EXPECT_EQ(row[7], " Junior");  // under the IsTaken heading
    EXPECT_EQ(row[8], "True");
    EXPECT_EQ(row[9], "JUNIOR_HIGH");
    EXPECT_EQ(row[11], "7");
}

// Members are built in the order written: the app must come before the object, which is created
// from its runtime. The process id in the folder name keeps test runs going on at the same time
// apart.
class DesignerToolsTest : public ::testing::Test {
protected:
    engine::HeadlessApp app;
    engine::SceneObject* object = app.GetRuntime().CreateObject("Tools");
    fs::path dir = fs::temp_directory_path() / ("school-tools-" + std::to_string(::getpid()));
    engine::LogCapture log;

    void SetUp() override { fs::create_directories(dir); }
    // Tests in one process share the folder path, so removing it with its content is what lets the
    // next test start without old files.
    void TearDown() override { fs::remove_all(dir); }
    std::string File(const std::string& name) const { return (dir / name).string(); }
};

TEST_F(DesignerToolsTest, ConverterWritesTheTableOfTheListedKinds) {
    // The stream is a temporary that dies at the end of this statement, which flushes and closes
    // the file before the converter opens it.
    std::ofstream(File("kinds.json"))
        << engine::ToJson(SubjectStatsWrapper{std::make_shared<KindList>(KindList{MathKind("Math")})});
    auto& tool = object->AddComponent<JsonToExcelConverter>();
    tool.dataFolder = dir.string();
    tool.jsonFileName = "kinds.json";
    tool.ConvertJsonToCsv();
    EXPECT_TRUE(log.Contains("CSV successfully created at: " + File("ExportedData.csv")));
    std::string text;
    ASSERT_TRUE(ReadTextFile(File("ExportedData.csv"), text));
    // The expected text comes from a freshly built kind, so every field the table writes must have
    // survived the trip through JSON.
    EXPECT_EQ(text, TableText({MathKind("Math")}));
}

TEST_F(DesignerToolsTest, ConverterReportsMissingOrUnusableInputAndWritesNothing) {
    auto& tool = object->AddComponent<JsonToExcelConverter>();
    tool.dataFolder = dir.string();
    struct Case {
        const char* content;  // null: no file
        std::string message;
    };
    // The input name stays at its default, which the first message spells out. The other four
    // cases, a foreign key, a null list, cut-off JSON and a bare null, must all end in the same
    // parse message.
    const Case cases[] = {
        {nullptr, "JSON file not found at path: " + File("SubjectStateNQnADataObject.json")},
        {R"({"other": []})", "Failed to parse JSON!"},
        {R"({"subjectStatsnQnAData": null})", "Failed to parse JSON!"},
        {R"({"subjectStatsnQnAData": [)", "Failed to parse JSON!"},
        {"null", "Failed to parse JSON!"},
    };
    for (const auto& c : cases) {
        // Removing first gives the null case its missing file; removing a file that is not there
        // is no error.
        fs::remove(File(tool.jsonFileName));
        if (c.content) std::ofstream(File(tool.jsonFileName)) << c.content;
        // Four cases expect the same message, so without clearing, a line from an earlier case
        // would satisfy the check and the error count would grow past 1.
        log.Clear();
        tool.ConvertJsonToCsv();
        EXPECT_TRUE(log.Contains(c.message)) << (c.content ? c.content : "no file");
        EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Error), 1);
        EXPECT_FALSE(fs::exists(File("ExportedData.csv")));
    }
}

TEST_F(DesignerToolsTest, AssetToJsonWritesTheDataSetOrSaysWhatIsMissing) {
    auto& tool = object->AddComponent<AssetToJson>();
    tool.dataFolder = dir.string();
    tool.OnExportButtonClick();
    EXPECT_TRUE(log.Contains("assign one to the asset field of AssetToJson"));
    // The tool itself stands in for a component that is not a data set.
    tool.asset = &tool;
    tool.OnExportButtonClick();
    EXPECT_TRUE(log.Contains("not a data set"));
    // Checked before the successful export below, so it covers both refusals: neither may create a
    // file under the default name.
    EXPECT_FALSE(fs::exists(File(tool.fileName)));

    auto& people = object->AddComponent<CharacterListAssets>();
    people.characterDetails = {std::make_shared<CharacterDetails>(CharacterDetails{"Ada", 31, Gender::Female})};
    tool.asset = &people;
    tool.fileName = "people.json";
    tool.OnExportButtonClick();
    EXPECT_TRUE(log.Contains("JSON successfully saved at: " + File("people.json")));
    // Loading into a second, empty component shows that the name came from the file and not from
    // memory.
    auto& back = object->AddComponent<CharacterListAssets>();
    std::string error;
    ASSERT_TRUE(back.Load(File("people.json"), error)) << error;
    ASSERT_EQ(back.characterDetails.size(), 1u);
    EXPECT_EQ(back.characterDetails[0]->name, "Ada");
}

TEST_F(DesignerToolsTest, CsvToAssetLogsItsListOnlyWithATableAssigned) {
    auto& tool = object->AddComponent<CsvToAsset>();
    // The list is filled, so the absence of SData in the log comes from the missing table and not
    // from an empty list.
    tool.sDataList = {MathKind("Math")};
    app.Step();
    EXPECT_TRUE(log.Contains("CSV file not assigned!"));
    EXPECT_FALSE(log.Contains("\"SData\""));

    auto& assigned = object->AddComponent<CsvToAsset>();
    // The table holds only two headings, yet the logged entry is Math: the output comes from
    // sDataList, and the table only has to be assigned.
    assigned.csvFile = std::make_shared<TextAsset>(TextAsset{"kinds.csv", "IQ,Persona\n"});
    assigned.sDataList = {MathKind("Math")};
    log.Clear();
    app.Step();
    // The first tool is still on the object, so exactly one line also means that it does not
    // report again on a later frame.
    ASSERT_EQ(log.Lines().size(), 1u);
    ListWrapper logged;
    engine::FromJson(log.Lines()[0].text, logged);
    ASSERT_EQ(logged.SData.size(), 1u);
    EXPECT_EQ(logged.SData[0]->jobTitle, "Math");
    EXPECT_NE(log.Lines()[0].text.find("\n  \"SData\""), std::string::npos);  // indented
}

}  // namespace
