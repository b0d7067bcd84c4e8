#include "tools/validate/ContentSet.h"

#include "game/content/ContentFiles.h"

namespace tools {

namespace {

struct SceneCalendar {
    float incrementFrequency = 0;
};
struct SceneFile {
    SceneCalendar dateTimeManager;
};

}  // namespace
}  // namespace tools

template <>
struct engine::RecordFields<tools::SceneCalendar> {
    static constexpr auto List() {
        return std::tuple{Field("incrementFrequency", &tools::SceneCalendar::incrementFrequency)};
    }
};
template <>
struct engine::RecordFields<tools::SceneFile> {
    static constexpr auto List() {
        return std::tuple{Field("dateTimeManager", &tools::SceneFile::dateTimeManager)};
    }
};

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
    SceneFile scene;
    read(set.ScenePath(), scene, set.hasScene);
    set.scene.incrementFrequency = scene.dateTimeManager.incrementFrequency;
    return set;
}

}  // namespace tools
