#pragma once
// The texts of the building-event popups: coloured amounts in the answers and the rows of
// an outcome, one per changed value, each with its change and the value that results
// (shown before any limit; the OK button applies the limits).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
// The colours and their hexadecimal codes, shared with the school's outcomes.
#include "game/calendar/OutcomeRows.h"

namespace game {

struct ResultnReward;
struct SubjectStatsNQnAData;
struct TeachersData;

namespace map_qna {

// Every "$50", "+$5" or "-$20.5" wrapped in colour tags: red when it begins with "-",
// else green.
std::string ApplyColorToValues(std::string_view text);

// The person's name; "Principal" for a record of the principal's kind.
std::string PrincipalName(const TeachersData& teacher);
// "Name - Job title"; "Principal" for a record of the principal's kind.
std::string NameAndJobTitle(const TeachersData& teacher);

enum class OutcomeRowIcon { iq, persona, skill, perstige, enrollTotal, incomeTotal, income, enroll };

struct OutcomeRowText {
    bool rate = false;  // a rate row holds its whole text in `value`
    OutcomeRowIcon icon = OutcomeRowIcon::iq;
    std::string change;
    std::string value;
};

// The school's stored amounts the totals count from.
struct SchoolAmounts {
    double cash = 0, enroll = 0, prestige = 0;
};

// IQ, reputation, skill, prestige, enrolment, cash, then the two rates; a row only for an
// amount that is not 0.
std::vector<OutcomeRowText> OutcomeRows(const SubjectStatsNQnAData& teacher, const ResultnReward& outcome,
                                        const SchoolAmounts& school, const OutcomeColors& colors);

}  // namespace map_qna
}  // namespace game
