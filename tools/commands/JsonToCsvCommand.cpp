// school-tools json-to-csv: a JSON list of teacher kinds as a readable table.
#include "engine/backend/headless/HeadlessApp.h"
#include "game/content/JsonToExcelConverter.h"
#include "tools/commands/CommandLine.h"

namespace tools {
namespace {

constexpr const char* kHelpText =
    "Usage: school-tools json-to-csv [options]\n"
    "  reads {\"subjectStatsnQnAData\": [teacher kinds]} from the data folder and writes\n"
    "  the kinds, their events and outcomes as comma-separated lines; texts are not\n"
    "  quoted, so a comma in a text shifts the later columns of its line\n"
    "  --data-dir DIR  the folder read and written (default: the current folder)\n"
    "  --input NAME    the JSON file (default: SubjectStateNQnADataObject.json)\n"
    "  --output NAME   the table file (default: ExportedData.csv)\n";

}  // namespace

int JsonToCsvCommand(const Args& args) {
    // No plain words are allowed, so "json-to-csv kinds.json" ends with "unexpected 'kinds.json'"
    // and kUsage; file names come only through the options.
    auto line = ParseCommandLine(args, {"--data-dir", "--input", "--output"}, 0);
    if (int code = HandleUsage(line, "json-to-csv", kHelpText); code >= 0) return code;
    // Declared ahead of the app and so destroyed after it, which keeps the sink in place for the
    // component's whole life.
    ToolLog log("json-to-csv");
    engine::HeadlessApp app;
    auto& tool =
        app.GetRuntime().CreateObject("JsonToExcelConverter")->AddComponent<game::JsonToExcelConverter>();
    tool.dataFolder = line.Value("--data-dir", ".");
    // The converter's own names are the fallbacks, for the input here and the output below. The
    // help text repeats them and must be changed along with them.
    tool.jsonFileName = line.Value("--input", tool.jsonFileName);
    tool.outputFileName = line.Value("--output", tool.outputFileName);
    // The folder and names must be set by now. Nothing is returned here, so the logged errors
    // alone decide the exit code.
    tool.ConvertJsonToCsv();
    return log.ExitCode();
}

}  // namespace tools
