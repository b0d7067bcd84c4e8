/*
 * Wraps each dollar amount in a text in a colour tag chosen by its sign, and copies the text
 * between amounts unchanged.
 */
#include "game/campus/MapQnATexts.h"

#include <regex>

namespace game::map_qna {

std::string ApplyColorToValues(std::string_view text) {
    // The fraction needs a digit after the point, so in "$5." the full stop stays outside the tag.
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

}  // namespace game::map_qna
