// Labels drawn by the SDL renderer: colour runs, alignment, wrapping, outline and shadow,
// and the per-label cache that keeps unchanged text from being rasterised again.
#include <gtest/gtest.h>

#include <algorithm>

#include "Commands.h"
#include "SoftwareTarget.h"
#include "engine/core/Log.h"

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::HAlign;
using engine::TextRun;
using engine::VAlign;
using test::Rgba;

const Rgba kWhite = Rgba::Rgb(0xFFFFFF);

// The box of pixels that differ from the white background.
struct Ink {
    // The minimums start above and the maximums below any pixel's coordinate, so the first
    // matching pixel sets all four; a maxX still at -1 means none matched.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    bool Empty() const { return maxX < 0; }
};

class LabelTest : public ::testing::Test {
protected:
    // The tests write their boxes and expected centres as plain numbers (300, 150), so a change
    // here means changing those too.
    static constexpr int kSize = 300;

    // Without a match function every pixel clearly unlike white counts. y grows upwards, so maxY
    // is the top edge of the ink.
    Ink InkOf(std::function<bool(Rgba)> match = {}) const {
        Ink ink;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                Rgba c = target_.At(x, y);
                if (match ? !match(c) : c.Near(kWhite, 60)) continue;
                ink.minX = std::min(ink.minX, x);
                ink.maxX = std::max(ink.maxX, x);
                ink.minY = std::min(ink.minY, y);
                ink.maxY = std::max(ink.maxY, y);
            }
        return ink;
    }

    // Each call is a whole frame with one command on a fresh background, so no ink is left from
    // the draw before. It also counts as a frame for the label cache.
    void DrawOne(const DrawCommand& c) { target_.Draw(test::ListOf({c})); }

    // Each test gets its own renderer with an empty label cache, which the exact raster and
    // texture counts below depend on.
    test::SoftwareTarget target_{kSize, kSize};
};

// The limits on green and blue shut out white and the pale edges of letters: red covering half a
// white pixel gives about (255, 128, 128), which does not count.
bool Reddish(Rgba c) {
    return c.r > 150 && c.g < 110 && c.b < 110;
}
bool Bluish(Rgba c) {
    return c.b > 150 && c.r < 110 && c.g < 110;
}

TEST_F(LabelTest, EachRunIsDrawnInItsColourInOrder) {
    DrawCommand c =
        test::Label({{"Cash ", Color::FromRgb(0xFF0000)}, {"+24", Color::FromRgb(0x0000FF)}},
                    {10, 100, 280, 60}, 40);
    DrawOne(c);
    Ink red = InkOf(Reddish), blue = InkOf(Bluish);
    ASSERT_FALSE(red.Empty());
    ASSERT_FALSE(blue.Empty());
    // Comparing the two boxes of ink proves the order of the runs without knowing how wide the
    // font's letters are.
    EXPECT_LT(red.maxX, blue.minX);
    // Inside the label's box.
    EXPECT_GE(red.minX, 10);
    EXPECT_GE(red.minY, 100);
    EXPECT_LE(blue.maxY, 160);
}

