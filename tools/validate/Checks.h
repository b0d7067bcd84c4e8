#pragma once
// The checks of the authored content. Each adds one problem per fault it finds.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/calendar/model/CalendarRules.h"
#include "tools/validate/ContentSet.h"
#include "tools/validate/TextRules.h"

namespace tools {

// The catalogue's records and events: kinds, principals, numbers, answers and
// outcomes, hire questions and conversations, follow-ups, replacement chains.
void CheckCatalogue(const ContentSet& set, std::vector<Problem>& problems);

// People of both genders; avatars with sprites, unique ids and both genders.
void CheckPeopleAndAvatars(const ContentSet& set, std::vector<Problem>& problems);

// The scene values: the camera's zoom limits hold its start views and nest the map's;
// the section-head table covers every mean stat from -100 to 100.
void CheckSceneValues(const ContentSet& set, std::vector<Problem>& problems);

// The campus: a record, builders, a head template and an event list for every building
// the map places; placeholder builders of age 0; prices and incomes for every level; four
// numbers in every builder template's answer; a head price for every mean stat; an
// outcome for every answer of the building events.
void CheckCampus(const ContentSet& set, std::vector<Problem>& problems);

// Sorted whole numbers as runs: {1, 2, 3, 7} gives "1 to 3" and "7".
std::vector<std::string> Runs(const std::vector<int>& sorted);

// Whether an art file loads; the tool passes a real image loader.
using ArtLoader = std::function<bool(const std::string& path, std::string& error)>;
// Every art file the avatars name, and every SVG under art/, exists and loads.
void CheckArt(const ContentSet& set, const ArtLoader& load, std::vector<Problem>& problems);

struct StoryReport {
    int numbersOwned = 0;    // of the 340, owned by somebody on staff as they came up
    int numbersSkipped = 0;
    std::vector<int> skipped;  // the numbers skipped, in order
    double Coverage() const { return numbersOwned / double(game::kLastSequenceNumber); }
    std::vector<std::string> hires;  // "N: Kind" in the order they happen
    int gradeAtEnd = 0;
    double secondsOfCalendar = 0;  // running time of the calendar over the pass
};

// Plays the first pass of the story at the calendar's pace from a new school, once with
// each principal record the first-start choice can offer (the report is the pass with
// the fewest numbers owned), and reports hires that come before their school category can
// exist, follow-ups or conversations that lead to a number nobody on staff owns, and
// every number that comes up with nobody on staff owning it.
StoryReport WalkStory(const ContentSet& set, std::vector<Problem>& problems);

// The catalogue's three lists with their names and the category their kinds belong to.
struct KindListRef {
    const char* name;
    const game::KindList* list;
    game::SchoolCatagory category;
};
std::array<KindListRef, 3> KindLists(const game::ExportData& catalogue);
// "JuniorHighSchool[2] SocialSciencesTeacherJR": where a record is, in the problems.
std::string RecordPlace(const KindListRef& list, std::size_t index);

// The enum name of a kind: "MathTeacher"; "kind 40" for a value that names none.
std::string KindName(game::Teacher t);

// The shape of a story event by its flags and the step before it.
EventShape ShapeOf(const game::SubjectStatsNQnAData& kind, std::size_t index);

// A hire question: a hire step that the calendar itself can reach at its number (the
// step before it does not lead on to it).
bool IsHireQuestion(const game::SubjectStatsNQnAData& kind, std::size_t index);

}  // namespace tools
