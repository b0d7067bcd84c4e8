#pragma once
// The stand-alone sample chart of a complete school: its fixed shape and the simple
// fixed-offset placement it is drawn with.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/content/TeacherKind.h"

namespace game {

inline constexpr std::string_view kSampleRootName = "Principal (YOU)";
inline constexpr std::string_view kSampleRootFigureName = "Principal";
inline constexpr float kSampleOffset = 5;

struct SampleSection {
    std::string_view name;
    SchoolCatagory category;
    int siblingIndex;
    int gradeCount;
    std::vector<std::string_view> posts;  // the same posts under every grade
};

// Elementary School, Junior High and Senior High, in that order.
const std::vector<SampleSection>& SampleSections();

// A node's world position: its sibling index times the offset to the right of its
// parent, one offset below it.
inline engine::Vec2 SamplePlacement(engine::Vec2 parent, int siblingIndex) {
    return {parent.x + float(siblingIndex) * kSampleOffset, parent.y - kSampleOffset};
}

}  // namespace game
