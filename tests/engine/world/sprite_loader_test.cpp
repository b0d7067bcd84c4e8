/*
 * Checks how LoadSprite turns a file into a shared sprite: its pixel and world size, the path it
 * records, the options that separate cached sprites, and the placeholder it gives when a file
 * cannot be read. The fixture writes small files into a temporary directory and makes that
 * directory the asset root, so relative paths resolve there. The sprite cache outlives a single
 * test, so it is cleared on both sides of each one.
 */
#include "engine/world/SpriteLoader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/platform/TempDir.h"

using namespace engine;

namespace {

class SpriteLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearSpriteCache();
        savedRoot_ = AssetPaths::Root();
        AssetPaths::SetRoot(dir_.Path().string());
    }
    void TearDown() override {
        // The root goes back while dir_ still exists, since the fixture's members are destroyed
        // only after TearDown.
        AssetPaths::SetRoot(savedRoot_);
        ClearSpriteCache();
    }
    void Write(const std::string& name, const std::string& bytes) {
        // An ofstream does not create directories, so a name such as art/ground.svg needs its
        // parent made first.
        std::filesystem::create_directories((dir_ / name).parent_path());
        // Binary mode keeps the line-end bytes of a PNG unchanged, and the temporary stream closes
        // at the end of the statement, so the file is complete before it is loaded.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }

    test::TempDir dir_;
    std::string savedRoot_;
};

TEST_F(SpriteLoaderTest, ReadsSizesFromRelativeAndAbsolutePaths) {
    Write("art/ground.svg", R"(<svg viewBox="0 0 12000 7000"></svg>)");
    // The length is given because the bytes contain zeros, where a plain C string would end. The
    // size is big-endian: 0x012c is 300 and 0x96 is 150.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x2c\0\0\0\x96\x08\x06\0\0\0", 29);
    Write("icon.png", png);

    SpriteRef ground = LoadSprite("art/ground.svg");
    EXPECT_EQ(ground->PixelSize(), (Vec2{12000, 7000}));
    EXPECT_EQ(ground->WorldSize(), (Vec2{120, 70}));
    EXPECT_EQ(ground->path, (dir_ / "art/ground.svg").string());
    EXPECT_FALSE(IsPlaceholder(*ground));

    SpriteRef icon = LoadSprite((dir_ / "icon.png").string());
    EXPECT_EQ(icon->PixelSize(), (Vec2{300, 150}));
}

TEST_F(SpriteLoaderTest, OptionsApplyAndSeparateTheCachedSprites) {
    Write("panel.svg", R"(<svg width="120" height="120">)");
    SpriteOptions sliced;
    sliced.pixelsPerUnit = 200;
    sliced.pivot = {0, 1};
    sliced.border = {40, 40, 40, 40};

    SpriteRef plain = LoadSprite("panel.svg");
    SpriteRef panel = LoadSprite("panel.svg", sliced);
    EXPECT_EQ(LoadSprite("panel.svg"), plain);  // the same shared sprite
    EXPECT_EQ(LoadSprite("panel.svg", sliced), panel);
    EXPECT_NE(plain, panel);
    // 120 pixels at 200 per unit make 0.6 units.
    EXPECT_EQ(panel->WorldSize(), (Vec2{0.6f, 0.6f}));
    EXPECT_EQ(panel->pivot, (Vec2{0, 1}));
    EXPECT_EQ(panel->border.left, 40);
    EXPECT_TRUE(plain->border.IsZero());
}

TEST_F(SpriteLoaderTest, MissingOrBrokenFilesGiveThePlaceholderAndOneLogLine) {
    Write("broken.svg", "<svg>");
    Write("empty.png", "");
    for (const char* path : {"art/missing.svg", "broken.svg", "empty.png"}) {
        // A new capture for each path covers both loads, so a second load that logged again would
        // make the count 2.
        LogCapture log;
        SpriteRef first = LoadSprite(path);
        SpriteRef again = LoadSprite(path);
        EXPECT_EQ(first, again) << path;
        EXPECT_TRUE(IsPlaceholder(*first)) << path;
        EXPECT_EQ(first->PixelSize(), (Vec2{kPlaceholderPixels, kPlaceholderPixels})) << path;
        EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 1) << path;
        EXPECT_EQ(log.Count(path), 1) << path;  // the line names the file
    }
}

TEST_F(SpriteLoaderTest, ANonPositivePixelsPerUnitIsReportedAndReplaced) {
    Write("a.svg", R"(<svg width="100" height="100">)");
    LogCapture log;
    SpriteOptions bad;
    bad.pixelsPerUnit = 0;
    SpriteRef s = LoadSprite("a.svg", bad);
    EXPECT_EQ(s->pixelsPerUnit, 100);
    EXPECT_EQ(log.CountAtLeast(LogLevel::Error), 1);
}

}  // namespace
