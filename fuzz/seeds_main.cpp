// fuzz_seeds OUT ASSETS: writes each target's seeds into OUT/<target>/.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "fuzz/Seeds.h"

int main(int argc, char** argv) {
    // The program's own name counts as the first of the three.
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds OUT ASSETS\n");
        return 2;
    }
    for (const auto& [target, inputs] : fuzz::MakeSeeds(argv[2])) {
        const auto folder = std::filesystem::path(argv[1]) / target;
        std::filesystem::create_directories(folder);
        // Files are numbered from seed-0 and overwritten on a rerun; higher numbers left by an
        // earlier, longer run stay in the folder.
        for (std::size_t i = 0; i < inputs.size(); ++i)
            std::ofstream(folder / ("seed-" + std::to_string(i)), std::ios::binary | std::ios::trunc)
                << inputs[i];
    }
    return 0;
}
