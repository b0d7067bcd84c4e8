#pragma once
// The game's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The scenes the game can open: the game itself and the stand-alone sample chart.
inline constexpr const char* kGameScene = "game";
inline constexpr const char* kHierarchySampleScene = "hierarchy-sample";

struct Options {
    bool headless = false;
    bool help = false;
    std::string dataDir;                  // empty: the per-user data folder
    std::optional<std::uint32_t> seed;    // empty: seeded from the clock
    std::optional<double> quitAfter;      // seconds of game time
    std::optional<double> frameTime;      // headless: game seconds a frame; empty: 0.01
    std::string screenshot;               // PNG written at quitAfter, then exit
    // "auto": SDL's choice, a hardware renderer when one works, else software;
    // "software": the software renderer always.
    std::string renderer = "auto";
    std::string scene = kGameScene;       // kGameScene or kHierarchySampleScene
    bool developer = false;               // the developer's cheat scene is in the build
    bool verbose = false;                 // debug lines go to the log too
    // The autoplay bot plays the game through the player's input and writes its report.
    bool autoplay = false;
    std::string policy = "first";  // how it answers life events: first, best or random
    std::string report;            // the report's JSON file; empty: none written
    // Words a minute the bot reads each popup at before it presses; 0: it does not read.
    double readWpm = 230;
};

// The answer policies the bot knows.
bool IsAutoplayPolicy(const std::string& name);

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app
