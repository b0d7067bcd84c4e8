// school-tools validate: checks the authored content of an assets folder.
#include <SDL_image.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/AssetPaths.h"
#include "game/content/ContentFiles.h"
#include "tools/commands/CommandLine.h"
#include "tools/textfit/FitChecks.h"
#include "tools/validate/Checks.h"
#include "tools/validate/Outline.h"
#include "tools/validate/SvgText.h"

namespace tools {
namespace {

constexpr const char* kHelpText =
    "Usage: school-tools validate [DIR]\n"
    "  checks the authored content of DIR (default: the game's assets): the catalogue\n"
    "  against the writers' format and the story's outline, the people, the avatars and\n"
    "  their art, the campus and its building events, every shown text in the label that\n"
    "  shows it, and a walk through the story's first pass. A file that is not JSON is\n"
    "  reported at its line and column, and nothing else is checked\n";

// Whether any pixel of the picture shows.
bool DrawsSomething(SDL_Surface& picture) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return true;  // cannot tell: the load itself worked
    bool any = false;
    for (int y = 0; y < argb->h && !any; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w && !any; ++x) any = (row[x] >> 24) != 0;
    }
    SDL_FreeSurface(argb);
    return any;
}

bool LoadArt(const std::string& path, std::string& error) {
    const bool svg = path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
    std::string text;
    if (!game::ReadTextFile(path, text)) {
        error = "cannot read it";
        return false;
    }
    // The image library draws what it can of a cut or broken file: read the markup first.
    if (svg) {
        error = SvgTextFault(text);
        if (!error.empty()) return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), int(text.size()));
    // Rasterised small: enough to prove the file draws.
    SDL_Surface* s = svg ? IMG_LoadSizedSVG_RW(rw, 128, 128) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    if (!s) {
        error = IMG_GetError();
        return false;
    }
    const bool drawn = DrawsSomething(*s);
    SDL_FreeSurface(s);
    if (!drawn) error = "it draws nothing (every pixel is transparent)";
    return drawn;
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
    {
        TextMeasure measure;
        CheckTextsFit(set, ReadShownLabels(), measure, problems);
    }
    // The catalogue is written from the story's outline where the folder has one.
    const std::string outlinePath = set.PathOf("story/outline.md");
    if (std::string outline; game::ReadTextFile(outlinePath, outline))
        CheckAgainstOutline(set, ReadOutline(outline, outlinePath, problems), problems);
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
