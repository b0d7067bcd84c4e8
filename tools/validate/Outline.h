#pragma once
// The story's outline as the writers wrote it (assets/story/outline.md): the kinds with
// their job titles and categories, and the owner and shape of each of the 340 numbers.
// The catalogue is written from it, so the checker holds the two against each other.
#include <map>
#include <string>
#include <vector>

#include "game/content/TeacherKind.h"
#include "tools/validate/ContentSet.h"
#include "tools/validate/TextRules.h"

namespace tools {

struct OutlineKind {
    std::string jobTitle;
    game::SchoolCatagory category = game::SchoolCatagory::ELEMENTARY_SCHOOL;
};

struct OutlineNumber {
    game::Teacher owner = game::Teacher::principal;
    EventShape shape = EventShape::Regular;
    game::Teacher bringsIn = game::Teacher::principal;  // for a hire question
};

struct Outline {
    std::map<int, OutlineKind> kinds;      // by enum value
    std::map<int, OutlineNumber> numbers;  // by sequence number
};

// Reads the two tables; a row that cannot be read is a problem of the outline.
Outline ReadOutline(const std::string& text, const std::string& path, std::vector<Problem>& problems);

// Job titles and categories as the outline gives them, and every number owned by the
// outline's owner in the outline's shape, offering the outline's kind.
void CheckAgainstOutline(const ContentSet& set, const Outline& outline, std::vector<Problem>& problems);

}  // namespace tools
