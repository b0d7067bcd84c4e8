#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/serial/Fields.h"

using namespace engine;

namespace {

enum class Kind : std::int32_t { none = 0, big = 3 };

struct Inner {
    std::optional<std::string> label;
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
    for (auto c : {Case{5, "5.0"}, Case{0.1f, "0.1"}, Case{-2.5f, "-2.5"}, Case{0, "0.0"},
                   Case{1e-5f, "1e-05"}, Case{123456.7f, "123456.7"}, Case{3e10f, "3e+10"}}) {
        EXPECT_EQ(FloatText(c.value), c.text);
        std::string text = FloatText(c.value);
        JsonReader r(text);
        float back = r.ReadFloat();
        EXPECT_EQ(back, c.value);
    }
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
        std::string deep = prefix + std::string(1'000'000, '[');
        Outer o;
        EXPECT_THROW(FromJson(deep, o), JsonError) << prefix;
    }
    // Whole numbers may come with a fraction of zero.
    EXPECT_EQ(FromJson<Inner>(R"({"count":4.0})").count, 4);
}

}  // namespace

namespace {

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
