// The texts of the life-event and outcome popups: money colouring, the numbers read from
// a candidate's answer, name lines, and every row of an outcome.
#include <gtest/gtest.h>

#include <limits>

#include "game/calendar/LifeEventTexts.h"
#include "game/calendar/OutcomeRows.h"
#include "game/content/TeacherKind.h"
#include "game/interface/Style.h"
#include "game/staff/model/TeachersData.h"

using namespace game;

namespace {

// These must match the hex codes in the expected tags. In kColors the order is gain, loss, label,
// whereas ApplyColorToValues takes the loss colour first.
const engine::Color kRed = engine::Color::FromRgb(0xE04848);
const engine::Color kGreen = engine::Color::FromRgb(0x2EAA4A);
const OutcomeColors kColors{engine::Color::FromRgb(0x2EAA4A), engine::Color::FromRgb(0xE04848),
                            engine::Color::FromRgb(0x8A5A2B)};

// An amount is a dollar sign with digits right after it, plus a sign if one touches it. Without a
// touching minus it counts as a gain, so "- $5" colours only $5, in green, and "$ 5" stays plain.
// A dot belongs to the amount only when digits follow: $50.5 keeps it, while the full stop after
// $75 stays outside the tag.
TEST(LifeEventTextsTest, MoneyIsColouredBySignAndOnlyWhenWrittenTogether) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"Gain +$200 and lose -$50.5", "Gain <color=#2EAA4A>+$200</color> and lose <color=#E04848>-$50.5</color>"},
        {"A bare $75.", "A bare <color=#2EAA4A>$75</color>."},
        {"Apart: - $5 and $ 5", "Apart: - <color=#2EAA4A>$5</color> and $ 5"},
        {"No money here", "No money here"},
        {"$1$2", "<color=#2EAA4A>$1</color><color=#2EAA4A>$2</color>"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ApplyColorToValues(c.in, kRed, kGreen), c.out) << c.in;
}

TEST(LifeEventTextsTest, CandidateNumbersAreTheRunsOfDigitsInOrder) {
    EXPECT_EQ(ReadNumbers("IQ 80, Skill 65, Reputation 70, Salary 1200"), (std::vector<std::int32_t>{80, 65, 70, 1200}));
    // Signs and decimal points only separate runs: -5 gives 5, and 2.5 gives 2 and 5.
    EXPECT_EQ(ReadNumbers("minus -5 and 2.5"), (std::vector<std::int32_t>{5, 2, 5}));
    EXPECT_TRUE(ReadNumbers("none").empty());
    // A run too large for 32 bits becomes the largest value, 2147483647, and reading goes on with
    // the next number.
    EXPECT_EQ(ReadNumbers("99999999999 1"),
              (std::vector<std::int32_t>{std::numeric_limits<std::int32_t>::max(), 1}));
}

TEST(LifeEventTextsTest, NameLineIsNameAndJobOrPrincipal) {
    TeachersData t;
    t.Info = std::make_shared<CharacterDetails>();
    t.Info->name = "Ada Lane";
    t.subjectStatdnQnAData = std::make_shared<SubjectStatsNQnAData>();
    t.subjectStatdnQnAData->teacher = Teacher::MathTeacher;
    t.subjectStatdnQnAData->jobTitle = "Math Teacher";
    EXPECT_EQ(NameLine(t), "Ada Lane - Math Teacher");
    EXPECT_EQ(PersonName(t), "Ada Lane");
    // Only the role changes here while the job title stays, so it is the role that reduces the
    // line to "Principal". PersonName ignores the role and still gives the name.
    t.subjectStatdnQnAData->teacher = Teacher::principal;
    EXPECT_EQ(NameLine(t), "Principal");
    EXPECT_EQ(PersonName(t), "Ada Lane");
}

// The expected form of one OutcomeRow. Rate rows have an empty change and put the old and new rate
// together in value.
struct RowTexts {
    bool rate;
    OutcomeIcon icon;
    std::string change, value;
};