TEST_F(LabelTest, AlignmentPlacesTheTextInItsBox) {
    struct Case {
        HAlign h;
        VAlign v;
    };
    // The box spans 20 to 280 both ways, so its centre is at 150 and the limits below are
    // distances from those edges.
    const engine::Rect box{20, 20, 260, 260};
    Ink left, right, centre, top, bottom;
    // The first entry names std::tuple so that the bare braces after it take the same type; the
    // pointer says which Ink receives the result.
    for (auto [h, v, out] : {std::tuple{HAlign::Left, VAlign::Middle, &left},
                             {HAlign::Right, VAlign::Middle, &right},
                             {HAlign::Center, VAlign::Middle, &centre},
                             {HAlign::Center, VAlign::Top, &top},
                             {HAlign::Center, VAlign::Bottom, &bottom}}) {
        DrawCommand c = test::Label({{"Hello", Color::Black()}}, box, 40);
        c.hAlign = h;
        c.vAlign = v;
        c.wrap = false;
        DrawOne(c);
        *out = InkOf();
        ASSERT_FALSE(out->Empty());
    }
    EXPECT_LT(left.minX, 30);
    EXPECT_GT(right.maxX, 268);
    int mid = (centre.minX + centre.maxX) / 2;
    EXPECT_NEAR(mid, 150, 4);
    // With y upwards, text at the top must reach within 20 pixels of the edge at 280, and text at
    // the bottom within 20 of the edge at 20.
    EXPECT_GT(top.maxY, 260);
    EXPECT_LT(bottom.minY, 40);
    int middleY = (centre.minY + centre.maxY) / 2;
    // Looser than the 4 allowed across: "Hello" has no letters reaching below the baseline, so its
    // ink need not be centred in the line's height.
    EXPECT_NEAR(middleY, 150, 8);
}

TEST_F(LabelTest, LongTextWrapsInsideItsWidth) {
    const engine::Rect box{50, 0, 200, 300};
    DrawCommand c = test::Label({{"one two three four five six seven", Color::Black()}}, box, 30);
    c.vAlign = VAlign::Top;
    DrawOne(c);
    Ink wrapped = InkOf();
    c.wrap = false;
    DrawOne(c);
    Ink single = InkOf();
    EXPECT_GE(wrapped.minX, 50);
    EXPECT_LE(wrapped.maxX, 250);
    // The same text on one line is the measure, so the check holds without fixed line heights.
    EXPECT_GT(wrapped.maxY - wrapped.minY, 2 * (single.maxY - single.minY));
    EXPECT_GT(single.maxX - single.minX, 200);  // unwrapped, it runs out of its box
}

TEST_F(LabelTest, OutlineAndShadowDrawAroundTheLetters) {
    // Letters in the background's colour leave no ink, so whatever the next two draws show comes
    // from the outline or the shadow alone.
    DrawCommand plain = test::Label({{"Go", Color::White()}}, {50, 100, 200, 100}, 60);
    plain.hAlign = HAlign::Center;
    DrawOne(plain);
    EXPECT_TRUE(InkOf().Empty());  // white on white

    DrawCommand outlined = plain;
    outlined.hasOutline = true;
    outlined.outlineColor = Color::Black();
    outlined.outlineWidth = 3;
    DrawOne(outlined);
    Ink ring = InkOf();
    ASSERT_FALSE(ring.Empty());

    DrawCommand shadowed = plain;
    shadowed.hasShadow = true;
    shadowed.shadowColor = Color::Black();
    shadowed.shadowOffset = {6, -6};  // right and down
    DrawOne(shadowed);
    Ink shadow = InkOf();
    ASSERT_FALSE(shadow.Empty());
    // The outline reaches 3 pixels around the letters; the shadow lies 6 right and 6 down.
    EXPECT_GT(shadow.maxX, ring.maxX);
    // Measured from the letters' own box, the ring spans -3 to +3 beyond it while the shadow is
    // the box moved by 6: its left edge is at +6 against -3, and its lower edge at -6 against -3.
    EXPECT_GT(shadow.minX, ring.minX);
    EXPECT_LT(shadow.minY, ring.minY);
}

TEST_F(LabelTest, UnchangedLabelIsRasterisedOnce) {
    auto& labels = target_.Renderer().Labels();
    DrawCommand c = test::Label({{"Score 10", Color::FromRgb(0x2E3440)}}, {0, 0, 300, 100}, 30);
    // The key names the label across frames. It stays the same while the text changes below, which
    // lets the new picture take the old one's place.
    c.cacheKey = 7;
    for (int i = 0; i < 5; ++i) DrawOne(c);
    EXPECT_EQ(labels.RasterCount(), 1);

    c.rect.x = 20;  // moving does not change the picture
    DrawOne(c);
    EXPECT_EQ(labels.RasterCount(), 1);

    c.runs[0].text = "Score 11";
    DrawOne(c);
    EXPECT_EQ(labels.RasterCount(), 2);
    EXPECT_EQ(labels.TextureCount(), 1u);  // the label's old picture was replaced

    // Same key and same text, but the letters have other shapes at another size, so the kept
    // picture cannot serve.
    c.fontSize = 40;
    DrawOne(c);
    EXPECT_EQ(labels.RasterCount(), 3);
}

