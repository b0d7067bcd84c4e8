/*
 * Checks the rules by which a school grows from one category to the next, and the search for the
 * teacher who owns a story event. The growth rules are plain functions of a category and a grade
 * count. The search goes through a roster with an accessor for each entry's event data.
 */
#include <gtest/gtest.h>

#include "game/staff/model/SchoolGrowth.h"
#include "game/staff/model/StoryOwner.h"

using namespace game;

namespace {

TEST(SchoolGrowthTest, CategoryRangesAndWhenTheNextOneIsNeeded) {
    struct Case {
        const char* category;
        int count;
        bool newRequired;
    };
    // A new school is due once the count reaches the category's last grade: 6, 9 or 12. An unknown
    // category never asks for one, even at 99.
    const Case cases[] = {
        {"Elementary", 5, false}, {"Elementary", 6, true}, {"Junior", 8, false},
        {"Junior", 9, true},      {"Senior", 11, false},   {"Senior", 12, true},
        {"Kindergarten", 99, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsNewSchoolRequired(c.category, c.count), c.newRequired)
            << c.category << " at " << c.count;
    EXPECT_EQ(SchoolGradeStartRangeCount("Elementary"), 1);
    EXPECT_EQ(SchoolGradeStartRangeCount("Junior"), 7);
    EXPECT_EQ(SchoolGradeStartRangeCount("Senior"), 10);
    EXPECT_EQ(SchoolGradeStartRangeCount("Kindergarten"), 0);
    EXPECT_EQ(NewCategoryGradeCount("Elementary"), 0);
    // This is one less than the category's first grade: 7 - 1 = 6 for Junior.
    EXPECT_EQ(NewCategoryGradeCount("Junior"), 6);
    EXPECT_EQ(NewCategoryGradeCount("Senior"), 9);
}

TEST(SchoolGrowthTest, GradeNamesAndTheNextCategory) {
    EXPECT_EQ(GradeBinder(7, 9), "Grade 7 | Grade 8 | Grade 9");
    EXPECT_EQ(GradeBinder(1, 1), "Grade 1");
    // An end below the start still names the first grade instead of giving an empty text.
    EXPECT_EQ(GradeBinder(10, 4), "Grade 10");
    EXPECT_EQ(NextSchoolCategory({}), kElementaryName);
    EXPECT_EQ(NextSchoolCategory({"Elementary"}), kJuniorName);
    // The answer is the first category not yet present, in fixed order, so a list holding only
    // Junior leads back to Elementary.
    EXPECT_EQ(NextSchoolCategory({"Junior"}), kElementaryName);
    EXPECT_EQ(NextSchoolCategory({"Elementary", "Junior"}), kSeniorName);
    EXPECT_EQ(NextSchoolCategory({"Elementary", "Junior", "Senior"}), std::nullopt);
}

TEST(SchoolGrowthTest, ACategoryIsOpenFromItsFirstGrade) {
    EXPECT_TRUE(IsCategoryOpen(SchoolCatagory::ELEMENTARY_SCHOOL, 1));
    EXPECT_FALSE(IsCategoryOpen(SchoolCatagory::JUNIOR_HIGH, 6));
    EXPECT_TRUE(IsCategoryOpen(SchoolCatagory::JUNIOR_HIGH, 7));
    EXPECT_FALSE(IsCategoryOpen(SchoolCatagory::SENIOR_HIGH, 9));
    EXPECT_TRUE(IsCategoryOpen(SchoolCatagory::SENIOR_HIGH, 12));
    EXPECT_EQ(CategoryName(SchoolCatagory::JUNIOR_HIGH), "Junior");
}

TEST(StoryOwnerTest, FirstOwnerInRosterOrderThenEventOrder) {
    auto kind = [](std::vector<int> numbers) {
        auto k = std::make_shared<SubjectStatsNQnAData>();
        for (int n : numbers) {
            auto q = std::make_shared<QnA>();
            q->qnaSequenceNo = n;
            k->QnAList.push_back(q);
        }
        return k;
    };
    // Number 9 has two possible owners and 12 occurs twice within one, so both orders get tested.
    // The null entry must be skipped yet still counts as a position, which makes the owner of 12
    // index 2.
    std::vector<std::shared_ptr<SubjectStatsNQnAData>> roster = {kind({5, 9}), nullptr,
                                                                 kind({9, 12, 12})};
    auto stats = [](const std::shared_ptr<SubjectStatsNQnAData>& k) { return k.get(); };
    auto nine = FindStoryOwner(roster, stats, 9);
    ASSERT_TRUE(nine);
    EXPECT_EQ(nine->teacher, 0u);
    EXPECT_EQ(nine->event, roster[0]->QnAList[1].get());
    auto twelve = FindStoryOwner(roster, stats, 12);
    ASSERT_TRUE(twelve);
    EXPECT_EQ(twelve->teacher, 2u);
    EXPECT_EQ(twelve->event, roster[2]->QnAList[1].get());
    EXPECT_FALSE(FindStoryOwner(roster, stats, 7));
}

}  // namespace
