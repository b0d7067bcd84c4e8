#pragma once
// What the writers' format asks of every text the game shows, and of the amounts and
// outcomes of an event. Each rule reports through `add`, one message per fault.
#include <functional>
#include <string>
#include <string_view>

#include "game/content/TeacherKind.h"

namespace tools {

using Report = std::function<void(const std::string& message)>;

// The five shapes of an event; the replacement chain's steps take the shapes of H, S1, S2.
enum class EventShape { Regular, FollowUp, HireQuestion, FollowUpHireStep, FinalHireStep };
const char* ShapeName(EventShape shape);

// A text the game shows: not empty (unless `mayBeEmpty`), at most `maxChars` characters,
// plain characters only (no typographic quotes, double quotes, angle brackets or colour
// tags, tabs, line breaks or emoji).
void CheckShownText(std::string_view text, const std::string& what, std::size_t maxChars, const Report& add,
                    bool mayBeEmpty = false);

// Names and genders are random and teachers are replaced: no he, she, his or her.
void CheckNoGender(std::string_view text, const std::string& what, const Report& add);

// Every event but a hire conversation comes round again: nothing that happens for the
// first time ("our first", "the first week") and nothing "just opened".
void CheckComesRoundAgain(std::string_view text, const std::string& what, const Report& add);

// The amounts of an answer: "-$300" with no blank or thousands separator; in a regular
// event at most one, equal to the cash change; in any other shape none at all.
void CheckAnswerAmounts(std::string_view answer, EventShape shape, int cashChange, const std::string& what,
                        const Report& add);

// The sizes an outcome may have by its event's shape: a regular one an emoji, something
// that changes and rates in eighths within the balance's bands; the others all zero.
void CheckOutcome(const game::ResultnReward& r, EventShape shape, const std::string& what, const Report& add);

// Whether every number an outcome carries is 0.
bool AllZero(const game::ResultnReward& r);

// A number as the designers write it: 2.5, 70, 0.125.
std::string Number(double v);

// The code points of UTF-8 text.
std::u32string CodePoints(std::string_view text);

// Characters of UTF-8 text.
std::size_t CharacterCount(std::string_view text);

}  // namespace tools
