/*
 * Checks on real files that CanWriteFile tells in advance whether a file can be written: a yes
 * leaves the place unchanged, a no names the path and the system's reason.
 */
#include "apps/school/startup/OutputFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/TempDir.h"

namespace fs = std::filesystem;

namespace {

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(OutputFileTest, WritablePlacesPassAndAreLeftAsTheyWere) {
    test::TempDir dir;
    std::string error;
    EXPECT_TRUE(app::CanWriteFile(dir / "new.png", error)) << error;
    // Trying must not leave an empty file behind.
    EXPECT_FALSE(fs::exists(dir / "new.png"));

    // An existing file must keep its contents, which opening it with truncation would wipe.
    std::ofstream(dir / "old.png", std::ios::binary) << "an earlier picture";
    EXPECT_TRUE(app::CanWriteFile(dir / "old.png", error)) << error;
    EXPECT_EQ(Contents(dir / "old.png"), "an earlier picture");
}

TEST(OutputFileTest, UnwritablePlacesNameTheFileAndTheReason) {
    test::TempDir dir;
    fs::create_directories(dir / "folder.png");
    std::ofstream(dir / "plain-file") << "x";
    struct Case {
        fs::path file;
        const char* reason;
    };
    // The three ways differ: a missing parent, a folder in the file's place, and a parent that is
    // a file.
    const Case cases[] = {
        {dir / "missing" / "shot.png", "No such file or directory"},
        {dir / "folder.png", "Is a directory"},
        {dir / "plain-file" / "shot.png", "Not a directory"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(app::CanWriteFile(c.file, error)) << c.file;
        EXPECT_NE(error.find(c.file.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
