/*
 * Builds the strings of a teacher figure. Both money texts share one number format, and missing
 * parts of a record become empty text.
 */
#include "game/staff/model/FigureTexts.h"

#include <charconv>

#include "game/staff/model/TeachersData.h"

namespace game {

std::string ShortNumberText(float value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    // A failed conversion gives an empty text.
    std::string text(buf, ec == std::errc{} ? end : buf);
    // to_chars writes a small exponent as 1e-05; the figures show 1E-05.
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

std::string EarningText(float incomePerSec) { return "$" + ShortNumberText(incomePerSec) + "/s"; }

std::string SalaryText(float salaryPerMonth) { return "$" + ShortNumberText(salaryPerMonth) + "/m"; }

std::string FigureNameText(const TeachersData& teacher, bool isPrincipal) {
    if (isPrincipal) return "Principal";
    std::string name = teacher.Info && teacher.Info->name ? *teacher.Info->name : std::string();
    const std::string title = teacher.subjectStatdnQnAData ? teacher.subjectStatdnQnAData->jobTitle : "";
    // The line break stays even when the name or the title is empty.
    return name + "\n" + title;
}

}  // namespace game
