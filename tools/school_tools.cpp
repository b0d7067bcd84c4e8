// The designers' command-line tools: `school-tools validate [DIR]` checks the
// authored content of an assets folder (by default the one the game reads).
#include <SDL_image.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/AssetPaths.h"
#include "tools/validate/Checks.h"

namespace {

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

int Validate(const std::string& dir) {
    std::vector<tools::Problem> problems;
    auto set = tools::ReadContent(dir, problems);
    tools::CheckCatalogue(set, problems);
    tools::CheckPeopleAndAvatars(set, problems);
    tools::CheckSceneValues(set, problems);
    tools::CheckArt(set, LoadArt, problems);
    auto story = tools::WalkStory(set, problems);
    for (const auto& p : problems) std::printf("%s\n", tools::FormatProblem(p).c_str());
    std::printf("story: %d of 340 numbers owned on the first pass (%.1f %%), %d skipped; "
                "%zu hires; grade %d at the end; %.0f s of running calendar\n",
                story.numbersOwned, story.Coverage() * 100, story.numbersSkipped,
                story.hires.size(), story.gradeAtEnd, story.secondsOfCalendar);
    if (story.Coverage() < 0.85)
        std::printf("%s: story: coverage below 85 %%\n", set.CataloguePath().c_str());
    std::printf("%zu problem%s\n", problems.size(), problems.size() == 1 ? "" : "s");
    return problems.empty() && story.Coverage() >= 0.85 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "validate" && args.size() <= 2)
        return Validate(args.size() == 2 ? args[1] : engine::AssetPaths::Root());
    std::fprintf(stderr,
                 "Usage: school-tools validate [DIR]\n"
                 "  checks the authored content of DIR (default: the game's assets, %s)\n",
                 engine::AssetPaths::Root().c_str());
    return 2;
}
