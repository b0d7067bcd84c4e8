#pragma once
// The rows of the outcome popup: one per changed value, each with its icon, the change
// in its sign's colour and the value that results (shown before any limit).
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace game {

struct ResultnReward;
struct SubjectStatsNQnAData;

enum class OutcomeIcon { iq, persona, skill, perstige, enrollTotal, incomeTotal, income, enroll };

struct OutcomeRow {
    // A change row has a change label; a rate row holds the whole text in its value.
    bool rate = false;
    OutcomeIcon icon = OutcomeIcon::iq;
    std::string change;
    std::string value;
};

// The top bar's colours: gains, losses and the labels.
struct OutcomeColors {
    engine::Color positive, negative, brown;
};

// The school's stored amounts the totals are counted from.
struct SchoolTotals {
    double cash = 0, enroll = 0, prestige = 0;
};

// "#RRGGBB" in upper case.
std::string ToHexString(engine::Color color);

// A regular outcome: IQ, reputation, skill, prestige, enrolment, cash, then the two rates.
std::vector<OutcomeRow> RegularOutcomeRows(const SubjectStatsNQnAData& teacher, const ResultnReward& outcome,
                                           const SchoolTotals& school, const OutcomeColors& colors);
// A final hire step: prestige (worded "Perstige"), enrolment and cash only.
std::vector<OutcomeRow> HireOutcomeRows(const ResultnReward& outcome, const SchoolTotals& school,
                                        const OutcomeColors& colors);

}  // namespace game
