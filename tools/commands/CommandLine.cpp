/*
 * Splits a subcommand's words into options and plain words, answers help and errors, and routes
 * the log while the command works. A command parses first, may add an error of its own, and goes
 * on only when HandleUsage gives -1. Parsing prints nothing and stops at the first error, which it
 * records in the result.
 */
#include "tools/commands/CommandLine.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"

namespace tools {

std::string CommandLine::Value(std::string_view option, std::string fallback) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    auto it = values.find(option);
    return it == values.end() ? fallback : it->second;
}

CommandLine ParseCommandLine(const Args& args, std::initializer_list<std::string_view> valueOptions,
                             std::size_t maxWords) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, but HandleUsage looks at `help` first, so help wins over
            // an error found later.
            line.help = true;
        } else if (std::find(valueOptions.begin(), valueOptions.end(), a) != valueOptions.end()) {
            // The next word is taken whatever it looks like: "--file --help" sets the file to
            // "--help".
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                line.error = a + " needs a value";
                return line;
            }
            // Steps past the value; an option given twice keeps the last one.
            line.values[a] = args[++i];
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone "-" does not come here and counts as a plain word.
            line.error = "unknown option '" + a + "'";
            return line;
        } else if (line.words.size() < maxWords) {
            line.words.push_back(a);
        } else {
            line.error = "unexpected '" + a + "'";
            return line;
        }
    }
    return line;
}

int HandleUsage(const CommandLine& line, std::string_view command, std::string_view usage) {
    if (line.help) {
        std::printf("%.*s", int(usage.size()), usage.data());
        return kDone;
    }
    if (!line.error.empty()) {
        std::fprintf(stderr, "school-tools %.*s: %s\n%.*s", int(command.size()), command.data(),
                     line.error.c_str(), int(usage.size()), usage.data());
        return kUsage;
    }
    // The exit codes start at 0, so callers can test for `code >= 0`.
    return -1;
}

ToolLog::ToolLog(std::string command) : command_(std::move(command)) {
    // The default output is turned off, or each message could appear on standard error a second
    // time.
    engine::Log::SetStderrEnabled(false);
    // The sink holds `this`, so the object must stay where it is and the destructor must remove
    // the sink.
    sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Debug) return;
        if (level == engine::LogLevel::Info) {
            std::printf("%.*s\n", int(message.size()), message.data());
            return;
        }
        // Warnings are printed but not counted, so they leave the exit code at kDone.
        if (level == engine::LogLevel::Error) ++errors_;
        std::fprintf(stderr, "school-tools %s: %s: %.*s\n", command_.c_str(),
                     engine::LogLevelName(level), int(message.size()), message.data());
    });
}

ToolLog::~ToolLog() {
    engine::Log::RemoveSink(sink_);
    engine::Log::SetStderrEnabled(true);
    std::fflush(stdout);
}

}  // namespace tools
