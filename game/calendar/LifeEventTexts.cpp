/*
 * Builds name lines, colours money amounts and picks numbers out of text for the popups. The name
 * functions cope with records that lack stats or a name. The two text scanners walk from left to
 * right and keep no state between calls.
 */
#include "game/calendar/LifeEventTexts.h"

#include <charconv>
#include <limits>
#include <regex>

#include "engine/ui/RichText.h"
#include "game/staff/model/TeachersData.h"

namespace game {

// A record without stats counts as the principal's, which is why NameLine may read the job title
// once this returns false.
bool IsPrincipalRecord(const TeachersData& teacher) {
    return !teacher.subjectStatdnQnAData || teacher.subjectStatdnQnAData->teacher == Teacher::principal;
}

std::string PersonName(const TeachersData& teacher) {
    return teacher.Info && teacher.Info->name ? *teacher.Info->name : std::string();
}

std::string NameLine(const TeachersData& teacher) {
    if (IsPrincipalRecord(teacher)) return "Principal";
    return PersonName(teacher) + " - " + teacher.subjectStatdnQnAData->jobTitle;
}

std::string ApplyColorToValues(std::string_view text, engine::Color redColor, engine::Color greenColor) {
    static const std::regex money(R"([+-]?\$\d+(\.\d+)?)");
    const std::string red = engine::ToHexRgb(redColor);
    const std::string green = engine::ToHexRgb(greenColor);
    const std::string s(text);
    std::string out;
    std::size_t pos = 0;
    // For "Pay -$50 now" the match starts at 4 with length 4: "Pay " is copied, the amount is
    // tagged red, and pos 8 leaves " now" for the last append.
    for (std::sregex_iterator it(s.begin(), s.end(), money), end; it != end; ++it) {
        const auto at = std::size_t(it->position());
        out.append(s, pos, at - pos);
        const std::string match = it->str();
        out += "<color=" + (match[0] == '-' ? red : green) + ">" + match + "</color>";
        pos = at + std::size_t(it->length());
    }
    out.append(s, pos);
    return out;
}

std::vector<std::int32_t> ReadNumbers(std::string_view text) {
    std::vector<std::int32_t> out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
        std::int32_t value = 0;
        auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + j, value);
        (void)ptr;
        // On overflow std::from_chars leaves value at 0, so the limit is set here: 3000000000
        // becomes 2147483647.
        if (ec == std::errc::result_out_of_range) value = std::numeric_limits<std::int32_t>::max();
        out.push_back(value);
        i = j;
    }
    return out;
}

}  // namespace game
