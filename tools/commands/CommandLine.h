#pragma once
// The command-line words of one subcommand: options with values, flags, plain words,
// and the log as the tool prints it.
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/commands/Commands.h"

namespace tools {

struct CommandLine {
    std::map<std::string, std::string, std::less<>> values;  // "--file" -> "x.json"
    std::vector<std::string> words;
    bool help = false;
    std::string error;  // empty when understood

    std::string Value(std::string_view option, std::string fallback) const;
};

// `valueOptions` take the next word as their value; --help and -h set `help`; any other
// word starting with "--" is an error; at most `maxWords` plain words.
CommandLine ParseCommandLine(const Args& args, std::initializer_list<std::string_view> valueOptions,
                             std::size_t maxWords);

// Prints the usage for `help`, or the error and the usage, and gives the exit code;
// -1 when the command should run.
int HandleUsage(const CommandLine& line, std::string_view command, std::string_view usage);

// While it lives, information lines go to standard output as they are and warnings and
// errors to standard error under the command's name; counts the errors.
class ToolLog {
public:
    explicit ToolLog(std::string command);
    ~ToolLog();
    ToolLog(const ToolLog&) = delete;
    ToolLog& operator=(const ToolLog&) = delete;

    int Errors() const { return errors_; }
    // kFailed when an error was logged, else kDone.
    int ExitCode() const { return errors_ ? kFailed : kDone; }

private:
    std::string command_;
    int errors_ = 0;
    int sink_;
};

}  // namespace tools
