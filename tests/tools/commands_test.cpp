/*
 * Runs the asset-to-JSON, JSON-to-CSV and CSV-to-asset commands as plain function calls and checks
 * their exit codes, log messages and output files. A fixture gives each test an empty scratch
 * folder and a log capture; the failure cases need both, since a failed command must name its
 * input and leave no file behind. The later tests send the real catalogue through the commands and
 * through the component's own export and import, and compare the content.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"
#include "game/content/ContentFiles.h"
#include "game/content/ContentManifest.h"
#include "game/content/JsonToExcelConverter.h"
#include "game/content/SubjectStatdnQnADataAsset.h"
#include "tools/commands/Commands.h"

using namespace tools;
namespace fs = std::filesystem;

namespace {

class CommandsTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run at the same time apart. Tests within one
    // process share the path and run in turn, so TearDown must remove the folder for the next one.
    fs::path dir = fs::temp_directory_path() / ("school-commands-" + std::to_string(::getpid()));
    engine::LogCapture log;

    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    std::string File(const std::string& name) const { return (dir / name).string(); }
};

TEST_F(CommandsTest, EachToolNamesItsMissingInputAndFails) {
    struct Case {
        int (*run)(const Args&);
        Args args;
        std::string message;
    };
    // The named inputs are never created: File("empty") and File("none.csv") are only paths, so
    // each command gets as far as its own message about the input.
    const Case cases[] = {
        {AssetToJsonCommand, {"--data-dir", dir.string()}, "assign one to the asset field"},
        {AssetToJsonCommand,
         {"--assets", File("empty"), "--data-dir", dir.string(), "people"},
         "cannot read " + File("empty") + "/" + std::string(game::content_files::kPeople)},
        {JsonToCsvCommand, {"--data-dir", dir.string()},
         "JSON file not found at path: " + File("SubjectStateNQnADataObject.json")},
        {CsvToAssetCommand, {}, "CSV file not assigned!"},
        {CsvToAssetCommand, {File("none.csv")}, "CSV file not found at: " + File("none.csv")},
        {CsvToAssetCommand, {"--kinds", File("none.json"), File("none.csv")}, "none.csv"},
    };
    for (const auto& c : cases) {
        // The capture gathers across rows; without clearing it, a message from an earlier row
        // could satisfy a later one.
        log.Clear();
        EXPECT_EQ(c.run(c.args), kFailed) << c.message;
        EXPECT_TRUE(log.Contains(c.message)) << c.message;
        EXPECT_TRUE(fs::is_empty(dir)) << c.message;
    }
}

TEST_F(CommandsTest, CommandLinesThatCannotBeUnderstoodAreUsageErrors) {
    const std::pair<int (*)(const Args&), Args> cases[] = {
        {AssetToJsonCommand, {"teachers"}},
        {AssetToJsonCommand, {"people", "avatars"}},
        {AssetToJsonCommand, {"--file"}},
        {JsonToCsvCommand, {"--input", ""}},
        {JsonToCsvCommand, {"--fast"}},
        {CsvToAssetCommand, {"a.csv", "b.csv"}},
        {ValidateCommand, {"--all"}},
    };
    // Each row needs at least one argument, because the failure message reads args[0].
    for (const auto& [run, args] : cases) EXPECT_EQ(run(args), kUsage) << args[0];
    EXPECT_EQ(JsonToCsvCommand({"--help"}), kDone);
}

TEST_F(CommandsTest, TheRealCatalogueGoesToJsonAndIntoATable) {
    ASSERT_EQ(AssetToJsonCommand({"--data-dir", dir.string(), "--file", "cat.json", "catalogue"}), kDone);
    // The data set's own field names, not the catalogue file's.
    std::string text;
    ASSERT_TRUE(game::ReadTextFile(File("cat.json"), text));
    EXPECT_NE(text.find("\"SENIOR__HIGH_SCHOOL\""), std::string::npos);

    game::SubjectStatdnQnADataAsset catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.Load(engine::AssetPaths::Resolve(game::content_files::kCatalogue), error));
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the command below reads it.
    std::ofstream(File("kinds.json"))
        << engine::ToJson(game::SubjectStatsWrapper{std::make_shared<game::KindList>(catalogue.ELEMENTARY_SCHOOL)});
    ASSERT_EQ(JsonToCsvCommand({"--data-dir", dir.string(), "--input", "kinds.json"}), kDone);
    ASSERT_TRUE(game::ReadTextFile(File("ExportedData.csv"), text));
    EXPECT_EQ(text, game::TableText(catalogue.ELEMENTARY_SCHOOL));
}

TEST_F(CommandsTest, ExportingAndImportingTheRealCatalogueChangesNothing) {
    engine::HeadlessApp app;
    auto& catalogue =
        app.GetRuntime().CreateObject("Data")->AddComponent<game::SubjectStatdnQnADataAsset>();
    std::string error;
    ASSERT_TRUE(catalogue.Load(engine::AssetPaths::Resolve(game::content_files::kCatalogue), error));
    auto contents = [&] {
        return engine::ToJson(game::ExportData{catalogue.ELEMENTARY_SCHOOL, catalogue.JUNIOR_HIGH_SCHOOL,
                                               catalogue.SENIOR__HIGH_SCHOOL});
    };
    const std::string before = contents();
    catalogue.ExportToJson(File("export.json"));
    // Emptying one list shows that the import refills it; an import that did nothing would
    // otherwise leave the contents equal.
    catalogue.SENIOR__HIGH_SCHOOL.clear();
    catalogue.ImportFromJson(File("export.json"));
    EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Warning), 0);
    EXPECT_EQ(contents(), before);
}

}  // namespace
