/*
 * Checks how inline colour tags split a text into coloured runs, how they are stripped, and how
 * single colour values convert from and to text. A table of cases feeds one parameterised test
 * that compares whole run lists, and separate tests cover the rest. A tag that can't be used is
 * expected back as plain text.
 */
#include <gtest/gtest.h>

#include "UiTestPrint.h"
#include "engine/core/Log.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

const Color kDefault = Color::FromRgb(0x2E3440);
const Color kRed = Color::FromRgb(0xFF0000);
const Color kGreen = Color::FromRgb(0x008000);

struct Case {
    // Becomes the suffix of the test name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* text;
    // Expected in text order, with used tags removed and neighbours of equal colour joined into
    // one run.
    std::vector<TextRun> runs;
};

class RichTextCases : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextCases, ParsesIntoRuns) {
    const Case& c = GetParam();
    EXPECT_EQ(ParseRichText(c.text, kDefault), c.runs) << c.text;
}

// A closing tag returns to the enclosing colour, so in Nested the c is red again and d gets the
// default. In AngleBracketsAfterTag the first closing bracket ends the tag and the next two are
// text.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextCases,
    ::testing::Values(
        Case{"Plain", "no tags here", {{"no tags here", kDefault}}}, Case{"Empty", "", {}},
        Case{
            "Named", "a <color=red>b</color> c", {{"a ", kDefault}, {"b", kRed}, {" c", kDefault}}},
        Case{"NameAnyCase", "<color=GREEN>x</COLOR>", {{"x", kGreen}}},
        Case{"HexUpper", "<color=#2EAA4A>+$200</color>", {{"+$200", Color::FromRgb(0x2EAA4A)}}},
        Case{"HexWithAlpha", "<color=#FF000080>x</color>", {{"x", Color(1, 0, 0, 128 / 255.f)}}},
        Case{"Quoted", "<color=\"blue\">x</color>", {{"x", Color::FromRgb(0x0000FF)}}},
        Case{"Nested",
             "<color=red>a<color=green>b</color>c</color>d",
             {{"a", kRed}, {"b", kGreen}, {"c", kRed}, {"d", kDefault}}},
        // The outcome rows leave their last tag open; it colours the rest.
        Case{"Unclosed",
             "<color=red>Total : </color> <color=green>120",
             {{"Total : ", kRed}, {" ", kDefault}, {"120", kGreen}}},
        Case{"AngleBracketsAfterTag",
             "<color=black>>> </color>x",
             {{">> ", Color::Black()}, {"x", kDefault}}},
        Case{"UnknownTagIsText", "<b>bold</b>", {{"<b>bold</b>", kDefault}}},
        Case{"UnknownColourIsText", "<color=nope>x</color>", {{"<color=nope>x</color>", kDefault}}},
        Case{"StrayCloseIsText", "a</color>b", {{"a</color>b", kDefault}}},
        Case{"LoneBracket", "a < b", {{"a < b", kDefault}}},
        Case{"BracketBeforeTag", "<<color=red>x", {{"<", kDefault}, {"x", kRed}}},
        Case{"SameColourMerges", "<color=red>a</color><color=#FF0000>b</color>", {{"ab", kRed}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(RichText, UnknownColourIsLogged) {
    LogCapture log;
    ParseRichText("<color=nope>x</color>", kDefault);
    EXPECT_TRUE(log.Contains("nope"));
}

TEST(RichText, StripKeepsLiteralText) {
    EXPECT_EQ(StripRichText("<color=red>Cash</color> <b>+5</b>"), "Cash <b>+5</b>");
}

TEST(RichText, ColourValues) {
    EXPECT_EQ(ParseColorValue("grey"), ParseColorValue("gray"));
    // The short form doubles each digit, so F00 reads as FF0000.
    EXPECT_EQ(ParseColorValue("#F00"), kRed);
    EXPECT_FALSE(ParseColorValue("#12345"));
    EXPECT_FALSE(ParseColorValue("#0123456789ABCDEF"));  // longer than any code
    EXPECT_FALSE(ParseColorValue("#GG0000"));
    EXPECT_FALSE(ParseColorValue(""));
    for (const char* name :
         {"white", "black", "yellow", "orange", "brown", "purple", "cyan", "magenta"})
        EXPECT_TRUE(ParseColorValue(name)) << name;
}

TEST(RichText, HexCodeIsUpperCaseAndRounded) {
    EXPECT_EQ(ToHexRgb(Color::FromRgb(0x2EAA4A)), "#2EAA4A");
    // Channels are clamped first, so 1.2 gives FF and -0.1 gives 00. 0.5 times 255 is 127.5, which
    // rounds to 128, hex 80. Alpha is left out.
    EXPECT_EQ(ToHexRgb(Color(1.2f, -0.1f, 0.5f, 0.3f)), "#FF0080");
}

}  // namespace
}  // namespace engine
