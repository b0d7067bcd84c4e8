// The game's entry point: reads the command line, opens the player's data folder and
// runs the game in a window or headless.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "apps/school/options/Options.h"
#include "apps/school/startup/DataFolder.h"
#include "apps/school/startup/OpenStore.h"
#include "apps/school/startup/StoreLock.h"
#include "engine/backend/headless/HeadlessApp.h"
#include "engine/backend/sdl/SdlApp.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Browser.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/platform/Services.h"
#include "engine/platform/Vibrator.h"
#include "game/scene/GameScene.h"

namespace {

constexpr const char* kVersion = "0.1.0";

// Headless runs have no browser: the address goes to the log.
class LogBrowser : public engine::Browser {
protected:
    bool Open(const std::string& url) override {
        engine::Log::Info("Would open " + url);
        return true;
    }
};

void LoadGameScene(engine::Runtime& runtime) {
    runtime.RegisterScene(game::kGameSceneName, game::BuildGameScene);
    game::BuildGameScene(runtime);
}

int RunHeadless(const app::Options& options) {
    engine::NullVibrator vibrator;
    LogBrowser browser;
    engine::BasicAppInfo appInfo(kVersion);
    engine::NullAudio audio;
    engine::Services::InstallAudio(&audio);
    engine::Services::InstallVibrator(&vibrator);
    engine::Services::InstallBrowser(&browser);
    engine::Services::InstallApp(&appInfo);
    engine::HeadlessApp headless;
    LoadGameScene(headless.GetRuntime());
    if (options.quitAfter) {
        headless.Advance(*options.quitAfter);
    } else {
        while (!headless.GetRuntime().QuitRequested()) headless.Step();
    }
    headless.GetRuntime().SendApplicationQuit();
    engine::Log::Info("Quit after " + std::to_string(engine::Time::time) + " s of game time");
    return 0;
}

int RunWindow(const app::Options& options) {
    engine::SdlOptions sdl;
    sdl.title = "Head of School";
    sdl.softwareRenderer = options.renderer == "software";
    sdl.screenshotPath = options.screenshot;
    sdl.quitAfter = options.quitAfter;
    sdl.version = kVersion;
    return engine::RunSdl(sdl, LoadGameScene);
}

}  // namespace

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
    if (options.seed)
        engine::Random::Seed(*options.seed);
    else
        engine::Random::SeedFromClock();

    // A store the game cannot use stops the start with a message and an exit code of its
    // own; the player's file is never touched then.
    auto folder = app::ResolveDataFolder(options.dataDir);
    app::StartFailure failure;
    auto stop = [&] {
        std::fprintf(stderr, "school: %s\n", failure.message.c_str());
        engine::Log::CloseFile();
        return failure.exitCode;
    };
    if (!app::PrepareDataFolder(folder, failure)) return stop();
    auto lock = app::StoreLock::Acquire(folder / app::kStoreFile, failure);
    if (!lock) return stop();
    if (!app::OpenRunLog(folder))
        engine::Log::Warning("Cannot write the log file in " + folder.string());
    engine::Log::Info("Progress is kept in " + folder.string());
    auto store = app::OpenStore(*lock, {}, failure);
    if (!store) {
        engine::Log::Error(failure.message);
        return stop();
    }
    engine::StandInPublisherSdk sdk;
    engine::Services::InstallPrefs(store.get());
    engine::Services::InstallSdk(&sdk);

    int code = options.headless ? RunHeadless(options) : RunWindow(options);
    store->Flush();
    engine::Services::Install({});
    // Writes the disk still refuses after the last try are lost: not an ordinary end.
    if (const auto& status = store->GetWriteStatus(); status.failing) {
        failure = {app::kExitStoreFailed,
                   "the last progress could not be stored in " + lock->Given().string() + " (" +
                       status.cause + "); " + std::to_string(status.waitingKeys) +
                       " values were not stored"};
        engine::Log::Error(failure.message);
        store.reset();
        return stop();
    }
    store.reset();
    engine::Log::CloseFile();
    return code;
}
