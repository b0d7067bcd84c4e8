/*
 * Loads five content files of one folder into a ContentSet and gathers problems on the way.
 * ReadContent sends each through ReadFile, which parses the text twice: as a raw tree that keeps
 * names and offsets, and into the game's record. Faults found by comparing the two shapes are
 * reported but do not make a file unreadable.
 */
#include "tools/validate/ContentSet.h"

#include "game/content/ContentFiles.h"
#include "tools/validate/RawShape.h"

namespace tools {

std::string FormatProblem(const Problem& p) {
    return p.file + ": " + (p.record.empty() ? "" : p.record + ": ") + p.message;
}

namespace {

// Returns false when the file is missing or does not parse; `into` then keeps the value it had,
// because the result is built in `parsed` and moved over last.
template <class T>
bool ReadFile(const std::string& path, const ShapeRules& rules, T& into, std::vector<Problem>& problems) {
    std::string text;
    if (!game::ReadTextFile(path, text)) {
        problems.push_back({path, "", "the file is missing or cannot be read"});
        return false;
    }
    T parsed{};
    try {
        // Both parses come before the shape check, so a text that either one rejects gives a
        // single problem and no shape faults.
        const RawValue raw = ParseRaw(text);
        engine::FromJson(text, parsed);
        std::vector<ShapeFault> faults;
        CheckShape<T>(raw, "", rules, faults);
        for (auto& f : faults) problems.push_back({PlaceIn(path, text, f.offset), f.path, f.message});
    } catch (const engine::JsonError& e) {
        problems.push_back({PlaceIn(path, text, e.Offset()), "", ReasonOf(e)});
        return false;
    }
    into = std::move(parsed);
    return true;
}

}  // namespace

ContentSet ReadContent(const std::string& dir, std::vector<Problem>& problems) {
    ContentSet set;
    set.dir = dir;
    // The catalogue's writers follow its format to the letter: keys in order, floats
    // with a decimal point.
    const ShapeRules catalogue{true, true};
    const ShapeRules other{};
    set.hasCatalogue = ReadFile(set.CataloguePath(), catalogue, set.catalogue, problems);
    set.hasPeople = ReadFile(set.PeoplePath(), other, set.people, problems);
    set.hasAvatars = ReadFile(set.AvatarsPath(), other, set.avatars, problems);
    set.hasScene = ReadFile(set.ScenePath(), other, set.scene, problems);
    set.hasBuildingEvents = ReadFile(set.BuildingEventsPath(), other, set.buildingEvents, problems);
    set.unreadable = !(set.hasCatalogue && set.hasPeople && set.hasAvatars && set.hasScene && set.hasBuildingEvents);
    return set;
}

}  // namespace tools
