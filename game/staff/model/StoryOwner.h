#pragma once
// Who on staff owns a number of the story: the first life event with that number,
// teachers in roster order and each teacher's events in order.
#include <cstddef>
#include <optional>

#include "game/content/TeacherKind.h"

namespace game {

struct StoryOwner {
    std::size_t teacher = 0;  // index in the roster
    const QnA* event = nullptr;
};

// `statsOf(member)` gives a roster member's stats record (or null); members without one
// own nothing.
template <class Roster, class StatsOf>
std::optional<StoryOwner> FindStoryOwner(const Roster& roster, StatsOf statsOf, int number) {
    std::size_t index = 0;
    for (const auto& member : roster) {
        if (const SubjectStatsNQnAData* stats = statsOf(member))
            for (const auto& q : stats->QnAList)
                if (q && q->qnaSequenceNo == number) return StoryOwner{index, q.get()};
        ++index;
    }
    return std::nullopt;
}

}  // namespace game
