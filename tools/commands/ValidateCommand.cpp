// school-tools validate: checks the authored content of an assets folder.
#include <SDL_image.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/AssetPaths.h"
#include "tools/commands/CommandLine.h"
#include "tools/validate/Checks.h"

namespace tools {
namespace {

constexpr const char* kHelpText =
    "Usage: school-tools validate [DIR]\n"
    "  checks the authored content of DIR (default: the game's assets): the catalogue,\n"
    "  the people, the avatars and their art, the campus and its building events, and a\n"
    "  walk through the story's first pass\n";

bool LoadArt(const std::string& path, std::string& error) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    // Rasterised small: enough to prove the file draws.
    SDL_Surface* s = path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0
                         ? IMG_LoadSizedSVG_RW(rw, 64, 64)
                         : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    if (!s) {
        error = IMG_GetError();
        return false;
    }
    SDL_FreeSurface(s);
    return true;
}

}  // namespace

int ValidateCommand(const Args& args) {
    auto line = ParseCommandLine(args, {}, 1);
    if (int code = HandleUsage(line, "validate", kHelpText); code >= 0) return code;
    std::string dir = line.words.empty() ? engine::AssetPaths::Root() : line.words[0];
    std::vector<Problem> problems;
    auto set = ReadContent(dir, problems);
    if (set.unreadable) {
        // Every later check would stand on a file that is not there: only the reasons.
        for (const auto& p : problems) std::printf("%s\n", FormatProblem(p).c_str());
        return kFailed;
    }
    CheckCatalogue(set, problems);
    CheckPeopleAndAvatars(set, problems);
    CheckSceneValues(set, problems);
    CheckCampus(set, problems);
    CheckArt(set, LoadArt, problems);
    auto story = WalkStory(set, problems);
    for (const auto& p : problems) std::printf("%s\n", FormatProblem(p).c_str());
    std::printf("story: %d of 340 numbers owned on the first pass (%.1f %%), %d skipped; "
                "%zu hires; grade %d at the end; %.0f s of running calendar\n",
                story.numbersOwned, story.Coverage() * 100, story.numbersSkipped,
                story.hires.size(), story.gradeAtEnd, story.secondsOfCalendar);
    if (story.Coverage() < 0.85)
        std::printf("%s: story: coverage below 85 %%\n", set.CataloguePath().c_str());
    std::printf("%zu problem%s\n", problems.size(), problems.size() == 1 ? "" : "s");
    return problems.empty() && story.Coverage() >= 0.85 ? kDone : kFailed;
}

}  // namespace tools
