/*
 * Reads the kinds and numbers out of the outline's Markdown tables and compares the catalogue with
 * them. ReadOutline goes line by line, remembering the current section to know which table a row
 * belongs to. CheckAgainstOutline then walks the catalogue once, checking each record's title and
 * category while noting who owns each number, and afterwards goes through the outline's numbers
 * against those notes.
 */
#include "tools/validate/Outline.h"

#include <regex>
#include <sstream>

#include "tools/validate/Checks.h"

namespace tools {

using game::Teacher;

namespace {

// Splits a table row at its bars and trims spaces: "| 12 | E |" gives "12" and "E".
std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    std::stringstream in(row);
    std::string cell;
    std::getline(in, cell, '|');  // before the first bar
    while (std::getline(in, cell, '|')) {
        const auto a = cell.find_first_not_of(' '), b = cell.find_last_not_of(' ');
        cells.push_back(a == std::string::npos ? "" : cell.substr(a, b - a + 1));
    }
    // Blank text after the closing bar would otherwise count as one more cell.
    if (!cells.empty() && cells.back().empty()) cells.pop_back();
    return cells;
}

// The match is exact, capitals included. An unknown code returns false and leaves `shape` as it
// was.
bool ShapeOfCode(const std::string& code, EventShape& shape) {
    static const std::pair<const char*, EventShape> codes[] = {{"E", EventShape::Regular},
                                                               {"F", EventShape::FollowUp},
                                                               {"H", EventShape::HireQuestion},
                                                               {"S1", EventShape::FollowUpHireStep},
                                                               {"S2", EventShape::FinalHireStep}};
    for (const auto& [c, s] : codes)
        if (code == c) {
            shape = s;
            return true;
        }
    return false;
}

// "2 ArtsCraftTeacher" gives 2.
bool KindOfCell(const std::string& cell, Teacher& kind) {
    // Only the number decides the kind. The name after it must be there, with or without
    // backticks, but is not compared with the enum.
    static const std::regex form(R"(^(\d+) `?\w+`?$)");
    std::smatch m;
    if (!std::regex_match(cell, m, form)) return false;
    kind = static_cast<Teacher>(std::stoi(m[1].str()));
    return true;
}

}  // namespace

// A bad row is reported with its line number and left out, and reading goes on. When a number
// appears in two good rows of a table, the later row replaces the earlier.
Outline ReadOutline(const std::string& text, const std::string& path, std::vector<Problem>& problems) {
    Outline outline;
    std::stringstream in(text);
    std::string line, section;
    int lineNo = 0;
    // One digit in brackets, found anywhere in the cell: "Name (2)" gives category 2.
    static const std::regex category(R"(\((\d)\))");
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.rfind("## ", 0) == 0) {
            // The two characters after the marks name the section: "## 2. Kinds" gives "2.", while
            // "## 12. Notes" gives "12" and so matches neither table. Deeper headings such as "###
            // " do not change the section.
            section = line.substr(3, 2);
            continue;
        }
        // A data row has a digit as its third character, as in "| 7 | ...". This passes over
        // prose, the tables' header rows and their dashed lines without a problem.
        if (line.size() < 3 || line[0] != '|' || line[2] < '0' || line[2] > '9') continue;
        const auto cells = Cells(line);
        const std::string where = path + ":" + std::to_string(lineNo);
        if (section == "2.") {
            std::smatch m;
            if (cells.size() < 4 || !std::regex_search(cells[2], m, category)) {
                problems.push_back({where, "", "a row of the kinds' table that cannot be read"});
                continue;
            }
            outline.kinds[std::stoi(cells[0])] = {cells[3], static_cast<game::SchoolCatagory>(std::stoi(m[1].str()))};
        } else if (section == "6.") {
            OutlineNumber n;
            // The cell count is tested first because the later tests index up to cells[4]. A blank
            // fifth cell is accepted for every shape and leaves `bringsIn` at principal.
            if (cells.size() < 5 || !KindOfCell(cells[2], n.owner) || !ShapeOfCode(cells[3], n.shape) ||
                (!cells[4].empty() && !KindOfCell(cells[4], n.bringsIn))) {
                problems.push_back({where, "", "a row of the numbers' table that cannot be read"});
                continue;
            }
            outline.numbers[std::stoi(cells[0])] = n;
        }
    }
    return outline;
}

void CheckAgainstOutline(const ContentSet& set, const Outline& outline, std::vector<Problem>& problems) {
    const std::string file = set.CataloguePath();
    struct Owned {
        Teacher owner;
        EventShape shape;
        Teacher hire;
    };
    std::map<int, Owned> owned;  // the first owner of each number, as the look-ups find it
    for (const auto& list : KindLists(set.catalogue))
        for (std::size_t i = 0; i < list.list->size(); ++i) {
            const auto& rec = (*list.list)[i];
            if (!rec) continue;
            const std::string where = RecordPlace(list, i);
            // A kind that the outline does not list is not a problem here; its events still go
            // into `owned` below.
            if (auto k = outline.kinds.find(int(rec->teacher)); k != outline.kinds.end()) {
                if (rec->jobTitle != k->second.jobTitle)
                    problems.push_back({file, where, "jobTitle \"" + rec->jobTitle + "\" is not the outline's \"" +
                                                         k->second.jobTitle + "\""});
                if (rec->schoolCatagory != k->second.category)
                    problems.push_back({file, where, "schoolCatagory " + std::to_string(int(rec->schoolCatagory)) +
                                                         " is not the outline's " +
                                                         std::to_string(int(k->second.category))});
            }
            for (std::size_t e = 0; e < rec->QnAList.size(); ++e) {
                const auto& q = rec->QnAList[e];
                // try_emplace keeps the entry already there, so a number used twice stays with the
                // record met first in the order of KindLists. The shape needs the index as well as
                // the event, since it depends on the step before.
                if (q) owned.try_emplace(q->qnaSequenceNo, Owned{rec->teacher, ShapeOf(*rec, e), q->hireTeacher});
            }
        }
    for (const auto& [number, plan] : outline.numbers) {
        const std::string at = "#" + std::to_string(number);
        const auto it = owned.find(number);
        if (it == owned.end()) continue;  // the story walk lists numbers nobody owns
        const Owned& o = it->second;
        if (o.owner != plan.owner) {
            problems.push_back({file, at, "owned by " + KindName(o.owner) + "; the outline gives it to " +
                                              KindName(plan.owner)});
            // With the wrong owner, the shape and hire belong to another kind's event, so
            // comparing them would only add noise. Each number gives at most one problem: owner
            // first, then shape, then hire.
            continue;
        }
        // The kind on offer is compared only for hire questions whose shape already agrees; the
        // hire steps of a follow-up are checked for shape alone.
        if (o.shape != plan.shape)
            problems.push_back({file, at, std::string("a ") + ShapeName(o.shape) + "; the outline has a " +
                                              ShapeName(plan.shape) + " here"});
        else if (plan.shape == EventShape::HireQuestion && o.hire != plan.bringsIn)
            problems.push_back({file, at, "offers " + KindName(o.hire) + "; the outline brings in " +
                                              KindName(plan.bringsIn)});
    }
}

}  // namespace tools
