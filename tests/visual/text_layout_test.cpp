// Line breaking and alignment of colour runs, with a font where every byte is 10 wide.
#include <gtest/gtest.h>

#include "engine/backend/sdl/TextLayout.h"

namespace {

using engine::Color;
using engine::HAlign;
using engine::TextRun;
using engine::sdl::LayoutText;
using engine::sdl::TextBlock;

float TenPerByte(std::string_view text) {
    return 10.f * float(text.size());
}

const Color kA = Color::FromRgb(0xFF0000);
const Color kB = Color::FromRgb(0x0000FF);

// Each line's text, runs joined.
std::vector<std::string> Lines(const TextBlock& block) {
    std::vector<std::string> lines(std::size_t(block.lineCount));
    for (const auto& p : block.pieces) lines[std::size_t(p.line)] += p.text;
    return lines;
}

TEST(TextLayoutTest, BreaksAtSpacesWithinTheWidth) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three", 200, {"one two three"}},
        {"one two three", 70, {"one two", "three"}},
        {"one two three", 69, {"one", "two", "three"}},
        {"a\nb c", 200, {"a", "b c"}},
        {"end\n", 200, {"end", ""}},
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}},  // a word wider than the box breaks
        {"  lead", 200, {"  lead"}},
        {"x    y", 30, {"x", "y"}},  // the spaces at a break are dropped
    };
    for (const auto& c : cases) {
        TextBlock block = LayoutText({{c.text, kA}}, TenPerByte, true, c.width, HAlign::Left);
        EXPECT_EQ(Lines(block), c.lines) << c.text << " in " << c.width;
    }
}

TEST(TextLayoutTest, WithoutWrappingOnlyNewLinesBreak) {
    TextBlock block =
        LayoutText({{"one two three\nfour", kA}}, TenPerByte, false, 30, HAlign::Left);
    EXPECT_EQ(Lines(block), (std::vector<std::string>{"one two three", "four"}));
    EXPECT_FLOAT_EQ(block.width, 130);
}

TEST(TextLayoutTest, AColourChangeInsideAWordKeepsItTogether) {
    // "+$" and "24" are one word; it moves to the next line as a whole.
    TextBlock block = LayoutText({{"cash +$", kA}, {"24", kB}}, TenPerByte, true, 60, HAlign::Left);
    ASSERT_EQ(block.lineCount, 2);
    EXPECT_EQ(Lines(block), (std::vector<std::string>{"cash", "+$24"}));
    // One piece per run and line, advancing by the measured width.
    ASSERT_EQ(block.pieces.size(), 3u);
    EXPECT_EQ(block.pieces[1].text, "+$");
    EXPECT_EQ(block.pieces[2].run, 1u);
    EXPECT_FLOAT_EQ(block.pieces[2].x, 20);
    EXPECT_EQ(block.pieces[2].line, 1);
}

TEST(TextLayoutTest, LinesAreAlignedInTheBlock) {
    // Lines "ab" (20 wide) and "cdefgh" (60) in a block of 80.
    for (auto [align, firstX, secondX] : {std::tuple{HAlign::Left, 0.f, 0.f},
                                          {HAlign::Center, 30.f, 10.f},
                                          {HAlign::Right, 60.f, 20.f}}) {
        TextBlock block = LayoutText({{"ab cdefgh", kA}}, TenPerByte, true, 80, align);
        ASSERT_EQ(block.lineCount, 2);
        EXPECT_FLOAT_EQ(block.width, 80);
        EXPECT_FLOAT_EQ(block.pieces[0].x, firstX);
        EXPECT_FLOAT_EQ(block.pieces[1].x, secondX);
    }
}

TEST(TextLayoutTest, TrailingSpacesDoNotShiftAlignment) {
    TextBlock block = LayoutText({{"ab   ", kA}}, TenPerByte, false, 0, HAlign::Right);
    EXPECT_FLOAT_EQ(block.width, 20);
    EXPECT_FLOAT_EQ(block.pieces[0].x, 0);
}

TEST(TextLayoutTest, MultiByteLettersAreNotSplit) {
    // "é" is two bytes, so 20 wide here; a break never falls inside it.
    TextBlock block =
        LayoutText({{"\xC3\xA9\xC3\xA9\xC3\xA9", kA}}, TenPerByte, true, 45, HAlign::Left);
    EXPECT_EQ(Lines(block), (std::vector<std::string>{"\xC3\xA9\xC3\xA9", "\xC3\xA9"}));
}

TEST(TextLayoutTest, NoTextIsNoLines) {
    EXPECT_EQ(LayoutText({}, TenPerByte, true, 100, HAlign::Left).lineCount, 0);
    EXPECT_EQ(LayoutText({{"", kA}, {"", kB}}, TenPerByte, true, 100, HAlign::Left).lineCount, 0);
}

}  // namespace
