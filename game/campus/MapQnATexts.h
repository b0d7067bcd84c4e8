#pragma once
// The building-event answers' coloured amounts. The outcome rows, the name line and the
// colour codes are the school's outcome popup's (game/calendar).
#include <string>
#include <string_view>

namespace game::map_qna {

// Every "$50", "+$5" or "-$20.5" wrapped in colour tags: "red" when it begins with "-",
// else "green".
std::string ApplyColorToValues(std::string_view text);

}  // namespace game::map_qna
