/*
 * Pins down the JSON text that records are stored as, and what the reader accepts in return. The
 * exact output is compared with literal strings or with simple reference versions written here,
 * which matters most where the writer or reader has a fast path of its own. Reading is tested for
 * leniency about order, letter case, spacing and unknown members, and for refusing text that is
 * malformed, too long or too deeply nested. Numbers and texts are also read back, so that both
 * directions have to agree.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/serial/Fields.h"

using namespace engine;

namespace {

// Stored as its number, so big appears as 3 in the text and a name in its place is refused.
enum class Kind : std::int32_t { none = 0, big = 3 };

struct Inner {
    std::optional<std::string> label;
    // The default is not zero, so a test can tell a member that kept its default from one that was
    // zeroed.
    int count = 7;
};

struct Outer {
    Kind kind = Kind::none;
    float rate = 0;
    bool on = false;
    std::string title;
    std::vector<std::string> words;
    std::shared_ptr<Inner> inner;
    std::vector<std::shared_ptr<Inner>> items;
};

}  // namespace

template <>
struct engine::RecordFields<Inner> {
    static constexpr auto List() {
        return std::tuple{Field("label", &Inner::label), Field("count", &Inner::count)};
    }
};

// Members are written in the order of this list, which the tests with literal text depend on.
// Reading does not depend on the order.
template <>
struct engine::RecordFields<Outer> {
    static constexpr auto List() {
        return std::tuple{Field("kind", &Outer::kind),   Field("rate", &Outer::rate),
                          Field("on", &Outer::on),       Field("title", &Outer::title),
                          Field("words", &Outer::words), Field("inner", &Outer::inner),
                          Field("items", &Outer::items)};
    }
};

namespace {

// A whole real still gets a fraction, 5 becoming 5.0, while the enum and the count stay bare whole
// numbers. A null object and an unset optional text are both written as null instead of being left
// out.
TEST(StoredFormTest, WritesEveryMemberInOrderWithNoWhitespace) {
    Outer o;
    o.kind = Kind::big;
    o.rate = 5;
    o.title = "A \"quoted\" \\ line\n";
    o.words = {"x", "y"};
    o.items.push_back(std::make_shared<Inner>());
    EXPECT_EQ(ToJson(o),
              R"({"kind":3,"rate":5.0,"on":false,"title":"A \"quoted\" \\ line\n",)"
              R"("words":["x","y"],"inner":null,"items":[{"label":null,"count":7}]})");
}

TEST(StoredFormTest, FloatsAreTheShortestTextThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    // Large and small values come out in exponent form and get no added fraction: 3e+10 stays as
    // it is, while 5 becomes 5.0.
    for (auto c : {Case{5, "5.0"}, Case{0.1f, "0.1"}, Case{-2.5f, "-2.5"}, Case{0, "0.0"},
                   Case{1e-5f, "1e-05"}, Case{123456.7f, "123456.7"}, Case{3e10f, "3e+10"}}) {
        EXPECT_EQ(FloatText(c.value), c.text);
        std::string text = FloatText(c.value);
        JsonReader r(text);
        float back = r.ReadFloat();
        EXPECT_EQ(back, c.value);
    }
}

// The stored text of a real number as the general shortest-text search gives it.
template <class F>
std::string LibraryText(F value) {
    char buf[64];
    // to_chars writes no terminating zero, so the text is built from the end pointer it returns.
    std::string text(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
    // Only a bare whole number lacks both a point and an exponent. 5 gives "5" and becomes "5.0";
    // "1e-05" is left alone.
    if (text.find_first_of(".eE") == std::string::npos) text += ".0";
    return text;
}

TEST(StoredFormTest, RealsAreWrittenAsTheGeneralShortestTextGivesThem) {
    // Every whole eighth around the short path's bounds, and neighbours off its grid.
    for (int k = -8100; k <= 8100; ++k) {
        const float f = float(k) / 8;
        ASSERT_EQ(FloatText(f), LibraryText(f)) << k;
        ASSERT_EQ(DoubleText(double(k) / 8), LibraryText(double(k) / 8)) << k;
        // The next float above f, one step off the grid of eighths, whose shortest text usually
        // needs more digits.
        const float next = std::nextafter(f, 2000.0f);
        ASSERT_EQ(FloatText(next), LibraryText(next)) << k;
        // Thousandths from -8.1 to 8.1 are mostly not exact in binary, unlike the eighths.
        ASSERT_EQ(DoubleText(double(k) / 1000), LibraryText(double(k) / 1000)) << k;
    }
    // Adds both zeros, values on either side of 1000, a subnormal and one near the largest float.
    for (float f : {-0.0f, 0.0f, 999.875f, -999.875f, 1000.0f, 1e-5f, 3e10f, 1e-45f, 3.4e38f,
                    0.1f, 1.0f / 3})
        EXPECT_EQ(FloatText(f), LibraryText(f)) << f;
}

TEST(StoredFormTest, TextKeepsNonAsciiAndEscapesControlCharacters) {
    JsonWriter w;
    w.String("caf\xC3\xA9 \xE2\x80\x99 \x01");
    EXPECT_EQ(w.Text(), "\"caf\xC3\xA9 \xE2\x80\x99 \\u0001\"");
    JsonReader r(w.Text());
    EXPECT_EQ(r.ReadString(), "caf\xC3\xA9 \xE2\x80\x99 \x01");
    JsonReader escaped(R"("\u00e9\ud83d\ude00\/")");
    EXPECT_EQ(escaped.ReadString(), "\xC3\xA9\xF0\x9F\x98\x80/");
}

// The stored form of a text, one byte at a time: what the writer must give for any text.
std::string EscapedOneByOne(std::string_view text) {
    std::string out = "\"";
    // Unsigned, because where char is signed the bytes from 0x80 up would be negative and would
    // wrongly fall below 0x20.
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += char(c);
                }
        }
    }
    return out + "\"";
}

TEST(StoredFormTest, TextIsWrittenExactlyAsEscapedByteByByte) {
    std::string everyByte;
    for (int c = 0; c < 256; ++c) everyByte += char(c);
    std::string mixed;  // escapes at every offset of the eight-byte steps
    // The run of plain letters goes from 0 to 10 long and starts over, so the special bytes land
    // at different places within a step.
    for (int i = 0; i < 40; ++i) mixed += std::string(std::size_t(i % 11), 'a') + "\"\\\x1f\x7f\xC3\xA9";
    // Texts holding a zero byte are built with an explicit length, since a plain literal would end
    // at that byte.
    const std::string cases[] = {
        "",
        "plain words of a teacher's life event",
        "\"",
        "\\",
        std::string(1, '\0'),
        std::string("a\0b", 3),
        "\x01\x02\x1f\x7f",
        "\b\f\n\r\t",
        "12345678\"",           // a quote just after a whole eight-byte step
        "1234567\\",           // a backslash ending the first step
        "\"1234567812345678",
        "caf\xC3\xA9 \xE2\x80\x99 \xF0\x9F\x98\x80 \xFF\x80",
        std::string(5000, '"'),
        std::string(3000, 'x') + "\n",
        everyByte,
        mixed,
    };
    for (const std::string& text : cases) {
        JsonWriter w;
        w.String(text);
        EXPECT_EQ(w.Text(), EscapedOneByOne(text)) << text.substr(0, 20);
        JsonReader r(w.Text());
        // Also holds for the texts that are not valid UTF-8, such as the one with all 256 byte
        // values: the reader hands the bytes back unchanged.
        EXPECT_EQ(r.ReadString(), text);
    }
    // The same texts as members and elements, in the compact form and indented.
    for (int indent : {0, 2}) {
        JsonWriter w(indent);
        w.BeginObject();
        // The quote in the name must come out escaped, as it would in a text.
        w.Key("k\"ey");
        w.BeginArray();
        for (const std::string& text : cases) w.String(text);
        w.EndArray();
        w.PlainKey("n");
        // Written as a subtraction because 9223372036854775808 does not fit a signed 64-bit
        // number, so the smallest value has no literal of its own.
        w.Int(-9223372036854775807 - 1);
        w.EndObject();
        // Elements lie two levels deep, which makes four spaces at an indent of 2; the members
        // themselves get two. The compact form has no separator besides the comma.
        const std::string sep = indent ? "\n    " : "";
        std::string expected = std::string("{") + (indent ? "\n  " : "") + "\"k\\\"ey\":" +
                               (indent ? " " : "") + "[";
        for (std::size_t i = 0; i < std::size(cases); ++i)
            expected += (i ? "," : "") + sep + EscapedOneByOne(cases[i]);
        expected += std::string(indent ? "\n  " : "") + "]," + (indent ? "\n  " : "") + "\"n\":" +
                    (indent ? " " : "") + "-9223372036854775808" + (indent ? "\n" : "") + "}";
        EXPECT_EQ(w.Text(), expected) << "indent " << indent;
        // Comes after Text, which must have left the text in place for Take to hand over.
        EXPECT_EQ(w.Take(), expected);
    }
}

TEST(StoredFormTest, LongRunsOfEscapesReadBackExactly) {
    struct Case {
        std::string text, value;
    };
    std::string newlines, quotes;
    for (int i = 0; i < 5000; ++i) {
        newlines += "\\n";
        quotes += "\\\"";
    }
    for (const Case& c : {Case{newlines, std::string(5000, '\n')},
                          Case{quotes, std::string(5000, '"')},
                          Case{"a\\\"", "a\""},              // an escaped quote just before the end
                          Case{"a\\\\", "a\\"},            // an escaped backslash just before the end
                          Case{"\\\"x\\\"y\\u00e9\\\"", "\"x\"y\xC3\xA9\""}}) {
        // The space after the closing quote checks that ExpectEnd accepts trailing whitespace, and
        // that ReadString stopped right at the quote.
        const std::string stored = "\"" + c.text + "\" ";
        JsonReader r(stored);
        EXPECT_EQ(r.ReadString(), c.value) << c.text.substr(0, 20);
        r.ExpectEnd();
    }
    // Ends with an escaped quote, which must not be taken for the closing one; the reader has to
    // report an error after all 5000 escapes.
    const std::string unterminated = "\"" + quotes;
    JsonReader open(unterminated);
    EXPECT_THROW(open.ReadString(), JsonError);
}

TEST(StoredFormTest, FloatsReadAsTheLibraryReadsThem) {
    // The short decimal texts the writer makes are read on a path of their own; it must
    // give the very float the general parse gives.
    for (const char* text : {"0.1", "71.5", "2.375", "-0.625", "5.0", "-0.0", "9999999",
                             "0.0000001", "1234567.0", "3.4028235", "16777217", "0.3333333",
                             "12345678", "1e-05", "3e+10", "1.5E2", "00.5"}) {
        float expected = 0;
        std::string_view t(text);
        std::from_chars(t.data(), t.data() + t.size(), expected);
        JsonReader r(t);
        float got = r.ReadFloat();
        // Compared by bytes, since == would let 0.0 pass for -0.0.
        EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << text << " read as " << got;
    }
    // The step of 997 keeps the run short while the digits still vary.
    for (std::uint32_t m = 0; m < 2'000'000; m += 997)
        for (int places = 0; places <= 7; ++places) {
            std::string digits = std::to_string(m);
            // Pads with zeros so that a digit is left before the point. For m = 997 and 5 places,
            // three zeros give 000997, and the point then makes it 0.00997.
            if (int(digits.size()) <= places) digits.insert(0, std::size_t(places + 1) - digits.size(), '0');
            std::string text = places ? digits.insert(digits.size() - std::size_t(places), ".") : digits;
            float expected = 0;
            std::from_chars(text.data(), text.data() + text.size(), expected);
            JsonReader r(text);
            ASSERT_EQ(r.ReadFloat(), expected) << text;
        }
}

TEST(StoredFormTest, MembersReadInAnyOrderSpacingAndCase) {
    // The variants cover reversed order, extra spaces, a name in capitals, a member given twice,
    // and an unknown name that merely begins like a known one ("onward" beside "on").
    for (const char* text :
         {R"({"kind":3,"rate":1.5,"on":true,"title":"t","words":["w"]})",
          R"({"words":["w"],"title":"t","on":true,"rate":1.5,"kind":3})",
          R"({ "kind" : 3 , "rate":1.5,"onward":false,"on":true,"TITLE":"t","words":["w"] })",
          R"({"kind":3,"kind":3,"rate":1.5,"on":true,"title":"t","words":["w"],"items":[]})"}) {
        auto o = FromJson<Outer>(text);
        EXPECT_EQ(o.kind, Kind::big) << text;
        EXPECT_EQ(o.rate, 1.5f) << text;
        EXPECT_TRUE(o.on) << text;
        EXPECT_EQ(o.title, "t") << text;
        EXPECT_EQ(o.words, std::vector<std::string>{"w"}) << text;
    }
}

TEST(StoredFormTest, ListsFarLongerThanAnyRealOneAreRefused) {
    // Builds the text of a list with n equal elements; list(3, "1") gives [1,1,1].
    auto list = [](std::size_t n, const std::string& element) {
        std::string text = "[";
        for (std::size_t i = 0; i < n; ++i) text += (i ? "," : "") + element;
        return text + "]";
    };
    using Items = std::vector<std::shared_ptr<Inner>>;
    // 10,000 elements is the longest list accepted by default; one more is refused.
    EXPECT_EQ(FromJson<Items>(list(10'000, "{}")).size(), 10'000u);
    EXPECT_THROW(FromJson<Items>(list(10'001, "{}")), JsonError);
    // Skipped members count too: they cost no records, but a list is a list.
    EXPECT_THROW(FromJson<Inner>(R"({"unknown":)" + list(10'001, "0") + "}"), JsonError);
    // Many lists each within the bound: the text as a whole is bounded as well.
    std::vector<std::vector<int>> nested;
    // 19 lists hold 190,000 numbers and pass, while 21 hold 210,000 and fail, although no single
    // list is over its own bound.
    EXPECT_NO_THROW(FromJson(list(19, list(10'000, "1")), nested));
    EXPECT_THROW(FromJson(list(21, list(10'000, "1")), nested), JsonError);
    // A reader may be given other bounds.
    const std::string longList = list(20'000, "1");
    // A list of exactly the given length still passes, so the bounds are inclusive here as well.
    JsonReader wide(longList, JsonLimits{20'000, 20'000});
    std::vector<int> many;
    ReadValue(wide, many);
    EXPECT_EQ(many.size(), 20'000u);
}

// The unknown member holds a list with an object inside, and it must be skipped as a whole for the
// members after it to be read.
TEST(StoredFormTest, ReadingMatchesNamesWithoutCaseIgnoresUnknownsKeepsDefaults) {
    auto o = FromJson<Outer>(
        R"({"KIND":3,"extra":{"deep":[1,2,{"x":null}]},"Title":"t","INNER":{"Label":"L"}})");
    EXPECT_EQ(o.kind, Kind::big);
    EXPECT_EQ(o.title, "t");
    EXPECT_EQ(o.rate, 0);  // missing: default
    ASSERT_TRUE(o.inner);
    EXPECT_EQ(o.inner->label, "L");
    EXPECT_EQ(o.inner->count, 7);  // missing in the nested object: default
}

TEST(StoredFormTest, NullClearsObjectsListsAndOptionalTexts) {
    auto o = FromJson<Outer>(R"({"inner":null,"words":null,"items":[{"label":null}]})");
    EXPECT_FALSE(o.inner);
    EXPECT_TRUE(o.words.empty());
    ASSERT_EQ(o.items.size(), 1u);
    EXPECT_FALSE(o.items[0]->label.has_value());
}

// One object is put in three places, but the text has no notion of sharing, so each place is
// written out in full and the copy gets separate objects with equal contents.
TEST(StoredFormTest, RoundTripSharesNothing) {
    Outer o;
    auto shared = std::make_shared<Inner>(Inner{"same", 2});
    o.inner = shared;
    o.items = {shared, shared};
    Outer copy = DeepCopy(o);
    EXPECT_EQ(ToJson(copy), ToJson(o));
    EXPECT_NE(copy.items[0].get(), copy.items[1].get());
    EXPECT_NE(copy.inner.get(), shared.get());
}

TEST(StoredFormTest, TextThatDoesNotFitTheRecordIsAnError) {
    // Besides broken syntax, the list has values of the wrong type, a fraction for an enum, a
    // number too large for 32 bits, 1 in place of a flag, text after the end and a trailing comma.
    for (const char* bad : {"", "{", "[]", R"({"kind":"big"})", R"({"rate":"x"})",
                            R"({"kind":1.5})", R"({"kind":99999999999})", R"({"on":1})",
                            R"({"title":"open)", R"({"words":[1]})", R"({} trailing)",
                            R"({"a" 1})", R"({"kind":3,})"}) {
        Outer o;
        EXPECT_THROW(FromJson(bad, o), JsonError) << bad;
    }
    // Nesting far deeper than any record is refused before it can exhaust the stack,
    // both where a record is read and where an unknown member is skipped.
    for (const char* prefix : {R"({"words":)", R"({"unknown":)"}) {
        // The brackets are never closed, but the test is about depth: a reader that recursed once
        // for each of the million would run out of stack before it found the end.
        std::string deep = prefix + std::string(1'000'000, '[');
        Outer o;
        EXPECT_THROW(FromJson(deep, o), JsonError) << prefix;
    }
    // Whole numbers may come with a fraction of zero.
    EXPECT_EQ(FromJson<Inner>(R"({"count":4.0})").count, 4);
}

}  // namespace

namespace {

// An empty list stays [] on one line even when indented. Comparing the compact forms at the end
// shows that the added whitespace carries no meaning.
TEST(StoredFormTest, IndentedFormIsForPeopleAndReadsBackTheSame) {
    Outer o;
    o.words = {"a"};
    o.inner = std::make_shared<Inner>(Inner{"x", 1});
    std::string text = ToJson(o, 2);
    EXPECT_EQ(text,
              "{\n  \"kind\": 0,\n  \"rate\": 0.0,\n  \"on\": false,\n  \"title\": \"\",\n"
              "  \"words\": [\n    \"a\"\n  ],\n  \"inner\": {\n    \"label\": \"x\",\n"
              "    \"count\": 1\n  },\n  \"items\": []\n}");
    EXPECT_EQ(ToJson(FromJson<Outer>(text)), ToJson(o));
}

}  // namespace
