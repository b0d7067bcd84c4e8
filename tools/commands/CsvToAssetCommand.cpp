// school-tools csv-to-asset: prints a list of teacher kinds as JSON for a data file.
#include <filesystem>
#include <memory>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Log.h"
#include "game/content/ContentFiles.h"
#include "game/content/CsvToAsset.h"
#include "tools/commands/CommandLine.h"

namespace tools {
namespace {

constexpr const char* kHelpText =
    "Usage: school-tools csv-to-asset [--kinds FILE] CSV\n"
    "  prints the teacher kinds of FILE ({\"SData\": [...]}; none without it) as indented\n"
    "  JSON under the key SData. CSV names the table they were worked out from; it must\n"
    "  exist but is not read\n"
    "  --kinds FILE  the kinds to print\n";

}  // namespace

int CsvToAssetCommand(const Args& args) {
    auto line = ParseCommandLine(args, {"--kinds"}, 1);
    if (int code = HandleUsage(line, "csv-to-asset", kHelpText); code >= 0) return code;
    // Stands before the app so that it outlives it and still prints what the teardown logs.
    ToolLog log("csv-to-asset");
    engine::HeadlessApp app;
    auto& tool = app.GetRuntime().CreateObject("CsvToAsset")->AddComponent<game::CsvToAsset>();
    std::string error;
    if (!line.words.empty()) {
        auto csv = std::make_shared<game::TextAsset>();
        csv->name = line.words[0];
        // Tested apart from the reading, so that a missing file or a folder gets a different
        // message from a file that cannot be read.
        if (!std::filesystem::is_regular_file(csv->name)) {
            engine::Log::Error("CSV file not found at: " + csv->name);
            return log.ExitCode();
        }
        if (!game::ReadTextFile(csv->name, csv->text)) {
            engine::Log::Error("cannot read the CSV file " + csv->name);
            return log.ExitCode();
        }
        // Set only after a successful read; without a CSV word the field stays as the component
        // made it.
        tool.csvFile = csv;
    }
    // Looked up directly instead of through Value, because a missing option must leave the tool's
    // list alone rather than read some default file.
    if (auto kinds = line.values.find("--kinds"); kinds != line.values.end()) {
        game::ListWrapper list;
        if (!game::ReadContentFile(kinds->second, list, error)) {
            engine::Log::Error(error);
            return log.ExitCode();
        }
        // The wrapper is not used again, so its kinds are moved instead of copied.
        tool.sDataList = std::move(list.SData);
    }
    // Both inputs must be in place before this step; stepping earlier would let the tool act
    // without them. Errors it logs are counted in time for the exit code below.
    app.Step();  // the tool acts when it first runs
    return log.ExitCode();
}

}  // namespace tools
