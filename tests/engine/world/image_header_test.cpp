/*
 * Checks that an image's size can be read from the start of a PNG or SVG without decoding the
 * picture. PNG input is built byte by byte and then damaged in chosen ways, while SVG input comes
 * from a table of root tags with their expected sizes. Failures are reported through the ok flag
 * of the result, and for SVGs also through an error text.
 */
#include "engine/world/ImageHeader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>


using namespace engine;

namespace {

// The signature and an IHDR chunk; the rest of the file is never read.
std::string PngBytes(std::uint32_t w, std::uint32_t h) {
    std::string b("\x89PNG\r\n\x1a\n", 8);
    // The explicit count is needed because the literal starts with zero bytes, where a plain C
    // string would end. The length 13 covers two 4-byte sizes and the 5 bytes added last.
    b += std::string("\0\0\0\x0d", 4) + "IHDR";
    // PNG stores numbers high byte first: 70000 is 0x00011170 and goes out as 00 01 11 70.
    for (std::uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) b += char((v >> shift) & 0xFF);
    b += std::string("\x08\x06\0\0\0", 5);
    return b;
}

struct SvgCase {
    // Free text with spaces, so it serves only for messages and printing and not as a gtest name.
    const char* name;
    const char* text;
    Vec2 size;
};

std::ostream& operator<<(std::ostream& os, const SvgCase& c) {
    return os << c.name;
}

class SvgHeaderTest : public ::testing::TestWithParam<SvgCase> {};

TEST_P(SvgHeaderTest, ReadsTheRootSize) {
    ImageHeader h = ReadSvgHeader(GetParam().text);
    // Stops here on failure, since the size means nothing without ok.
    ASSERT_TRUE(h.ok) << GetParam().name << ": " << h.error;
    EXPECT_NEAR(h.size.x, GetParam().size.x, 1e-3) << GetParam().name;
    EXPECT_NEAR(h.size.y, GetParam().size.y, 1e-3) << GetParam().name;
}

// A missing side follows the viewBox's proportions: width 200 with a 100 by 50 box gives height
// 200 * 50 / 100 = 100. Absolute units convert at 96 px to the inch, so 72pt, also one inch, is 96
// too.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgHeaderTest,
    ::testing::Values(
        SvgCase{"px",
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="240px" height="130px">)",
                {240, 130}},
        SvgCase{"unitless beats the viewBox",
                R"(<svg width="96" height="48" viewBox="0 0 10 5"></svg>)",
                {96, 48}},
        SvgCase{"viewBox only, commas", R"(<svg viewBox="0,0,120.5,70"/>)", {120.5f, 70}},
        SvgCase{
            "viewBox only, negative origin", "<svg\n  viewBox=\"-10 -10 300 200\">", {300, 200}},
        SvgCase{"width and the viewBox's proportions",
                R"(<svg width="200" viewBox="0 0 100 50">)",
                {200, 100}},
        SvgCase{"percent falls back to the viewBox",
                R"(<svg width="100%" height="100%" viewBox="0 0 64 32">)",
                {64, 32}},
        SvgCase{"absolute units", R"(<svg width="1in" height="72pt">)", {96, 96}},
        SvgCase{"single quotes, other attributes named alike",
                R"(<svg data-width='5' stroke-width='2' width='30' height = '20'>)",
                {30, 20}},
        SvgCase{"prolog, comment and doctype first",
                "<?xml version=\"1.0\"?>\n<!-- a <svg width=\"1\" height=\"1\"> in a comment "
                "-->\n<!DOCTYPE svg>\n<svg width=\"50\" height=\"60\">",
                {50, 60}}));

TEST(ImageHeaderTest, UnusableSvgsSayWhy) {
    for (const char* text : {
             "",
             "plain text",
             R"(<html><svg width="10" height="10"></svg></html>)",  // not the root
             R"(<svg width="10">)",                                 // no height, no viewBox
             R"(<svg width="2em" height="1em">)",                   // relative units only
             R"(<svg viewBox="0 0 0 10">)",                         // empty viewBox
             R"(<svg width="10" height="10)",                       // cut off
             R"(<svgfoo width="10" height="10">)",
         }) {
        ImageHeader h = ReadSvgHeader(text);
        EXPECT_FALSE(h.ok) << text;
        EXPECT_FALSE(h.error.empty()) << text;
    }
}

TEST(ImageHeaderTest, PngSizeFromTheIhdrChunk) {
    // Goes through the general entry point, so this also covers recognising a PNG by its
    // signature.
    ImageHeader h = ReadImageHeader(PngBytes(300, 150));
    ASSERT_TRUE(h.ok) << h.error;
    EXPECT_EQ(h.size, (Vec2{300, 150}));
    // Sizes above 16 bits read in full, high byte first.
    EXPECT_EQ(ReadPngHeader(PngBytes(70000, 1)).size, (Vec2{70000, 1}));
}

TEST(ImageHeaderTest, DamagedPngsAreRefused) {
    std::string good = PngBytes(4, 4);
    std::string wrongChunk = good;
    // The chunk type starts at byte 12, after the 8-byte signature and the 4-byte length.
    wrongChunk.replace(12, 4, "IDAT");
    for (const std::string& bytes :
         {good.substr(0, 20), wrongChunk, PngBytes(0, 10), std::string("\x89PNX", 4)}) {
        // Cutting at 20 bytes keeps the width (bytes 16 to 19) but loses the height. A zero width
        // is refused even though the header is complete.
        EXPECT_FALSE(ReadPngHeader(bytes).ok);
    }
    // Anything without the signature is read as an SVG, and fails as one.
    ImageHeader gif = ReadImageHeader("GIF89a\x10\0\x10\0");
    EXPECT_FALSE(gif.ok);
    EXPECT_NE(gif.error.find("svg"), std::string::npos) << gif.error;
}

}  // namespace
