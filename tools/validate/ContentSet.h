#pragma once
// The authored content of one assets folder, read for checking.
#include <string>
#include <vector>

#include "game/content/CharacterAvatarAsset.h"
#include "game/content/CharacterListAssets.h"
#include "game/content/SubjectStatdnQnADataAsset.h"

namespace tools {

// One problem: the file, the record in it, what is wrong.
struct Problem {
    std::string file;
    std::string record;
    std::string message;
};

std::string FormatProblem(const Problem& p);

// The scene values the checks need.
struct SceneValues {
    float incrementFrequency = 0;
};

struct ContentSet {
    std::string dir;
    game::ExportData catalogue;
    game::PeopleFile people;
    game::AvatarFile avatars;
    SceneValues scene;
    bool hasCatalogue = false, hasPeople = false, hasAvatars = false, hasScene = false;

    std::string CataloguePath() const { return dir + "/catalogue.json"; }
    std::string PeoplePath() const { return dir + "/people.json"; }
    std::string AvatarsPath() const { return dir + "/avatars.json"; }
    std::string ScenePath() const { return dir + "/scene.json"; }
};

// Reads every content file of `dir`; a file that is missing or does not parse is a
// problem and leaves its part empty.
ContentSet ReadContent(const std::string& dir, std::vector<Problem>& problems);

}  // namespace tools
