// Writes the full-grown game's save into a data folder, for the figures of the game run
// in a window or headless on it: grown_save DIR (DIR/progress.db must not exist yet).
#include <cstdio>
#include <exception>
#include <string>

#include "bench/support/GrownGame.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: grown_save DIR\n");
        return 2;
    }
    std::string error;
    try {
        if (bench::WriteGrownSave(argv[1], error)) return 0;
    } catch (const std::exception& e) {
        error = e.what();
    }
    std::fprintf(stderr, "grown_save: %s\n", error.c_str());
    return 1;
}
