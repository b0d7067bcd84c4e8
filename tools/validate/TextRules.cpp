/*
 * Judges the texts and numbers of single events: what a label may show, which words a returning
 * event may use, and whether an amount in an answer agrees with its outcome. The checks keep no
 * results between calls; they pass their findings, led by the caller's what, to the add callback.
 * EventShape steers CheckAnswerAmounts and CheckOutcome: a regular event's numbers count, while
 * the other shapes must leave them at zero and name no amount. CheckOutcome also uses
 * CheckShownText for the result text, and lengths are counted in code points.
 */
#include "tools/validate/TextRules.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <regex>
#include <vector>

namespace tools {

namespace {

// Sizes within the balance sheet's bands, with room for a writer's variation.
constexpr int kStatRewardLimit = 6;
// The messages for prestige, enrolment, cash and the rates spell their ranges out as text, so a
// changed limit needs its message changed too; the stat reward message is built from its constant.
constexpr int kPrestigeLimit = 3;
constexpr int kEnrolmentLimit = 1000;
constexpr int kCashLimit = 60000;
constexpr float kRateLimit = 1.0f;

bool IsEmoji(std::uint32_t cp) {
    // The first range has no upper end: U+1F000 and everything above it counts.
    return cp >= 0x1F000 || (cp >= 0x2600 && cp <= 0x27BF) || (cp >= 0x2B00 && cp <= 0x2BFF) || cp == 0xFE0F ||
           cp == 0x200D;
}

// 0.375 times 8 is 3 and passes; 0.3 times 8 is 2.4, which is 0.4 from a whole number. The caller
// has already turned away infinity and NaN.
bool IsEighth(float v) { return std::fabs(v * 8 - std::round(v * 8)) < 1e-4f; }

std::string Hex(std::uint32_t cp) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", cp);
    return buf;
}

}  // namespace

std::u32string CodePoints(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length of the UTF-8 sequence. A byte that fits no pattern, such
        // as a stray continuation byte, counts as one character, so the loop still moves on.
        int n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        // For the bytes C3 A9 the lead leaves 3, and 3 shifted by six bits and joined with 0x29
        // gives 0xE9. A sequence cut off by the end of the text yields what bytes there are.
        for (int k = 1; k < n && i + std::size_t(k) < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + std::size_t(k)]) & 0x3F);
        out.push_back(cp);
        i += std::size_t(n);
    }
    return out;
}

const char* ShapeName(EventShape shape) {
    switch (shape) {
        case EventShape::Regular: return "regular event";
        case EventShape::FollowUp: return "follow-up event";
        case EventShape::HireQuestion: return "hire question";
        case EventShape::FollowUpHireStep: return "follow-up hire step";
        case EventShape::FinalHireStep: return "final hire step";
    }
    return "event";
}

