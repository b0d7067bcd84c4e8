#pragma once
// The subcommands of school-tools. Each takes the words after its name and returns the
// process's exit code; messages go to the log, which the tool prints.
#include <string>
#include <vector>

namespace tools {

enum ExitCode : int {
    kDone = 0,    // the tool did its work
    kFailed = 1,  // the tool reported an error: missing or broken input, a file not written,
                  // content problems found
    kUsage = 2,   // the command line was not understood
};

using Args = std::vector<std::string>;

int ValidateCommand(const Args& args);
int AssetToJsonCommand(const Args& args);
int JsonToCsvCommand(const Args& args);
int CsvToAssetCommand(const Args& args);
int BalanceCommand(const Args& args);

}  // namespace tools