void ExpectRows(const std::vector<OutcomeRow>& rows, const std::vector<RowTexts>& want) {
    // Stops this helper before an index could run past the shorter list; the calling test itself
    // carries on.
    ASSERT_EQ(rows.size(), want.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].rate, want[i].rate) << i;
        EXPECT_EQ(rows[i].icon, want[i].icon) << i;
        EXPECT_EQ(rows[i].change, want[i].change) << i;
        EXPECT_EQ(rows[i].value, want[i].value) << i;
    }
}

TEST(OutcomeRowsTest, EveryRowOfAGainInOrder) {
    SubjectStatsNQnAData t;
    t.iQ = 95;
    t.persona = 40;
    t.skill = 72.5f;
    t.incomePerSec = 2.5f;
    t.enrollPerSec = 1;
    ResultnReward r;
    r.iQReward = 10;
    r.personaReward = 3;
    r.skillReward = 4;
    r.prestigeTotalImpact = 5;
    r.enrollTotalImpact = 1500;
    r.cashTotalImpact = 200;
    r.incomePerSec = 0.5f;
    r.enrollPerSec = 0.25f;
    // The order is cash, enrollment, prestige. With the outcome above the totals become 500 + 200
    // = 700, 200 + 1500 = 1700, shown as 1.7K, and 98 + 5 = 103.
    const SchoolTotals school{500, 200, 98};
    // Values are sums without a limit, so IQ reads 105 here, and skill keeps its fraction: 72.5 +
    // 4 = 76.5. The two rate rows come last and show old then new: 2.5 to 3 dollars and 1 to 1.25
    // students. Spaces and unclosed colour tags are part of the comparison.
    ExpectRows(RegularOutcomeRows(t, r, school, kColors),
               {
                   {false, OutcomeIcon::iq, "<color=#2EAA4A> +10 IQ</color>",
                    "<color=#8A5A2B>IQ points : </color> <color=#2EAA4A>105"},
                   {false, OutcomeIcon::persona, "<color=#2EAA4A> +3 Reputation </color>",
                    "<color=#8A5A2B>Reputation points : </color> <color=#2EAA4A>43"},
                   {false, OutcomeIcon::skill, "<color=#2EAA4A>+4 Skill</color>",
                    "<color=#8A5A2B>Skill points : </color> <color=#2EAA4A>76.5"},
                   {false, OutcomeIcon::perstige, "<color=#2EAA4A>+5 Prestige</color>",
                    "<color=#8A5A2B>Total Prestige : </color> <color=#2EAA4A>103"},
                   {false, OutcomeIcon::enrollTotal, "<color=#2EAA4A>+1.5K Enrollment</color>",
                    "<color=#8A5A2B>Total Enrollment : </color> <color=#2EAA4A>1.7K"},
                   {false, OutcomeIcon::incomeTotal, "<color=#2EAA4A>+$200 Cash</color>",
                    "<color=#8A5A2B>Total Cash : </color> <color=#2EAA4A>$700"},
                   {true, OutcomeIcon::income, "",
                    "<color=#2EAA4A> $2.5/s <color=black>>> </color> <color=#2EAA4A>$3/s"},
                   {true, OutcomeIcon::enroll, "",
                    "<color=#2EAA4A>1/s <color=#8A5A2B>>> </color> <color=#2EAA4A>1.25/s"},
               });
}

