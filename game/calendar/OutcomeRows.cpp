/*
 * Turns the non-zero fields of an outcome into rows of tagged text. The two public functions
 * convert the colours to hex codes, then append the rows in a fixed order. The row builders add
 * the change to the stored value themselves, so the records passed in must still hold the amounts
 * from before the outcome. Nothing is written back to them.
 */
#include "game/calendar/OutcomeRows.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/ui/RichText.h"
#include "game/content/TeacherKind.h"
#include "game/persistence/DBRepo.h"
#include "game/shell/Utils.h"
#include "game/staff/model/FigureTexts.h"

namespace game {

namespace {

std::string Tag(const std::string& color) { return "<color=" + color + ">"; }
std::string Num(float v) { return ShortNumberText(v); }
std::string Num(double v) { return AmountText(v); }
std::string Num(int v) { return std::to_string(v); }
std::string Suffixed(double v) { return Utils::FormatNumberWithSuffix(v); }

struct Palette {
    std::string p, n, b;
    // Zero would take the loss colour; the callers drop zero changes before a row is built.
    const std::string& Sign(double change) const { return change > 0 ? p : n; }
};

Palette Codes(const OutcomeColors& c) {
    // Filled by position, so the order must stay that of Palette's fields.
    return {ToHexString(c.positive), ToHexString(c.negative), ToHexString(c.brown)};
}

// IQ, reputation and skill: the reward and the teacher's value with it.
// `plus` and `label` are the change text around the number ("<color=..> +5 IQ</color>").
OutcomeRow StatRow(OutcomeIcon icon, const Palette& c, int reward, float stat, const std::string& plus,
                   const std::string& label, const std::string& name) {
    const std::string& sign = c.Sign(reward);
    OutcomeRow row{false, icon, {}, {}};
    // A loss brings its own minus from std::to_string, so the plus text goes to gains only. With
    // reward 5 and stat 80 the change is +5 and the value 85; with -5 they are -5 and 75.
    row.change = Tag(sign) + (reward > 0 ? plus : "") + Num(reward) + label + "</color>";
    row.value = Tag(c.b) + name + " points : </color> " + Tag(sign) + Num(stat + float(reward));
    return row;
}

OutcomeRow PrestigeRow(const Palette& c, int impact, double prestige, const std::string& word) {
    const std::string& sign = c.Sign(impact);
    return {false, OutcomeIcon::perstige,
            Tag(sign) + (impact > 0 ? "+" : "") + Suffixed(impact) + " " + word + "</color>",
            Tag(c.b) + "Total " + word + " : </color> " + Tag(sign) + Num(prestige + impact)};
}

OutcomeRow EnrollRow(const Palette& c, int impact, double enroll) {
    const std::string& sign = c.Sign(impact);
    return {false, OutcomeIcon::enrollTotal,
            Tag(sign) + (impact > 0 ? "+" : "") + Suffixed(impact) + " Enrollment</color>",
            Tag(c.b) + "Total Enrollment : </color> " + Tag(sign) + Suffixed(enroll + impact)};
}

// The whole-number part of the cash plus a loss, without its sign. In 64 bits, so that
// a school above two billion still shows its own total.
double CashAfterLoss(double cash, int impact) {
    const double whole = std::trunc(cash);
    constexpr double kLimit = 9.0e18;
    // A double outside the 64-bit range must not be cast to std::int64_t, whose end is about
    // 9.22e18, so amounts from 9.0e18 up stay in floating point. Below that, cash of 1000.75 with
    // an impact of -200 gives 1000 - 200 = 800.
    if (std::fabs(whole) < kLimit) {
        const std::int64_t total = std::int64_t(whole) + impact;
        return double(total < 0 ? -total : total);
    }
    return std::fabs(whole + impact);
}

OutcomeRow CashRow(const Palette& c, int impact, double cash) {
    OutcomeRow row{false, OutcomeIcon::incomeTotal, {}, {}};
    if (impact > 0) {
        row.change = Tag(c.p) + "+$" + Suffixed(impact) + " Cash</color>";
        row.value = Tag(c.b) + "Total Cash : </color> " + Tag(c.p) + "$" + Suffixed(cash + impact);
    } else {
        // The minus is written by hand, so the amount must lose its own. Going to double first
        // lets even the lowest int be made positive without overflow.
        row.change = Tag(c.n) + "-$" + Suffixed(std::fabs(double(impact))) + " Cash</color>";
        row.value = Tag(c.b) + "Total Cash : </color> " + Tag(c.n) + " $" + Suffixed(CashAfterLoss(cash, impact));
    }
    return row;
}

OutcomeRow IncomeRateRow(const Palette& c, float rate, float change) {
    std::string from, to;
    if (change > 0) {
        from = Num(rate);
        to = Num(rate + change);
    } else {
        // The loss shows whole dollars of the old rate, both sides without sign.
        const int whole = int(rate);
        // A rate of 12.9 with a change of -2.5 reads from 12 to 9.5: the fraction is cut off the
        // old rate before the change is added.
        from = Num(whole < 0 ? -whole : whole);
        to = Num(std::fabs(float(whole) + change));
    }
    const std::string& sign = c.Sign(change);
    return {true, OutcomeIcon::income, {},
            Tag(sign) + " $" + from + "/s <color=black>>> </color> " + Tag(sign) + "$" + to + "/s"};
}

OutcomeRow EnrollRateRow(const Palette& c, float rate, float change) {
    const std::string& sign = c.Sign(change);
    return {true, OutcomeIcon::enroll, {},
            Tag(sign) + Num(rate) + "/s " + Tag(c.b) + ">> </color> " + Tag(sign) + Num(rate + change) + "/s"};
}

void SchoolRows(std::vector<OutcomeRow>& rows, const ResultnReward& o, const SchoolTotals& s, const Palette& c,
                const std::string& prestigeWord) {
    if (o.prestigeTotalImpact != 0) rows.push_back(PrestigeRow(c, o.prestigeTotalImpact, s.prestige, prestigeWord));
    if (o.enrollTotalImpact != 0) rows.push_back(EnrollRow(c, o.enrollTotalImpact, s.enroll));
    if (o.cashTotalImpact != 0) rows.push_back(CashRow(c, o.cashTotalImpact, s.cash));
}

}  // namespace

std::string ToHexString(engine::Color color) { return engine::ToHexRgb(color); }

std::vector<OutcomeRow> RegularOutcomeRows(const SubjectStatsNQnAData& t, const ResultnReward& o,
                                           const SchoolTotals& school, const OutcomeColors& colors) {
    const Palette c = Codes(colors);
    std::vector<OutcomeRow> rows;
    if (o.iQReward != 0) rows.push_back(StatRow(OutcomeIcon::iq, c, o.iQReward, t.iQ, " +", " IQ", "IQ"));
    if (o.personaReward != 0)
        rows.push_back(StatRow(OutcomeIcon::persona, c, o.personaReward, t.persona, " +", " Reputation ", "Reputation"));
    if (o.skillReward != 0) rows.push_back(StatRow(OutcomeIcon::skill, c, o.skillReward, t.skill, "+", " Skill", "Skill"));
    SchoolRows(rows, o, school, c, "Prestige");
    if (o.incomePerSec != 0) rows.push_back(IncomeRateRow(c, t.incomePerSec, o.incomePerSec));
    if (o.enrollPerSec != 0) rows.push_back(EnrollRateRow(c, t.enrollPerSec, o.enrollPerSec));
    return rows;
}

std::vector<OutcomeRow> HireOutcomeRows(const ResultnReward& o, const SchoolTotals& school,
                                        const OutcomeColors& colors) {
    std::vector<OutcomeRow> rows;
    // Personal rewards and the two rates are ignored here, even when the outcome sets them.
    SchoolRows(rows, o, school, Codes(colors), "Perstige");
    return rows;
}

}  // namespace game
