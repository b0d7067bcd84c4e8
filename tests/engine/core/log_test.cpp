// What the log writes to its file: cut values, repeats counted, a bounded size.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"

using engine::Log;

namespace {

// Gives the tests a log file in the temporary directory, named after the process id so that test
// processes running side by side do not share it. Log's state is static, so TearDown must undo
// what a test changed.
class LogFileTest : public ::testing::Test {
protected:
    std::string path = (std::filesystem::temp_directory_path() /
                        ("log-test-" + std::to_string(::getpid()) + ".log"))
                           .string();
    void SetUp() override { Log::SetStderrEnabled(false); }
    void TearDown() override {
        Log::CloseFile();
        Log::SetStderrEnabled(true);
        std::filesystem::remove(path);
    }
    // Closing comes first because a repeat count still pending is written out by then at the
    // latest. A test that wants to log to the file again must call OpenFile once more.
    std::vector<std::string> FileLines() {
        Log::CloseFile();
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST(LogExcerptTest, CutsLongValuesAndShowsControlCharacters) {
    struct Case {
        std::string value;
        std::size_t max;
        std::string excerpt;
    };
    // In the accented case a cut at 3 bytes would split the pair C3 A9, so 2 bytes are kept while
    // the tail still counts all 6. The literal is split before cd because c and d are hex digits
    // and would join the escape.
    for (const Case& c : {Case{"2000", 60, "2000"}, Case{"a\nb\x01", 60, "a\\nb\\x01"},
                          Case{std::string(100, 'x'), 10, "xxxxxxxxxx... (100 bytes in all)"},
                          // Never half a character: the cut backs up to its start.
                          Case{"ab\xC3\xA9" "cd", 3, "ab... (6 bytes in all)"},
                          Case{"", 60, ""}})
        EXPECT_EQ(engine::Excerpt(c.value, c.max), c.excerpt);
}

TEST_F(LogFileTest, ALineRepeatedRightAfterItselfIsWrittenOnceThenCounted) {
    ASSERT_TRUE(Log::OpenFile(path));
    engine::LogCapture capture;
    // The first of the 16546 is written in full and the other 16545 are counted; the count must
    // come out before the differing warning.
    for (int i = 0; i < 16546; ++i) Log::Error("writing \"_CASH\" failed: disk I/O error");
    Log::Warning("writing \"_CASH\" failed: disk I/O error");  // another level: another line
    Log::Info("then something else");
    Log::Info("then something else");
    EXPECT_EQ(capture.Lines().size(), 16549u);  // sinks see every message
    EXPECT_EQ(FileLines(), (std::vector<std::string>{
                               "[error] writing \"_CASH\" failed: disk I/O error",
                               "[error] writing \"_CASH\" failed: disk I/O error... again, 16545 times",
                               "[warning] writing \"_CASH\" failed: disk I/O error",
                               "[info] then something else",
                               "[info] then something else... again, 1 time",
                           }));
}

TEST_F(LogFileTest, AHugeLineIsCutAndARunsFileIsCapped) {
    ASSERT_TRUE(Log::OpenFile(path, 4096));
    Log::Error("Saved _CASH could not be read ('" + std::string(10'000'000, '9') + "')");
    // The changing number keeps these lines from being folded as repeats. Together they need 15890
    // bytes, well over the cap of 4096.
    for (int i = 0; i < 1000; ++i) Log::Info("line " + std::to_string(i));
    auto lines = FileLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_LE(lines[0].size(), Log::kMaxLineBytes + 60);
    EXPECT_NE(lines[0].find("bytes in all)"), std::string::npos);
    EXPECT_EQ(lines.back(), "[warning] this run's log reached 4096 bytes; its later lines are left out");
    // The closing notice goes in after the cap is reached, so the file may pass 4096 bytes by that
    // line and its newline.
    EXPECT_LE(std::filesystem::file_size(path), 4096u + lines.back().size() + 1);
    // The next run's file starts with room again.
    ASSERT_TRUE(Log::OpenFile(path, 4096));
    Log::Info("next run");
    EXPECT_EQ(FileLines(), std::vector<std::string>{"[info] next run"});
}

}  // namespace