TEST(OutcomeRowsTest, LossesShowTheirOwnSignsAndTheCashTotalWithout) {
    SubjectStatsNQnAData t;
    t.iQ = 50;
    t.persona = 50;
    t.skill = 50;
    t.incomePerSec = 2.5f;
    t.enrollPerSec = 1;
    ResultnReward r;
    r.iQReward = -5;
    r.personaReward = -2;
    r.skillReward = -1;
    r.prestigeTotalImpact = -10;
    r.enrollTotalImpact = -30;
    r.cashTotalImpact = -800;
    r.incomePerSec = -0.5f;
    r.enrollPerSec = -2;
    // Prestige and enrollment totals keep their own sign: -98 - 10 gives -108 and 100 - 30 gives
    // 70. Cash, 500 - 800 = -300, shows as $300, with the red colour marking the loss. The income
    // row takes 2 from the old rate of 2.5 and reaches 1.5 after the loss of 0.5, while the
    // enrollment rate, 1 - 2, shows its minus.
    ExpectRows(RegularOutcomeRows(t, r, {500, 100, -98}, kColors),
               {
                   {false, OutcomeIcon::iq, "<color=#E04848>-5 IQ</color>",
                    "<color=#8A5A2B>IQ points : </color> <color=#E04848>45"},
                   {false, OutcomeIcon::persona, "<color=#E04848>-2 Reputation </color>",
                    "<color=#8A5A2B>Reputation points : </color> <color=#E04848>48"},
                   {false, OutcomeIcon::skill, "<color=#E04848>-1 Skill</color>",
                    "<color=#8A5A2B>Skill points : </color> <color=#E04848>49"},
                   {false, OutcomeIcon::perstige, "<color=#E04848>-10 Prestige</color>",
                    "<color=#8A5A2B>Total Prestige : </color> <color=#E04848>-108"},
                   {false, OutcomeIcon::enrollTotal, "<color=#E04848>-30 Enrollment</color>",
                    "<color=#8A5A2B>Total Enrollment : </color> <color=#E04848>70"},
                   {false, OutcomeIcon::incomeTotal, "<color=#E04848>-$800 Cash</color>",
                    "<color=#8A5A2B>Total Cash : </color> <color=#E04848> $300"},
                   // Whole dollars of the old rate, both sides without their sign.
                   {true, OutcomeIcon::income, "",
                    "<color=#E04848> $2/s <color=black>>> </color> <color=#E04848>$1.5/s"},
                   {true, OutcomeIcon::enroll, "",
                    "<color=#E04848>1/s <color=#8A5A2B>>> </color> <color=#E04848>-1/s"},
               });
}

TEST(OutcomeRowsTest, ANegativeCashTotalCountsInSixtyFourBits) {
    ResultnReward r;
    // The change is negative while the totals below stay positive: the red colour follows the
    // change, not the total.
    r.cashTotalImpact = -1000;
    SubjectStatsNQnAData t;
    // 3 billion is past the 32-bit range; the total is 2,999,999,000.
    const auto rows = RegularOutcomeRows(t, r, {3.0e9 + 0.75, 0, 0}, kColors);
    // All other rewards are zero and make no row, so the cash row is the only one and sits at
    // index 0.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value, "<color=#8A5A2B>Total Cash : </color> <color=#E04848> $3B");
    // 2,500,000,000 - 1000 is also past the 32-bit limit of 2,147,483,647; shortened to billions
    // it reads 2.5B.
    const auto small = RegularOutcomeRows(t, r, {2.5e9, 0, 0}, kColors);
    EXPECT_EQ(small[0].value, "<color=#8A5A2B>Total Cash : </color> <color=#E04848> $2.5B");
}

TEST(OutcomeRowsTest, NothingChangedMakesNoRowAndAHireStepOnlyTheSchoolsRows) {
    SubjectStatsNQnAData t;
    EXPECT_TRUE(RegularOutcomeRows(t, ResultnReward{}, {}, kColors).empty());
    ResultnReward r;
    // The IQ and income changes are set on purpose: a hire step must leave them out and list only
    // prestige and cash.
    r.iQReward = 5;
    r.incomePerSec = 1;
    r.prestigeTotalImpact = 4;
    r.cashTotalImpact = 100;
    // The totals are 10 + 4 = 14 and 50 + 100 = 150. The prestige label is spelled differently
    // from the one in the regular rows, so the two sets of expected strings cannot be shared.
    ExpectRows(HireOutcomeRows(r, {50, 0, 10}, kColors),
               {
                   {false, OutcomeIcon::perstige, "<color=#2EAA4A>+4 Perstige</color>",
                    "<color=#8A5A2B>Total Perstige : </color> <color=#2EAA4A>14"},
                   {false, OutcomeIcon::incomeTotal, "<color=#2EAA4A>+$100 Cash</color>",
                    "<color=#8A5A2B>Total Cash : </color> <color=#2EAA4A>$150"},
               });
}

}  // namespace
