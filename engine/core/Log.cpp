/*
 * Sends each message along two paths: to standard error and the file, where it is filtered by
 * level, cut and folded with its repeats, and to the sinks, which get it untouched. Log::Write
 * does both, the first under the mutex and the second after releasing it. The settings, the open
 * file, the sink list and the last line written share one state record behind that mutex.
 * LogCapture is a sink that lives as long as its object and stores what it receives.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    bool toStderr = true;
    LogLevel minimum = LogLevel::Debug;
    std::FILE* file = nullptr;
    std::size_t fileBytes = 0;
    std::size_t fileCap = Log::kDefaultFileCap;
    bool fileFull = false;
    // The last line written and how often it came again since.
    LogLevel lastLevel = LogLevel::Debug;
    std::string lastLine;
    std::size_t repeats = 0;
};

// Built on first use, so logging works even while other static objects are still being
// constructed.
LogState& State() {
    static LogState state;
    return state;
}

// The caller holds the mutex, as for Emit and EmitRepeats; it is not recursive, so these helpers
// must not lock it again.
void WriteFile(LogState& s, const std::string& text) {
    if (!s.file || s.fileFull) return;
    // The line that would pass the cap is dropped whole, and one notice takes its place. With a
    // cap of 100 and 90 bytes written, a 10-byte text still fits and an 11-byte one does not.
    if (s.fileBytes + text.size() > s.fileCap) {
        std::fprintf(s.file, "[warning] this run's log reached %zu bytes; its later lines are left out\n",
                     s.fileCap);
        std::fflush(s.file);
        s.fileFull = true;
        return;
    }
    std::fwrite(text.data(), 1, text.size(), s.file);
    std::fflush(s.file);
    s.fileBytes += text.size();
}

void Emit(LogState& s, LogLevel level, std::string_view line) {
    std::string text = std::string("[") + LogLevelName(level) + "] ";
    text.append(line);
    text += '\n';
    if (s.toStderr) std::fwrite(text.data(), 1, text.size(), stderr);
    WriteFile(s, text);
}

// Writes the count of a line that came again, if it did.
void EmitRepeats(LogState& s) {
    if (s.repeats == 0) return;
    Emit(s, s.lastLevel,
         Excerpt(s.lastLine, 80) + "... again, " + std::to_string(s.repeats) +
             (s.repeats == 1 ? " time" : " times"));
    // lastLine stays set, so if the same line comes next it is counted afresh from one.
    s.repeats = 0;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

std::string Excerpt(std::string_view value, std::size_t maxBytes) {
    std::string_view shown = value;
    if (shown.size() > maxBytes) {
        // With maxBytes 4, "abc" followed by a two-byte character has its fifth byte inside that
        // character, so end moves back to 3 and only "abc" is kept.
        std::size_t end = maxBytes;
        // Back up to the start of a UTF-8 character.
        while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;
        shown = value.substr(0, end);
    }
    std::string out;
    out.reserve(shown.size() + 24);
    for (char c : shown) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass unchanged, which keeps UTF-8 text readable. The unsigned cast
        // matters because a plain char may be negative there.
        if (u >= 0x20 && u != 0x7F) {
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", u);
            out += escaped;
        }
    }
    if (shown.size() < value.size())
        out += "... (" + std::to_string(value.size()) + " bytes in all)";
    return out;
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        // A line below the minimum level neither counts as a repeat nor interrupts a run of them.
        if (level >= s.minimum && (s.toStderr || s.file)) {
            std::string line = message.size() > kMaxLineBytes
                                   ? Excerpt(message, kMaxLineBytes)
                                   : std::string(message);
            // The comparison uses the line after cutting. Writing a, a, a, b gives "a", then "a...
            // again, 2 times", then "b"; empty lines are never folded.
            if (level == s.lastLevel && line == s.lastLine && !s.lastLine.empty()) {
                ++s.repeats;
            } else {
                EmitRepeats(s);
                Emit(s, level, line);
                s.lastLevel = level;
                s.lastLine = std::move(line);
            }
        }
        sinks.reserve(s.sinks.size());
        // Copies are taken so that a sink may add or remove sinks while the loop below runs over
        // its own list.
        for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
    }
    // Sinks see every level and run outside the lock so they may log themselves.
    for (auto& sink : sinks) sink(level, message);
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Ids only count up, so a removed sink's id is not handed to a later one.
    int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& p) { return p.first == id; });
}

void Log::SetStderrEnabled(bool enabled) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.toStderr = enabled;
}

void Log::SetMinimumLevel(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.minimum = level;
}

bool Log::OpenFile(const std::string& path, std::size_t maxBytes) {
    // Must come before the lock below, because CloseFile takes the same mutex. The old file is
    // closed even if the new one then fails to open.
    CloseFile();
    if (path.empty()) return true;
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.file = f;
    s.fileBytes = 0;
    s.fileCap = maxBytes;
    s.fileFull = false;
    // Forgetting the last line makes the new file start with a full line, not with a count of one
    // that it does not contain.
    s.lastLine.clear();
    s.repeats = 0;
    return true;
}

void Log::CloseFile() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Written before the close so that the count lands in the file that holds the repeated line.
    EmitRepeats(s);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so the object must stay in place and the destructor
    // must remove the sink.
    id_ = Log::AddSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Log::RemoveSink(id_); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts lines, not occurrences: a line holding the fragment twice adds one.
int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

// Relies on LogLevel's values rising with severity.
int LogCapture::CountAtLeast(LogLevel level) const {
    int n = 0;
    for (auto& l : lines_)
        if (l.level >= level) ++n;
    return n;
}

}  // namespace engine
