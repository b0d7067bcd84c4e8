/*
 * Checks the validator's low-level readers on small texts: the comparison of a JSON tree with a
 * record's field list, the place and reason given for a syntax error, and the scan of SVG markup
 * for cut or unbalanced tags. Two small record types stand for the game's own; their field lists
 * drive CheckShape, and Faults turns what it finds into one line per fault for comparison with a
 * table.
 */
#include <gtest/gtest.h>

#include "tools/validate/RawShape.h"
#include "tools/validate/SvgText.h"

using namespace tools;

namespace {

struct Inner {
    std::int32_t count = 0;
};

struct Sample {
    float rate = 0;
    std::int32_t count = 0;
    std::string text;
    std::vector<std::shared_ptr<Inner>> inner;
};

}  // namespace

// A specialisation must be declared in a namespace that encloses engine, so the unnamed namespace
// is closed here and opened again below. It must also come before CheckShape<Sample> is first
// used.
template <>
struct engine::RecordFields<Inner> {
    static constexpr auto List() { return std::tuple{Field("count", &Inner::count)}; }
};

template <>
struct engine::RecordFields<Sample> {
    // The order of this list is the order the strict rules demand: rate before count.
    static constexpr auto List() {
        return std::tuple{Field("rate", &Sample::rate), Field("count", &Sample::count), Field("text", &Sample::text),
                          Field("inner", &Sample::inner)};
    }
};

namespace {

// A fault of the outermost record itself has an empty path and is given by its message alone;
// others read "inner[0]: message".
std::vector<std::string> Faults(const std::string& json, ShapeRules rules = {}) {
    std::vector<ShapeFault> faults;
    CheckShape<Sample>(ParseRaw(json), "", rules, faults);
    std::vector<std::string> out;
    for (const auto& f : faults) out.push_back((f.path.empty() ? "" : f.path + ": ") + f.message);
    return out;
}

TEST(RawShapeTest, MembersTheReaderWouldFillOrSkipAreFaults) {
    // With both rules on, count before rate is a fault; the default rules accept the same text, as
    // two of the rows show.
    const ShapeRules strict{true, true};
    struct Case {
        const char* json;
        ShapeRules rules;
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {R"({"rate": 1.5, "count": 2, "text": "a", "inner": [{"count": 1}]})", strict, {}},
        {R"({"rate": 1.5, "text": "a", "inner": []})", {}, {"member \"count\" is missing"}},
        {R"({"rate": 1.5, "count": 2, "text": "a", "inner": [{}]})", {}, {"inner[0]: member \"count\" is missing"}},
        {R"({"rate": 1.5, "count": 2, "text": "a", "inner": [], "txet": "b"})", {},
         {"txet: unknown member \"txet\"; the game ignores it"}},
        {R"({"Rate": 1.5, "count": 2, "text": "a", "inner": []})", {}, {"Rate: member \"Rate\" is spelt \"rate\""}},
        {R"({"rate": 1.5, "count": 2, "text": null, "inner": null})", {},
         {"text: is null; an empty text is \"\"", "inner: is null; an empty list is []"}},
        {R"({"count": 2, "rate": 1.5, "text": "a", "inner": []})", strict,
         {"rate: member \"rate\" is out of order (after \"count\")"}},
        {R"({"count": 2, "rate": 1.5, "text": "a", "inner": []})", {}, {}},
        {R"({"rate": 2, "count": 2.0, "text": "a", "inner": []})", strict,
         {"rate: a float written as 2; write it with a decimal point (2.0)",
          "count: a whole number written as 2.0; write it without a decimal point"}},
        {R"({"rate": "fast", "count": true, "text": 3, "inner": {}})", {},
         {"rate: expected a number", "count: expected a whole number", "text: expected a text", "inner: expected a list"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Faults(c.json, c.rules), c.faults) << c.json;
}

TEST(RawJsonTest, PlacesAreLinesAndColumnsOfCharacters) {
    const std::string text = "{\n  \"a\": \"\xC3\xA9t\xC3\xA9\", \"b\": }";
    try {
        ParseRaw(text);
        // Without this a text that parses by mistake would throw nothing and the test would pass.
        FAIL() << "parsed";
    } catch (const engine::JsonError& e) {
        EXPECT_EQ(PlaceIn("f.json", text, e.Offset()) + ": " + ReasonOf(e), "f.json:2:20: a value is missing before the closing bracket");
    }
}

TEST(SvgTextTest, CutOrBrokenMarkupIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<?xml version="1.0"?><!-- art --><svg width="8" height="8"><g><rect width="8" height="8"/></g></svg>)", ""},
        {R"(<svg width="8"><g><rect width="8" height="8"/></g>)", "the file ends inside <svg>: it is cut off"},
        {R"(<svg width="8"><rect width="8" hei)", "line 1: a tag that is cut off"},
        {R"(<svg width="8"><rect width="8)", "line 1: the attribute width is never closed"},
        {"<svg>\n<g>\n</svg>", "line 3: <g> is closed by </svg>"},
        {"<svg></svg></g>", "line 1: </g> closes nothing"},
        {"<html></html>", "line 1: the root element is <html>, not <svg>"},
        {"not a picture", "line 1: text outside the <svg> element"},
        {"", "no <svg> element"},
        {R"(<svg width=8></svg>)", "line 1: the attribute width is not quoted"},
        {"<svg></svg><svg></svg>", "line 1: a second element after the <svg> element"},
    };
    for (const auto& [text, fault] : cases) EXPECT_EQ(SvgTextFault(text), fault) << text;
}

}  // namespace
