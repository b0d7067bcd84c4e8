// The designers' command-line tools: school-tools COMMAND [options].
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "tools/commands/Commands.h"

namespace {

// One entry of the command table: the word typed after school-tools, the function that runs it and
// the line the usage text shows.
struct Command {
    std::string_view name;
    int (*run)(const tools::Args&);
    std::string_view summary;
};

// Both the dispatch in main and the usage listing read this table, so a new command needs only a
// row here.
constexpr Command kCommands[] = {
    {"validate", tools::ValidateCommand, "check the authored content of an assets folder"},
    {"asset-to-json", tools::AssetToJsonCommand, "write one data set as indented JSON"},
    {"json-to-csv", tools::JsonToCsvCommand, "turn a JSON list of teacher kinds into a table"},
    {"csv-to-asset", tools::CsvToAssetCommand, "print a list of teacher kinds as JSON"},
    {"balance", tools::BalanceCommand, "milestone times of bot runs, and their plot"},
};

// `to` is stdout when help was asked for and stderr after a mistake, which keeps errors out of
// piped output.
void PrintUsage(std::FILE* to) {
    std::fprintf(to, "Usage: school-tools COMMAND [options]   (COMMAND --help for its options)\n");
    for (const auto& c : kCommands)
        std::fprintf(to, "  %-14.*s %.*s\n", int(c.name.size()), c.name.data(), int(c.summary.size()),
                     c.summary.data());
    std::fprintf(to, "Exit codes: 0 done, 1 the tool reported an error, 2 usage error\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        PrintUsage(stderr);
        return tools::kUsage;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintUsage(stdout);
        return tools::kDone;
    }
    // The command's own name is dropped first: `validate DIR` reaches ValidateCommand as just
    // `DIR`. What the command returns becomes the exit code.
    for (const auto& c : kCommands)
        if (args[0] == c.name) return c.run(tools::Args(args.begin() + 1, args.end()));
    std::fprintf(stderr, "school-tools: unknown command '%s'\n", args[0].c_str());
    PrintUsage(stderr);
    return tools::kUsage;
}
