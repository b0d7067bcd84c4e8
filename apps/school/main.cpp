// The game's entry point: parses the command line and runs the game in a window or
// headless.
#include <cstdio>
#include <string>
#include <vector>

#include "apps/school/options/Options.h"
#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = app::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "school: %s\n%s", parsed.error.c_str(), app::UsageText().c_str());
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.help) {
        std::printf("%s", app::UsageText().c_str());
        return 0;
    }
    if (!options.headless) {
        std::fprintf(stderr, "school: the window backend is not built yet; use --headless\n");
        return 1;
    }
    engine::HeadlessApp app;
    double limit = options.quitAfter.value_or(60.0);
    app.Advance(limit);
    engine::Log::Info("Quit after " + std::to_string(engine::Time::time) + " s of game time");
    return 0;
}