TEST_F(LabelTest, FadingLabelIsNotRasterisedAgain) {
    auto& labels = target_.Renderer().Labels();
    DrawCommand c = test::Label({{"Fade", Color::Black()}, {"!", Color::FromRgb(0xFF0000)}},
                                {0, 0, 300, 300}, 80);
    c.hAlign = HAlign::Center;
    c.cacheKey = 3;
    DrawOne(c);
    int darkOpaque = target_.CountNear(Rgba::Rgb(0), 0, 0, kSize, kSize, 30);
    // Only the alpha changes, and equally in both runs, so the kept picture can be drawn fainter
    // instead of being made again.
    for (auto& run : c.runs) run.color.a = 0.5f;
    DrawOne(c);
    EXPECT_EQ(labels.RasterCount(), 1);
    EXPECT_EQ(target_.CountNear(Rgba::Rgb(0), 0, 0, kSize, kSize, 30), 0);
    // Black at half alpha over white gives about 128, or 0x80, in each channel. Half of the former
    // dark pixels is enough, which leaves room for rounding and edges.
    EXPECT_GT(target_.CountNear(Rgba::Rgb(0x808080), 0, 0, kSize, kSize, 30), darkOpaque / 2);
}

TEST_F(LabelTest, UnusedLabelsAreFreedAfterAFewFrames) {
    auto& labels = target_.Renderer().Labels();
    DrawOne(test::Label({{"Gone soon", Color::Black()}}, {0, 0, 300, 100}));
    EXPECT_EQ(labels.TextureCount(), 1u);
    // The loop runs kKeepFrames + 1 times, one empty frame more than the limit, because the test
    // starts counting at 0.
    for (int i = 0; i <= engine::sdl::LabelTextures::kKeepFrames; ++i) target_.Draw({});
    EXPECT_EQ(labels.TextureCount(), 0u);
}

TEST_F(LabelTest, EmptyTinyAndInvisibleLabelsDrawNothing) {
    // Four ways to have nothing to show: no runs, a run without text, a font size far below one
    // pixel, and a fully transparent colour.
    for (DrawCommand c :
         {test::Label({}, {0, 0, 300, 300}), test::Label({{"", Color::Black()}}, {0, 0, 300, 300}),
          test::Label({{"tiny", Color::Black()}}, {0, 0, 300, 300}, 0.2f),
          test::Label({{"clear", Color::Clear()}}, {0, 0, 300, 300})}) {
        DrawOne(c);
        EXPECT_TRUE(InkOf().Empty());
    }
}

TEST(LabelFontTest, MissingFontIsReportedOnceAndTheFrameGoesOn) {
    // Capturing starts before the target exists, so a message logged while opening the font would
    // be counted too.
    engine::LogCapture log;
    engine::sdl::FontFiles fonts;
    fonts.regular = "/nonexistent/Lato-Regular.ttf";
    test::SoftwareTarget target(100, 100, fonts);
    for (int i = 0; i < 3; ++i)
        target.Draw(test::ListOf({test::Label({{"text", Color::Black()}}, {0, 0, 100, 100}),
                                  test::Box({0, 0, 10, 10}, Color::FromRgb(0xFF0000))}));
    EXPECT_EQ(log.Count("Lato-Regular.ttf"), 1);
    EXPECT_TRUE(target.At(5, 5).Near(Rgba::Rgb(0xFF0000)));
    // Beyond the red box all stays white: the label is left out, not drawn in some other font.
    EXPECT_EQ(target.CountNot(kWhite, 10, 10, 100, 100), 0);
}

}  // namespace
