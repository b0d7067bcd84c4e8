#include "game/campus/MapQnATexts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <regex>

#include "game/content/TeacherKind.h"
#include "game/shell/Utils.h"
#include "game/staff/model/FigureTexts.h"
#include "game/staff/model/TeachersData.h"

namespace game::map_qna {

namespace {

// A double in its shortest text that reads back as the value.
std::string DoubleText(double value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(value);
}

std::string Suffixed(double value) { return Utils::FormatNumberWithSuffix(value); }

bool IsPrincipal(const TeachersData& t) {
    return !t.subjectStatdnQnAData || t.subjectStatdnQnAData->teacher == Teacher::principal;
}

std::string Name(const TeachersData& t) { return t.Info && t.Info->name ? *t.Info->name : std::string(); }

// The whole-number part as a 32-bit integer, held at its ends.
std::int64_t Whole32(double value) {
    const double t = std::trunc(value);
    return std::int64_t(std::clamp(t, double(INT32_MIN), double(INT32_MAX)));
}

}  // namespace

std::string ApplyColorToValues(std::string_view text) {
    static const std::regex amount(R"([+-]?\$\d+(\.\d+)?)");
    std::string out;
    const std::string input(text);
    auto last = input.cbegin();
    for (auto it = std::sregex_iterator(input.begin(), input.end(), amount); it != std::sregex_iterator(); ++it) {
        const auto& m = *it;
        out.append(last, m[0].first);
        const std::string match = m.str();
        out += (match[0] == '-' ? "<color=red>" : "<color=green>") + match + "</color>";
        last = m[0].second;
    }
    out.append(last, input.cend());
    return out;
}

std::string PrincipalName(const TeachersData& teacher) {
    return IsPrincipal(teacher) ? "Principal" : Name(teacher);
}

std::string NameAndJobTitle(const TeachersData& teacher) {
    return IsPrincipal(teacher) ? "Principal" : Name(teacher) + " - " + teacher.subjectStatdnQnAData->jobTitle;
}

std::vector<OutcomeRowText> OutcomeRows(const SubjectStatsNQnAData& t, const ResultnReward& r,
                                        const SchoolAmounts& school, const OutcomeColors& colors) {
    const std::string P = ToHexString(colors.positive), N = ToHexString(colors.negative),
                      B = ToHexString(colors.brown);
    auto sign = [&](double v) { return v > 0 ? P : N; };
    std::vector<OutcomeRowText> rows;
    // `lead` goes before a positive reward; the blanks differ between the three on
    // purpose: these are the popup's wordings.
    auto stat = [&](int reward, float value, OutcomeRowIcon icon, const char* lead, const char* word,
                    const char* label) {
        if (reward == 0) return;
        const std::string s = sign(reward);
        rows.push_back({false, icon,
                        "<color=" + s + ">" + (reward > 0 ? lead : "") + std::to_string(reward) + word + "</color>",
                        "<color=" + B + ">" + label + " : </color> <color=" + s + ">" +
                            ShortNumberText(value + float(reward))});
    };
    stat(r.iQReward, t.iQ, OutcomeRowIcon::iq, " +", " IQ", "IQ points");
    stat(r.personaReward, t.persona, OutcomeRowIcon::persona, " +", " Reputation ", "Reputation points");
    stat(r.skillReward, t.skill, OutcomeRowIcon::skill, "+", " Skill", "Skill points");

    if (r.prestigeTotalImpact != 0) {
        const int v = r.prestigeTotalImpact;
        rows.push_back({false, OutcomeRowIcon::perstige,
                        "<color=" + sign(v) + (v > 0 ? ">+" : ">") + Suffixed(v) + " Prestige</color>",
                        "<color=" + B + ">Total Prestige : </color> <color=" + sign(v) + ">" +
                            DoubleText(school.prestige + v)});
    }
    if (r.enrollTotalImpact != 0) {
        const int v = r.enrollTotalImpact;
        rows.push_back({false, OutcomeRowIcon::enrollTotal,
                        "<color=" + sign(v) + (v > 0 ? ">+" : ">") + Suffixed(v) + " Enrollment</color>",
                        "<color=" + B + ">Total Enrollment : </color> <color=" + sign(v) + ">" +
                            Suffixed(school.enroll + v)});
    }
    if (r.cashTotalImpact != 0) {
        const int v = r.cashTotalImpact;
        if (v > 0)
            rows.push_back({false, OutcomeRowIcon::incomeTotal, "<color=" + P + ">+$" + Suffixed(v) + " Cash</color>",
                            "<color=" + B + ">Total Cash : </color> <color=" + P + ">$" + Suffixed(school.cash + v)});
        else
            // The total counts from the cash's whole part and shows no sign: the colour tells.
            rows.push_back({false, OutcomeRowIcon::incomeTotal,
                            "<color=" + N + ">-$" + Suffixed(std::abs(double(v))) + " Cash</color>",
                            "<color=" + B + ">Total Cash : </color> <color=" + N + "> $" +
                                Suffixed(double(std::llabs(Whole32(school.cash) + v)))});
    }
    if (r.incomePerSec != 0) {
        const float c = r.incomePerSec;
        std::string from, to;
        if (c > 0) {
            from = ShortNumberText(t.incomePerSec);
            to = ShortNumberText(t.incomePerSec + c);
        } else {
            const float whole = std::trunc(t.incomePerSec);
            from = ShortNumberText(std::fabs(whole));
            to = ShortNumberText(std::fabs(whole + c));
        }
        const std::string s = sign(c);
        rows.push_back({true, OutcomeRowIcon::income, "",
                        "<color=" + s + "> $" + from + "/s <color=black>>> </color> <color=" + s + ">$" + to + "/s"});
    }
    if (r.enrollPerSec != 0) {
        const float c = r.enrollPerSec;
        const std::string s = sign(c);
        rows.push_back({true, OutcomeRowIcon::enroll, "",
                        "<color=" + s + ">" + ShortNumberText(t.enrollPerSec) + "/s <color=" + B + ">>> </color> <color=" +
                            s + ">" + ShortNumberText(t.enrollPerSec + c) + "/s"});
    }
    return rows;
}

}  // namespace game::map_qna
