#pragma once
// The engine's log: levelled lines to standard error, an optional file, and any
// sinks a test installs. Never shown to the player.
//
// Standard error and the file get each line cut to a sane length, and a line repeated
// right after itself is written once, then counted ("... again, N times") when another
// line comes or the file is closed. Sinks see every message as it was written.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

const char* LogLevelName(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    static void SetStderrEnabled(bool enabled);
    static void SetMinimumLevel(LogLevel level);
    // Truncates and writes the file; an empty path closes it. False if it cannot be opened.
    // Once a run has written `maxBytes` to it, the file says so and takes no more lines.
    static bool OpenFile(const std::string& path, std::size_t maxBytes = kDefaultFileCap);
    static void CloseFile();

    static constexpr std::size_t kDefaultFileCap = 4u << 20;
    // A line longer than this is cut before it reaches standard error or the file.
    static constexpr std::size_t kMaxLineBytes = 2000;
};

// A short view of a value for a log line: at most `maxBytes` of it (never splitting a
// character), control characters shown as escapes, and the whole size when it is cut.
std::string Excerpt(std::string_view value, std::size_t maxBytes = 60);

// Collects every line written while it lives; the test's view of the log.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    int CountAtLeast(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    int id_;
};

}  // namespace engine
