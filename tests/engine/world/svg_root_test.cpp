/*
 * Checks CropSvg, which rewrites the root tag of an SVG so that one part of the drawing fills a
 * given output size. Each crop is parsed back through RootOf, its attributes are compared, and the
 * body is searched for unchanged. The part is measured in pixels of the natural size, while the
 * viewBox that results is in the document's own user units.
 */
#include "engine/world/SvgRoot.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

using namespace engine;

namespace {

// The root tag of a cropped document, for reading its sizing back.
SvgRootTag RootOf(const std::string& text) {
    auto root = ParseSvgRootTag(text, FindSvgRoot(text));
    EXPECT_TRUE(root) << text;
    // EXPECT_TRUE does not stop the test, so an empty tag stands in for a failed parse and the
    // caller's checks fail without reading an empty optional.
    return root.value_or(SvgRootTag{});
}

struct CropCase {
    const char* name;
    const char* root;  // the start tag; a rect follows it in the document
    Vec2 natural;
    Rect part;
    const char* viewBox;  // what the crop's viewBox must say
};

std::ostream& operator<<(std::ostream& os, const CropCase& c) {
    return os << c.name;
}

class CropSvgTest : public ::testing::TestWithParam<CropCase> {};

TEST_P(CropSvgTest, ShowsThePartOverTheOutputAndKeepsTheRest) {
    const CropCase& c = GetParam();
    std::string text = std::string(c.root) + R"(<rect width="10" height="10"/></svg>)";
    // The output is 256 x 128 in each case, whatever the shape of the part.
    auto cropped = CropSvg(text, c.natural, c.part, {256, 128});
    ASSERT_TRUE(cropped) << c.name;
    SvgRootTag root = RootOf(*cropped);
    EXPECT_EQ(root.Find("width"), "256") << c.name;
    EXPECT_EQ(root.Find("height"), "128") << c.name;
    EXPECT_EQ(root.Find("viewBox"), c.viewBox) << c.name;
    // With "none" the part stretches to the output, so even the square 20 x 20 part fills it
    // without margins.
    EXPECT_EQ(root.Find("preserveAspectRatio"), "none") << c.name;
    EXPECT_EQ(root.Find("xmlns"), "http://www.w3.org/2000/svg") << c.name;
    // Counts the sizing attributes over the whole tag, because a lookup by name alone would not
    // reveal a leftover duplicate.
    int sizing = 0;
    for (const auto& a : root.attributes)
        sizing += a.name == "width" || a.name == "height" || a.name == "viewBox";
    EXPECT_EQ(sizing, 3) << c.name << ": the old sizing is gone";
    EXPECT_NE(cropped->find(R"(<rect width="10" height="10"/></svg>)"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Roots, CropSvgTest,
    ::testing::Values(
        CropCase{"viewBox matching the size",
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="200" viewBox="0 0 400 200">)",
                 {400, 200}, {100, 50, 200, 100}, "100 50 200 100"},
        CropCase{"viewBox in other units and offset",
                 R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-20 10 40 20" width="400" height="200">)",
                 {400, 200}, {100, 50, 200, 100}, "-10 15 20 10"},
        CropCase{"no viewBox: user units are pixels",
                 R"(<svg width='400' height='200' xmlns="http://www.w3.org/2000/svg">)",
                 {400, 200}, {0, 100, 400, 100}, "0 100 400 100"},
        CropCase{"a prolog and a comment first, aspect rule replaced",
                 "<?xml version=\"1.0\"?><!-- art -->\n<svg preserveAspectRatio=\"xMinYMin\" "
                 "xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\">",
                 {40, 40}, {30, 30, 20, 20}, "30 30 20 20"}),
    [](const auto& crop) {
        std::string n = crop.param.name;
        // GoogleTest names may not contain spaces or punctuation. The cast matters because isalnum
        // is undefined for negative char values.
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(CropSvgTest, UnreadableDocumentsAreRefused) {
    // In turn: no text, no svg root, a start tag that never closes, and an attribute value without
    // quotes.
    for (const char* text : {"", "<html></html>", "<svg width=\"10\"", "<svg width=10>"})
        EXPECT_FALSE(CropSvg(text, {10, 10}, {0, 0, 5, 5}, {5, 5})) << text;
    // A natural width of zero gives no scale from pixels to user units.
    EXPECT_FALSE(CropSvg("<svg width=\"10\" height=\"10\"/>", {0, 10}, {0, 0, 5, 5}, {5, 5}))
        << "no natural size";
}

}  // namespace
