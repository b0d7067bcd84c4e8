#pragma once
// The authored content of one assets folder, read for checking.
#include <string>
#include <vector>

#include "game/content/CharacterAvatarAsset.h"
#include "game/content/CharacterListAssets.h"
#include "game/content/ContentManifest.h"
#include "game/content/MapQnAData.h"
#include "game/content/values/SceneValues.h"
#include "game/content/SubjectStatdnQnADataAsset.h"

namespace tools {

// One problem: the file, the record in it, what is wrong.
struct Problem {
    std::string file;
    std::string record;
    std::string message;
};

std::string FormatProblem(const Problem& p);

struct ContentSet {
    std::string dir;
    game::ExportData catalogue;
    game::PeopleFile people;
    game::AvatarFile avatars;
    game::SceneValues scene;
    game::BuildingEventsFile buildingEvents;
    bool hasCatalogue = false, hasPeople = false, hasAvatars = false, hasScene = false,
         hasBuildingEvents = false;
    // A file could not be read or is not JSON of its record: the other checks would only
    // repeat that, so the checker stops after reporting it.
    bool unreadable = false;

    std::string PathOf(std::string_view file) const { return dir + "/" + std::string(file); }
    std::string CataloguePath() const { return PathOf(game::content_files::kCatalogue); }
    std::string PeoplePath() const { return PathOf(game::content_files::kPeople); }
    std::string AvatarsPath() const { return PathOf(game::content_files::kAvatars); }
    std::string ScenePath() const { return PathOf(game::content_files::kSceneValues); }
    std::string BuildingEventsPath() const { return PathOf(game::content_files::kBuildingEvents); }
};

// Reads every content file of `dir`; a file that is missing or does not parse is one
// problem at its line and column and leaves its part empty. Members that are missing,
// unknown or null where the game shows a text are problems too.
ContentSet ReadContent(const std::string& dir, std::vector<Problem>& problems);

}  // namespace tools
