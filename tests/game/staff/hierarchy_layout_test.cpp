/*
 * Checks the staff chart's layout rules and the small lookup and text rules beside them as plain
 * functions, with no app or scene running. The builder helpers make a four-level tree of
 * principal, category, grade and teachers, and the layout is then read back as positions keyed by
 * node name. That keying works because Chart derives each name below the root from its category's
 * name. The remaining tests feed hand-made tables, lists and records to the rules and compare
 * whole results, with inputs picked at the edges of ranges and at empty lists.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/staff/model/CategoryPlacement.h"
#include "game/staff/model/FigureTexts.h"
#include "game/staff/model/HierarchyLayout.h"
#include "game/staff/model/HireAndEnroll.h"
#include "game/staff/model/TeachersData.h"

using namespace game;
using engine::Vec2;

namespace {

std::shared_ptr<SchoolHierarchy> Node(std::string name, std::vector<std::shared_ptr<SchoolHierarchy>> children = {}) {
    auto n = std::make_shared<SchoolHierarchy>();
    n->Name = std::move(name);
    n->Children = std::move(children);
    return n;
}

std::shared_ptr<SchoolHierarchy> Teachers(const std::string& grade, int count) {
    std::vector<std::shared_ptr<SchoolHierarchy>> teachers;
    // The index becomes part of the name, so a grade "Junior grade" with two teachers holds
    // "Junior grade teacher 0" and "Junior grade teacher 1"; the tests look teachers up by exactly
    // this text.
    for (int i = 0; i < count; ++i) teachers.push_back(Node(grade + " teacher " + std::to_string(i)));
    return Node(grade, std::move(teachers));
}

// A chart of the given categories, each with its one grade node and `teachers` under it.
std::shared_ptr<SchoolHierarchy> Chart(const std::vector<std::pair<std::string, int>>& categories) {
    std::vector<std::shared_ptr<SchoolHierarchy>> nodes;
    // A count of 0 still makes the grade node, which is then itself the leaf of its category.
    for (const auto& [name, teachers] : categories) nodes.push_back(Node(name, {Teachers(name + " grade", teachers)}));
    return Node("Principal", std::move(nodes));
}

// The layout learns which nodes are categories only through this predicate. The Name test must
// come first, because the name can be absent and is dereferenced right after.
const IsCategoryNode kByName = [](const SchoolHierarchy& n) {
    static const std::set<std::string> names{"Elementary", "Junior", "Senior"};
    return n.Name && names.count(*n.Name) > 0;
};

std::map<std::string, Vec2> Positions(const SchoolHierarchy& root, Vec2 at = {0, 0}) {
    std::map<std::string, Vec2> out;
    // A later node with the same name would overwrite an earlier one here, so charts passed in
    // need unique names. The empty braces take the default spacing, which the tests below expect
    // to be 3 across and 4 down.
    for (const auto& p : LayOutHierarchy(root, at, {}, kByName)) out[*p.node->Name] = p.position;
    return out;
}

TEST(HierarchyLayoutTest, TeachersStandOneSpacingApartUnderTheirGrade) {
    const auto chart = Chart({{"Elementary", 3}});
    auto at = Positions(*chart, {10, 20});
    const Vec2 grade = at["Elementary grade"];
    EXPECT_EQ(at["Principal"], Vec2(10, 20));
    EXPECT_EQ(at["Elementary"], Vec2(10, 16));
    EXPECT_EQ(grade, Vec2(10, 12));
    const float expected[] = {-3, 0, 3};
    // Three teachers 3 apart and centred on the grade give offsets -3, 0 and 3; the row is one
    // level of 4 below the grade, at y = 8.
    for (int i = 0; i < 3; ++i) {
        const Vec2 t = at["Elementary grade teacher " + std::to_string(i)];
        EXPECT_FLOAT_EQ(t.x - grade.x, expected[i]) << i;
        EXPECT_FLOAT_EQ(t.y, grade.y - 4) << i;
    }
}

TEST(HierarchyLayoutTest, CategoriesStepDownAndEachTakesTheWidthOfItsLeaves) {
    // An empty category still takes one leaf.
    const auto chart = Chart({{"Elementary", 4}, {"Junior", 0}, {"Senior", 2}});
    // With the root at 0 the seven leaves run from x = -10.5 to 7.5. Elementary is centred over
    // its four at -6, Junior over its single leaf at 1.5 and Senior over its two at 6, so the
    // middle of the first and last category is 0 again.
    auto at = Positions(*chart);
    EXPECT_FLOAT_EQ(at["Elementary"].y, -4);
    EXPECT_FLOAT_EQ(at["Junior"].y, -8);
    // The drops are one, two and four levels of 4, so the third category is not simply one level
    // below the second.
    EXPECT_FLOAT_EQ(at["Senior"].y, -16);
    // Leaves of the whole chart: 4 + 1 + 2, three units apart, left to right.
    std::vector<float> leaves;
    for (int i = 0; i < 4; ++i) leaves.push_back(at["Elementary grade teacher " + std::to_string(i)].x);
    leaves.push_back(at["Junior grade"].x);
    for (int i = 0; i < 2; ++i) leaves.push_back(at["Senior grade teacher " + std::to_string(i)].x);
    for (std::size_t i = 1; i < leaves.size(); ++i) EXPECT_FLOAT_EQ(leaves[i] - leaves[i - 1], 3) << i;
    // Each parent stands over the middle of its first and last child; the root stays.
    EXPECT_EQ(at["Principal"], Vec2(0, 0));
    EXPECT_FLOAT_EQ(at["Principal"].x, (at["Elementary"].x + at["Senior"].x) / 2);
    EXPECT_FLOAT_EQ(at["Elementary"].x, at["Elementary grade"].x);
}

TEST(HierarchyLayoutTest, LayingOutAgainFromTheResultMovesNothing) {
    const auto chart = Chart({{"Elementary", 6}, {"Junior", 1}});
    const auto first = LayOutHierarchy(*chart, {2, 26.5f}, {}, kByName);
    // The first entry is the root's, so its position is the right origin for the second run. The
    // comparison is exact: even a rounding drift between runs would fail.
    const auto again = LayOutHierarchy(*chart, first.front().position, {}, kByName);
    ASSERT_EQ(first.size(), again.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].position, again[i].position);
}

TEST(HierarchyLayoutTest, SpacingComesFromTheValues) {
    const auto chart = Chart({{"Elementary", 2}});
    const auto at = LayOutHierarchy(*chart, {0, 0}, {5, 2}, kByName);
    // Results come parent before child: principal, category, grade, then the two teachers at
    // indices 3 and 4. The size is asserted first because those indices are read next.
    ASSERT_EQ(at.size(), 5u);
    EXPECT_FLOAT_EQ(at[3].position.x - at[4].position.x, -5);
    EXPECT_FLOAT_EQ(at[3].position.y, -6);  // three levels of 2
}

TEST(HierarchyLayoutTest, AWideLabelKeepsItsNeighboursClear) {
    // Elementary's grade label is six leaves wide though only two teachers stand under it.
    const auto chart = Chart({{"Elementary", 2}, {"Junior", 1}});
    const MinimumLeaves minimum = [](const SchoolHierarchy& n) { return n.Name == "Elementary grade" ? 6 : 1; };
    std::map<std::string, Vec2> at;
    for (const auto& p : LayOutHierarchy(*chart, {0, 0}, {}, kByName, minimum)) at[*p.node->Name] = p.position;
    // The distance is half of each block's width added up: six leaves give 9 and one leaf gives
    // 1.5, so 10.5. Counting only the two teachers would give 4.5 and let the label run into
    // Junior.
    EXPECT_FLOAT_EQ(at["Junior"].x - at["Elementary"].x, 3 * (6 + 1) / 2.f);
    // The teachers still stand centred under their grade, one spacing apart.
    EXPECT_FLOAT_EQ(at["Elementary grade teacher 0"].x - at["Elementary grade"].x, -1.5f);
    EXPECT_FLOAT_EQ(at["Elementary grade teacher 1"].x - at["Elementary grade"].x, 1.5f);
    EXPECT_EQ(LeavesForLabel(6 * 2.85f, 3), 7);  // 17.1 wide and a gap of 1
    // The gap is added before rounding up: 2.85 + 1 = 3.85 needs two leaves of 3, although the
    // label alone would fit in one. A zero width still takes one leaf.
    EXPECT_EQ(LeavesForLabel(2.85f, 3), 2);
    EXPECT_EQ(LeavesForLabel(0, 3), 1);
}

TEST(HierarchyLayoutTest, ElbowLinesDropRunAcrossAndDrop) {
    // With the last argument true the line turns 1.75 below the parent, not at the midpoint, which
    // would be 22.5. With false it turns halfway, at 8 between 10 and 6.
    const auto toCategory = ConnectionPoints({0, 26.5f}, {-9, 18.5f}, true);
    EXPECT_EQ(toCategory[1], Vec2(0, 24.75f));
    EXPECT_EQ(toCategory[2], Vec2(-9, 24.75f));
    EXPECT_EQ(toCategory[3], Vec2(-9, 18.5f));
    const auto toTeacher = ConnectionPoints({3, 10}, {0, 6}, false);
    EXPECT_EQ(toTeacher[0], Vec2(3, 10));
    EXPECT_EQ(toTeacher[1], Vec2(3, 8));
    EXPECT_EQ(toTeacher[2], Vec2(0, 8));
    EXPECT_EQ(toTeacher[3], Vec2(0, 6));
}

TEST(SectionHeadTableTest, RowsAreFoundByInclusiveRangeAndGapsAreNamed) {
    // Each row is the two ends of its range, then the enrolment rate, then the hire cost. The
    // value 50 lies in two rows on purpose, to show that table order decides.
    const std::vector<HireAndEnroll> table{{-100, -1, -2, -5}, {0, 50, 3, 4}, {50, 100, 9, 9}};
    EXPECT_EQ(FindHireAndEnroll(table, -100)->hireCost, -5);
    EXPECT_EQ(FindHireAndEnroll(table, 50)->enrollPerSec, 3);  // the first row wins
    EXPECT_EQ(FindHireAndEnroll(table, 100)->enrollPerSec, 9);
    // Past the last range the result is empty, so a caller has to test it before reading a row.
    EXPECT_FALSE(FindHireAndEnroll(table, 101));
    EXPECT_TRUE(UncoveredMeans(table).empty());
    const std::vector<HireAndEnroll> gap{{-100, 9, 1, 1}, {12, 100, 1, 1}};
    // Both range ends are covered, so between 9 and 12 only 10 and 11 are reported.
    EXPECT_EQ(UncoveredMeans(gap), (std::vector<int>{10, 11}));
}

TEST(CategoryPlacementTest, TheNamedCategoryOrTheNewest) {
    const std::vector<std::string> two{"Elementary", "Junior"};
    EXPECT_EQ(ChooseCategory("Elementary", two)->category, "Elementary");
    EXPECT_FALSE(ChooseCategory("Elementary", two)->substituted);
    const auto senior = ChooseCategory("Senior", two);
    // The last entry of the list stands in for a name that is not in it, and the flag tells the
    // caller so. With no name given the last entry is taken as well; an empty list yields no
    // choice.
    EXPECT_EQ(senior->category, "Junior");
    EXPECT_TRUE(senior->substituted);
    EXPECT_EQ(ChooseCategory(std::nullopt, two)->category, "Junior");
    EXPECT_FALSE(ChooseCategory("Elementary", {}));
}

TEST(FigureTextsTest, AmountsInTheShortFormAndTheNameLines) {
    EXPECT_EQ(EarningText(2.5f), "$2.5/s");
    EXPECT_EQ(EarningText(5), "$5/s");
    // The minus sign follows the currency sign, since the prefix is put before the already
    // formatted number.
    EXPECT_EQ(EarningText(-0.1f), "$-0.1/s");
    EXPECT_EQ(SalaryText(120), "$120/m");
    EXPECT_EQ(ShortNumberText(0.00001f), "1E-05");
    TeachersData t;
    t.Info = std::make_shared<CharacterDetails>();
    t.Info->name = "Ada Park";
    t.subjectStatdnQnAData = std::make_shared<SubjectStatsNQnAData>();
    t.subjectStatdnQnAData->jobTitle = "Math Teacher";
    EXPECT_EQ(FigureNameText(t, false), "Ada Park\nMath Teacher");
    // With the flag set the record's own name and job title are ignored, though both are filled
    // in.
    EXPECT_EQ(FigureNameText(t, true), "Principal");
}

}  // namespace
