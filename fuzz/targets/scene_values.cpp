// The scene values file, read as the content checker reads a content folder.
#include <filesystem>

#include "fuzz/Checks.h"
#include "tools/validate/ContentSet.h"

FUZZ_TARGET(scene_values) {
    const std::string file = fuzz::InputFile("scene_values", "scene.json", input);
    std::vector<tools::Problem> problems;
    tools::ContentSet set = tools::ReadContent(std::filesystem::path(file).parent_path().string(), problems);
    // The other three files are absent here; the scene file reads or is a fourth problem.
    if (set.hasScene != (problems.size() == 3))
        fuzz::FuzzFail("the scene file neither read nor was reported");
}