std::string Number(double v) {
    char buf[32];
    // %g drops trailing zeros, so 0.3 reads as 0.3 and not 0.300000.
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::size_t CharacterCount(std::string_view text) { return CodePoints(text).size(); }

void CheckShownText(std::string_view text, const std::string& what, std::size_t maxChars, const Report& add,
                    bool mayBeEmpty) {
    // Blanks alone count as empty. Returning here also guarantees that front and back below have a
    // character to read.
    bool blank = true;
    for (char c : text)
        if (c != ' ') blank = false;
    if (blank) {
        if (!mayBeEmpty) add(what + " is empty");
        return;
    }
    const auto points = CodePoints(text);
    if (points.size() > maxChars)
        add(what + " has " + std::to_string(points.size()) + " characters; at most " + std::to_string(maxChars));
    if (text.front() == ' ' || text.back() == ' ') add(what + " begins or ends with a blank");
    // Gathered over the whole text so that a kind of fault is reported once, however often it
    // occurs; of emoji just the first is named.
    bool typographic = false, doubleQuote = false, angle = false, control = false, emoji = false;
    for (char32_t cp : points) {
        typographic |= (cp >= 0x2018 && cp <= 0x201F) || cp == 0x2032 || cp == 0x00B4 || cp == 0x0060;
        doubleQuote |= cp == '"';
        angle |= cp == '<' || cp == '>';
        control |= cp < 0x20 || cp == 0x7F;
        if (IsEmoji(cp) && !emoji) {
            emoji = true;
            add(what + " holds the emoji or symbol " + Hex(cp));
        }
    }
    if (typographic) add(what + " holds a typographic quote or apostrophe; write ASCII ' only");
    if (doubleQuote) add(what + " holds a double quote; write 'like this'");
    // A colour tag contains angle brackets itself, so the general complaint is left to the other
    // case.
    if (text.find("<color") != std::string_view::npos || text.find("</color") != std::string_view::npos)
        add(what + " holds a colour tag; the game colours amounts itself");
    else if (angle)
        add(what + " holds < or >, which the labels read as tags");
    if (control) add(what + " holds a tab, line break or other control character");
}

void CheckNoGender(std::string_view text, const std::string& what, const Report& add) {
    // The word boundaries keep "there" and "the" from matching, while "She's" does match, as an
    // apostrophe ends a word.
    static const std::regex pronoun(R"(\b([Hh]e|[Ss]he|[Hh]is|[Hh]er|[Hh]ers|[Hh]im|[Hh]imself|[Hh]erself)\b)");
    const std::string s(text);
    std::smatch m;
    if (std::regex_search(s, m, pronoun))
        add(what + " says \"" + m.str() + "\"; teachers are of either gender: write they, or the role");
}

void CheckComesRoundAgain(std::string_view text, const std::string& what, const Report& add) {
    // "first" in the sense of once only: "the first time", "our first", "first week";
    // "first tell me" and "first-aid" are fine.
    static const std::regex once(
        R"(\b([Ff]irst (time|week|day|year|term|ever)|([Mm]y|[Oo]ur|[Ii]ts|[Tt]heir|[Yy]our) first|[Jj]ust opened)\b)");
    const std::string s(text);
    std::smatch m;
    if (std::regex_search(s, m, once))
        add(what + " says \"" + m.str() + "\"; the event comes round again, so nothing in it happens for the first time");
}

void CheckAnswerAmounts(std::string_view answer, EventShape shape, int cashChange, const std::string& what,
                        const Report& add) {
    // The answer strips colour every match of this, as the game's own pattern does.
    static const std::regex money(R"([+-]?\$\d+(\.\d+)?)");
    static const std::regex separated(R"(\$\d{1,3},\d{3})");
    static const std::regex spaced(R"([+-] \$|\$ \d)");
    const std::string s(answer);
    if (std::regex_search(s, separated))
        add(what + " writes a thousands separator in an amount ($1,500 colours only $1); write $1500");
    // Remembered so that $ 300 is reported as a blank inside the amount and not also as a $
    // without digits.
    const bool blank = std::regex_search(s, spaced);
    if (blank) add(what + " has a blank inside an amount; write -$300");
    std::vector<std::smatch> amounts;
    for (std::sregex_iterator it(s.begin(), s.end(), money), end; it != end; ++it) amounts.push_back(*it);
    const bool dollar = s.find('$') != std::string::npos;
    if (shape != EventShape::Regular) {
        if (dollar) add(what + " names an amount; a " + std::string(ShapeName(shape)) + " names none");
        return;
    }
    if (dollar && amounts.empty() && !blank) add(what + " has a $ without digits after it");
    if (amounts.size() > 1) {
        add(what + " names " + std::to_string(amounts.size()) + " amounts; only its own cash change, once");
        return;
    }
    if (amounts.empty()) return;
    const std::string m = amounts[0].str();
    if (m.find('.') != std::string::npos) {
        add(what + " names " + m + "; the cash changes by whole amounts");
        return;
    }
    // For -$300 the $ stands at 1 and the digits start at 2, giving 300 and, with the sign, -300.
    // At most nine digits reach stoll, which keeps it from overflowing.
    const std::size_t digitsAt = m.find('$') + 1;
    if (m.size() - digitsAt > 9) {
        add(what + " names " + m + ", far more than any cash change");
        return;
    }
    const long long value = std::stoll(m.substr(digitsAt)) * (m[0] == '-' ? -1 : 1);
    if (value != cashChange)
        add(what + " names " + m + " but its outcome changes the cash by " + std::to_string(cashChange));
}

// Tests the same numbers as changes in CheckOutcome, plus the emoji; a new reward field belongs in
// both. The result text is not looked at.
bool AllZero(const game::ResultnReward& r) {
    return r.resultEmoji == game::ResultEmoji::none && r.iQReward == 0 && r.personaReward == 0 &&
           r.skillReward == 0 && r.incomePerSec == 0 && r.enrollPerSec == 0 && r.prestigeTotalImpact == 0 &&
           r.enrollTotalImpact == 0 && r.cashTotalImpact == 0;
}

void CheckOutcome(const game::ResultnReward& r, EventShape shape, const std::string& what, const Report& add) {
    const int emoji = int(r.resultEmoji);
    if (emoji < 0 || emoji > 3) add(what + ": resultEmoji " + std::to_string(emoji) + " is none of 0 to 3");
    if (shape != EventShape::Regular) {
        if (!AllZero(r))
            add(what + ": a " + std::string(ShapeName(shape)) +
                "'s outcome is never applied; every number must be 0");
        // Follow-ups and hire questions never show their outcome; the hire steps do.
        const bool shown = shape == EventShape::FollowUpHireStep || shape == EventShape::FinalHireStep;
        if (shown)
            CheckShownText(r.result, what + " result", 200, add);
        else if (!r.result.empty())
            add(what + ": a " + std::string(ShapeName(shape)) + "'s outcome is never shown; result must be \"\"");
        return;
    }
    CheckShownText(r.result, what + " result", 200, add);
    // 0 passed the range test above, since the other shapes need it; a regular outcome must choose
    // one of 1 to 3.
    if (emoji == 0) add(what + ": a regular outcome needs resultEmoji 1 (happy), 2 (neutral) or 3 (sad)");
    const bool changes = r.iQReward != 0 || r.personaReward != 0 || r.skillReward != 0 || r.incomePerSec != 0 ||
                         r.enrollPerSec != 0 || r.prestigeTotalImpact != 0 || r.enrollTotalImpact != 0 ||
                         r.cashTotalImpact != 0;
    if (!changes) add(what + ": a regular outcome changes nothing");
    for (auto [name, v] : {std::pair{"iQReward", r.iQReward}, std::pair{"personaReward", r.personaReward},
                           std::pair{"skillReward", r.skillReward}})
        if (std::abs(v) > kStatRewardLimit)
            add(what + ": " + name + " " + std::to_string(v) + " is outside -" + std::to_string(kStatRewardLimit) +
                " to " + std::to_string(kStatRewardLimit));
    for (auto [name, v] : {std::pair{"incomePerSec", r.incomePerSec}, std::pair{"enrollPerSec", r.enrollPerSec}}) {
        // The finite test comes first, as a NaN would slip through the limit test. A rate gets one
        // fault at most: 1.3 is reported as no multiple of 0.125, without a second line for the
        // range.
        if (!std::isfinite(v) || !IsEighth(v))
            add(what + ": " + name + " " + Number(v) + " is not a multiple of 0.125");
        else if (std::fabs(v) > kRateLimit)
            add(what + ": " + name + " " + Number(v) + " is outside -1 to 1");
    }
    if (std::abs(r.prestigeTotalImpact) > kPrestigeLimit)
        add(what + ": prestigeTotalImpact " + std::to_string(r.prestigeTotalImpact) + " is outside -3 to 3");
    if (std::abs(r.enrollTotalImpact) > kEnrolmentLimit)
        add(what + ": enrollTotalImpact " + std::to_string(r.enrollTotalImpact) + " is outside -1000 to 1000");
    if (std::abs(r.cashTotalImpact) > kCashLimit)
        add(what + ": cashTotalImpact " + std::to_string(r.cashTotalImpact) + " is outside -60000 to 60000");
}

}  // namespace tools
