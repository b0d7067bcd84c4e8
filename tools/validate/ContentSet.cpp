#include "tools/validate/ContentSet.h"

#include "game/content/ContentFiles.h"

namespace tools {

std::string FormatProblem(const Problem& p) {
    return p.file + ": " + (p.record.empty() ? "" : p.record + ": ") + p.message;
}

ContentSet ReadContent(const std::string& dir, std::vector<Problem>& problems) {
    ContentSet set;
    set.dir = dir;
    std::string error;
    auto read = [&](const std::string& path, auto& into, bool& ok) {
        ok = game::ReadContentFile(path, into, error);
        if (!ok) problems.push_back({path, "", error});
    };
    read(set.CataloguePath(), set.catalogue, set.hasCatalogue);
    read(set.PeoplePath(), set.people, set.hasPeople);
    read(set.AvatarsPath(), set.avatars, set.hasAvatars);
    read(set.ScenePath(), set.scene, set.hasScene);
    read(set.BuildingEventsPath(), set.buildingEvents, set.hasBuildingEvents);
    return set;
}

}  // namespace tools
