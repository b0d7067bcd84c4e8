// Every fuzz target over its seeds and over what earlier fuzz runs found (the fixtures,
// one folder per target), in every build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/Seeds.h"

namespace {

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(FuzzFixtures, EveryReaderOfAuthoredAndStoredTextsHasATarget) {
    std::vector<std::string> names;
    for (const auto& [name, body] : fuzz::Targets()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"avatars", "building_events", "catalogue", "game_restore",
                                               "people", "saved_records", "scene_values", "store_file"}));
}

TEST(FuzzFixtures, SeedsAndFindingsReadWithoutFault) {
    const auto seeds = fuzz::MakeSeeds(SCHOOL_ASSETS);
    for (const auto& [name, body] : fuzz::Targets()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(seeds.count(name)) << "no seeds";
        EXPECT_FALSE(seeds.at(name).empty());
        for (const auto& seed : seeds.at(name)) body(seed);
        body("");
        const auto findings = std::filesystem::path(SCHOOL_FUZZ_FIXTURES) / name;
        if (!std::filesystem::is_directory(findings)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(findings)) {
            SCOPED_TRACE(entry.path().filename().string());
            body(ReadBytes(entry.path()));
        }
    }
}

// The restore target's school must itself restore cleanly, or every input would start
// from a damaged save.
TEST(FuzzFixtures, TheSchoolTheRestoreTargetStartsFromRestoresWithoutAnError) {
    const auto seeds = fuzz::MakeSeeds(SCHOOL_ASSETS).at("game_restore");
    ASSERT_FALSE(seeds.empty());
    engine::LogCapture log;
    fuzz::Targets().at("game_restore")(seeds.front());
    EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Error), 0);
    EXPECT_TRUE(log.Contains("State change from GameState (SplashState) to GameState (GamePlayState)"));
}

}  // namespace
