/*
 * Checks that a memo which keeps the JSON text of a list between calls gives exactly what the
 * plain writer gives, however the list was changed in place since the last call. One tree and one
 * memo go through a long table of steps, with ToJson as the reference after each step. The steps
 * build on one another, so their order matters. A second part tests Mirror, which brings a deep
 * copy up to date and tells whether it was already equal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/serial/Fields.h"
#include "engine/serial/ListTextMemo.h"
#include "engine/serial/Mirror.h"

using namespace engine;

namespace {

// Both values are written as one digit, so switching between them changes an element's text but
// not its length. The steps about texts of the same length rely on this.
enum class Kind : std::int32_t { none = 0, big = 3 };

// Has a member of each plain sort used here, so that a step can change one of them at a time:
// float, double, whole number, flag, enum, text and optional text.
struct Leaf {
    float rate = 0;
    double big = 0;
    std::int64_t count = 0;
    bool on = false;
    Kind kind = Kind::none;
    std::string word;
    std::optional<std::string> label;
};

// Holds leaves in four ways: in a list of shared pointers, through one shared pointer, by value,
// and in a list of values. A change in a shared leaf leaves the pointer as it was, so comparing
// pointers would miss it.
struct Branch {
    std::string name;
    std::vector<std::shared_ptr<Leaf>> leaves;
    std::vector<std::string> words;
    std::vector<float> rates;
    std::shared_ptr<Leaf> one;
    Leaf held;
    std::vector<Leaf> plain;
};

}  // namespace

// The specialization has to stand in a namespace that encloses engine, which is why the unnamed
// namespace is closed before it and opened again after. A member left out of the list would not be
// known to code that goes by these fields.
template <>
struct engine::RecordFields<Leaf> {
    static constexpr auto List() {
        return std::tuple{Field("rate", &Leaf::rate),   Field("big", &Leaf::big),
                          Field("count", &Leaf::count), Field("on", &Leaf::on),
                          Field("kind", &Leaf::kind),   Field("word", &Leaf::word),
                          Field("label", &Leaf::label)};
    }
};

template <>
struct engine::RecordFields<Branch> {
    static constexpr auto List() {
        return std::tuple{Field("name", &Branch::name),   Field("leaves", &Branch::leaves),
                          Field("words", &Branch::words), Field("rates", &Branch::rates),
                          Field("one", &Branch::one),     Field("held", &Branch::held),
                          Field("plain", &Branch::plain)};
    }
};

namespace {

using Tree = std::vector<std::shared_ptr<Branch>>;

// The result depends on n alone, so two leaves made from the same number are separate objects with
// equal text. On and kind keep their defaults.
std::shared_ptr<Leaf> MakeLeaf(int n) {
    auto l = std::make_shared<Leaf>();
    l->rate = float(n) / 4;
    l->big = n * 1000.5;
    l->count = n;
    l->word = "leaf " + std::to_string(n);
    l->label = "label " + std::to_string(n);
    return l;
}

// For n = 1 the shared leaves are made from 10, 11 and 12, the single one from 101 and the plain
// one from 201; held stays at its defaults. The quotes in the name make the text need escapes.
std::shared_ptr<Branch> MakeBranch(int n) {
    auto b = std::make_shared<Branch>();
    b->name = "branch \"" + std::to_string(n) + "\"";
    for (int i = 0; i < 3; ++i) b->leaves.push_back(MakeLeaf(n * 10 + i));
    b->words = {"a", "b"};
    b->rates = {0.5f, 1.5f};
    b->one = MakeLeaf(n + 100);
    b->plain = {*MakeLeaf(n + 200)};
    return b;
}

struct Step {
    const char* what;
    std::function<void(Tree&)> change;
    // False where the text must stay the same although an object or the bits of a number changed.
    // The test checks this against the writer, so a step that no longer does what it says is
    // caught.
    bool changesText = true;
    // Saved a second time, unchanged, before the next step.
    bool savedAgain = true;
};

// Every step changes the tree in place, as the game changes its records; after each,
// the memo's text must be the writer's text of the tree as it is now.
const Step kSteps[] = {
    {"a text of an element", [](Tree& t) { t[1]->name = "renamed"; }},
    {"a real deep in a shared leaf", [](Tree& t) { t[0]->leaves[2]->rate = 9.75f; }},
    {"a double", [](Tree& t) { t[2]->leaves[0]->big = 0.1; }},
    {"a whole number", [](Tree& t) { t[2]->leaves[1]->count = -7; }},
    {"a flag", [](Tree& t) { t[0]->one->on = true; }},
    {"an enum", [](Tree& t) { t[1]->leaves[1]->kind = Kind::big; }},
    {"an optional text set", [](Tree& t) { t[0]->leaves[0]->label = "other"; }},
    {"an optional text cleared", [](Tree& t) { t[0]->leaves[0]->label.reset(); }},
    {"an optional text set to empty", [](Tree& t) { t[0]->leaves[0]->label = ""; }},
    {"a record held by value", [](Tree& t) { t[1]->held.word = "held"; }},
    {"a record in a plain list", [](Tree& t) { t[1]->plain[0].count = 55; }},
    {"a real set to zero", [](Tree& t) { t[2]->rates[0] = 0; }},
    {"zero to negative zero", [](Tree& t) { t[2]->rates[0] = -0.0f; }},
    {"negative zero double", [](Tree& t) { t[2]->one->big = -0.0; }},
    {"a real set to zero in a shared object", [](Tree& t) { t[2]->one->rate = 0; }},
    {"zero to NaN, written as zero too", [](Tree& t) { t[2]->one->rate = std::numeric_limits<float>::quiet_NaN(); },
     false},
    {"a NaN of other bits", [](Tree& t) { t[2]->one->rate = -std::numeric_limits<float>::quiet_NaN(); },
     false},
    {"a real back from NaN", [](Tree& t) { t[2]->one->rate = 2.5f; }},
    {"a text list grown", [](Tree& t) { t[0]->words.push_back("c"); }},
    {"a text list shrunk", [](Tree& t) { t[0]->words.erase(t[0]->words.begin()); }},
    {"a text emptied", [](Tree& t) { t[0]->words[0].clear(); }},
    {"shared leaves reordered", [](Tree& t) { std::swap(t[1]->leaves[0], t[1]->leaves[2]); }},
    {"a shared leaf added", [](Tree& t) { t[1]->leaves.push_back(MakeLeaf(77)); }},
    {"a shared leaf removed", [](Tree& t) { t[1]->leaves.erase(t[1]->leaves.begin()); }},
    {"a shared leaf made null", [](Tree& t) { t[1]->leaves[0] = nullptr; }},
    {"a null leaf filled", [](Tree& t) { t[1]->leaves[0] = MakeLeaf(5); }},
    {"a shared object replaced by an equal one",
     [](Tree& t) { t[0]->one = std::make_shared<Leaf>(*t[0]->one); }, false},
    {"the replacement changed", [](Tree& t) { t[0]->one->count = 1234; }},
    {"a shared object made null", [](Tree& t) { t[0]->one = nullptr; }},
    {"a null shared object filled", [](Tree& t) { t[0]->one = MakeLeaf(3); }},
    {"one leaf shared by two elements",
     [](Tree& t) { t[2]->leaves[0] = t[0]->leaves[0]; }},
    {"the shared leaf changed for both", [](Tree& t) { t[0]->leaves[0]->word = "both"; }},
    // A copy must be brought up to date in full even once a difference is found, or
    // a change back at the next save would look like no change.
    {"two leaves of one list at once",
     [](Tree& t) { t[0]->leaves[1]->count = 101; t[0]->leaves[2]->count = 102; }, true, false},
    {"the later of them changed back", [](Tree& t) { t[0]->leaves[2]->count = 2; }},
    {"two members of one record at once", [](Tree& t) { t[2]->name = "x"; t[2]->words = {"y"}; },
     true, false},
    {"the later of them changed back", [](Tree& t) { t[2]->words = {"a", "b"}; }},
    // Texts of the same length are put in place; a longer or shorter one makes the
    // rest be joined again.
    {"the first element, same length", [](Tree& t) { t[0]->one->kind = Kind::big; }},
    {"the last element, same length", [](Tree& t) { t[2]->one->kind = Kind::big; }},
    {"the first and last, same length", [](Tree& t) {
         // The two steps before set both kinds to big, so here 3 becomes 0 at both ends of the
         // list while the middle element stays unchanged.
         t[0]->one->kind = Kind::none;
         t[2]->one->kind = Kind::none;
     }},
    {"same length first, longer in the middle, same length last", [](Tree& t) {
         t[0]->one->kind = Kind::big;
         // Adds nine characters, so the last element starts nine places later. Its own text keeps
         // its length, yet it cannot be put at its old place.
         t[1]->name += " and more";
         t[2]->one->kind = Kind::big;
     }},
    {"shorter first, same length last", [](Tree& t) {
         // The first element shrinks, so what follows moves towards the start, including the last
         // element, whose text changes at equal length.
         t[0]->name = "";
         t[2]->one->kind = Kind::none;
     }},
    {"an element added", [](Tree& t) { t.push_back(MakeBranch(9)); }},
    {"an element removed from the middle", [](Tree& t) { t.erase(t.begin() + 1); }},
    {"elements reordered", [](Tree& t) { std::swap(t[0], t[2]); }},
    {"the last element removed", [](Tree& t) { t.pop_back(); }},
    {"an element made null", [](Tree& t) { t[1] = nullptr; }},
    {"a null element filled", [](Tree& t) { t[1] = MakeBranch(4); }},
    {"an element replaced by a deep-equal one", [](Tree& t) { t[0] = MakeBranch(9); }, false},
    {"nothing", [](Tree&) {}, false},
    {"every element removed", [](Tree& t) { t.clear(); }},
    {"one back", [](Tree& t) { t.push_back(MakeBranch(1)); }},
};

// Walks the table with a single memo, so what it kept from one step is what it starts from at the
// next. Replacing an element by MakeBranch(9) counts as no change, because by then the first
// element is an untouched MakeBranch(9), moved there by the reorder.
TEST(ListTextMemoTest, TextIsTheWritersAfterEveryChangeAtEveryDepth) {
    Tree tree = {MakeBranch(0), MakeBranch(1), MakeBranch(2)};
    ListTextMemo<Branch> memo;
    ASSERT_EQ(memo.Text(tree), ToJson(tree));
    for (const Step& step : kSteps) {
        const std::string before = ToJson(tree);
        step.change(tree);
        const std::string now = ToJson(tree);
        // Stops the test rather than going on, since later steps build on the state this one
        // leaves.
        ASSERT_EQ(now != before, step.changesText) << "the step itself: " << step.what;
        // The memo sees the tree only here, after the change, and must find the difference by
        // itself; nothing tells it what was touched.
        EXPECT_EQ(memo.Text(tree), now) << step.what;
        if (step.savedAgain) {
            EXPECT_EQ(memo.Text(tree), now) << "again, unchanged, after " << step.what;
        }
    }
}

TEST(ListTextMemoTest, EmptyAndNullOnlyListsAreWrittenAsTheWriterDoes) {
    ListTextMemo<Branch> memo;
    // The same memo serves all four lists, so it also has to go from two nulls back to an empty
    // list without keeping old text.
    for (const Tree& tree : {Tree{}, Tree{nullptr}, Tree{nullptr, nullptr}, Tree{}}) {
        EXPECT_EQ(memo.Text(tree), ToJson(tree));
    }
}

TEST(MirrorTest, CopySharesNothingAndTellsWhetherItWasAlreadyEqual) {
    auto value = MakeBranch(1);
    std::shared_ptr<Branch> copy;
    // The copy starts as null, so Mirror has to build it and reports that it was not equal.
    EXPECT_FALSE(Mirror(copy, value));
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), value.get());
    EXPECT_NE(copy->one.get(), value->one.get());
    for (std::size_t i = 0; i < value->leaves.size(); ++i)
        EXPECT_NE(copy->leaves[i].get(), value->leaves[i].get());
    EXPECT_EQ(ToJson(copy), ToJson(value));
    // True on the second call shows that the first one brought the whole copy up to date, not just
    // the part up to the first difference.
    EXPECT_TRUE(Mirror(copy, value));

    // A change made through the value's shared leaf is not seen by the copy.
    value->leaves[1]->word = "changed";
    // Has to be checked before the next Mirror call, which carries the change over.
    EXPECT_NE(copy->leaves[1]->word, "changed");
    EXPECT_FALSE(Mirror(copy, value));
    EXPECT_EQ(ToJson(copy), ToJson(value));

    // Equal-looking reals of different bits are a change; the same NaN bits are not.
    float zero = 0, negative = -0.0f;
    EXPECT_FALSE(Mirror(zero, negative));
    // Zero and negative zero compare equal with ==, so only the sign bit shows that the copy was
    // really written.
    EXPECT_TRUE(std::signbit(zero));
    float nan = std::numeric_limits<float>::quiet_NaN(), nanCopy = nan;
    // A NaN is unequal to itself under ==, so a plain comparison would report a change at every
    // call.
    EXPECT_TRUE(Mirror(nanCopy, nan));
}

}  // namespace
