// The game's entry point: reads the command line, opens the player's data folder and
// runs the game in a window or headless.
#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "apps/school/autoplay/Autoplay.h"
#include "apps/school/options/Options.h"
#include "apps/school/startup/DataFolder.h"
#include "apps/school/startup/OpenStore.h"
#include "apps/school/startup/OutputFile.h"
#include "apps/school/startup/StoreCommit.h"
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
#include "game/interface/Style.h"
#include "game/scene/GameScene.h"
#include "game/scene/HierarchySampleScene.h"
#include "game/scene/SceneList.h"

namespace {

constexpr const char* kVersion = "0.1.0";
// The window's title and the prefix of what the game tells on stderr.
constexpr const char* kGameName = "Head of School";

void Tell(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", kGameName, message.c_str());
}

// Headless runs have no browser: the address goes to the log.
class LogBrowser : public engine::Browser {
protected:
    bool Open(const std::string& url) override {
        engine::Log::Info("Would open " + url);
        return true;
    }
};

// The pieces a run needs beside its options.
struct Run {
    app::autoplay::Autoplay* bot;
    engine::SqlitePreferenceStore* store;
};

// Registers the build's scenes (the cheat scene only in a developer's run) and builds
// the one asked for, with the bot beside it when it plays; the store's writes are
// committed at the end of every frame.
std::function<void(engine::Runtime&)> SceneLoader(const app::Options& options, Run run) {
    const bool sample = options.scene == app::kHierarchySampleScene;
    return [sample, developer = options.developer, bot = run.bot, store = run.store](engine::Runtime& runtime) {
        app::StoreCommit::Attach(runtime, store);
        game::RegisterScenes(runtime, developer);
        (sample ? game::BuildHierarchySampleScene : game::BuildGameScene)(runtime);
        if (bot) bot->Attach(runtime);
    };
}

int RunHeadless(const app::Options& options, Run run) {
    engine::NullVibrator vibrator;
    LogBrowser browser;
    engine::BasicAppInfo appInfo(kVersion);
    engine::NullAudio audio;
    engine::Services::InstallAudio(&audio);
    engine::Services::InstallVibrator(&vibrator);
    engine::Services::InstallBrowser(&browser);
    engine::Services::InstallApp(&appInfo);
    engine::HeadlessApp headless(options.frameTime.value_or(0.01));
    SceneLoader(options, run)(headless.GetRuntime());
    if (options.quitAfter) {
        headless.Advance(*options.quitAfter);
    } else {
        while (!headless.GetRuntime().QuitRequested()) headless.Step();
    }
    headless.GetRuntime().SendApplicationQuit();
    engine::Log::Info("Quit after " + std::to_string(engine::Time::time) + " s of game time");
    return 0;
}

int RunWindow(const app::Options& options, Run run) {
    engine::SdlOptions sdl;
    sdl.title = kGameName;
    sdl.softwareRenderer = options.renderer == "software";
    sdl.screenshotPath = options.screenshot;
    sdl.quitAfter = options.quitAfter;
    sdl.version = kVersion;
    // The game opens on its maker's splash, whose first frame is its plain panel: the
    // window shows that colour at once, while the scene is built.
    if (options.scene != app::kHierarchySampleScene) sdl.startColor = game::style::panelColor;
    return engine::RunSdl(sdl, SceneLoader(options, run));
}

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Each commit of a large record makes SQLite take and give back buffers of the whole
    // record (about a megabyte, a few at once). Left to itself the allocator's limits
    // shift with the sizes the game frees and may settle where that memory goes back
    // to the system after every commit and is faulted in again at the next one.
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = app::ParseOptions(args);
    if (!parsed.error.empty()) {
        Tell(parsed.error);
        std::fprintf(stderr, "%s", app::UsageText().c_str());
        return 2;
    }
    const app::Options& options = parsed.options;
    // Some debug lines come every frame; a long session keeps them out of the log.
    engine::Log::SetMinimumLevel(options.verbose ? engine::LogLevel::Debug : engine::LogLevel::Info);
    if (options.help) {
        std::printf("%s", app::UsageText().c_str());
        return 0;
    }
    if (!options.screenshot.empty()) {
        std::string error;
        if (!app::CanWriteFile(options.screenshot, error)) {
            Tell("--screenshot " + error);
            return engine::kExitScreenshotFailed;
        }
    }
    if (!options.report.empty()) {
        std::string error;
        if (!app::CanWriteFile(options.report, error)) {
            Tell("--report " + error);
            return 2;
        }
    }
    if (options.seed)
        engine::Random::Seed(*options.seed);
    else
        engine::Random::SeedFromClock();
    std::unique_ptr<app::autoplay::Autoplay> bot;
    if (options.autoplay)
        bot = std::make_unique<app::autoplay::Autoplay>(options.policy,
                                                        options.seed ? *options.seed : std::random_device{}(),
                                                        options.readWpm);

    // A store the game cannot use stops the start with a message and an exit code of its
    // own; the player's file is never touched then.
    auto folder = app::ResolveDataFolder(options.dataDir);
    app::StartFailure failure;
    auto stop = [&] {
        Tell(failure.message);
        engine::Log::CloseFile();
        return failure.exitCode;
    };
    if (!app::PrepareDataFolder(folder, failure)) return stop();
    auto lock = app::StoreLock::Acquire(folder / app::kStoreFile, failure);
    if (!lock) return stop();
    if (!app::OpenRunLog(folder))
        engine::Log::Warning("Cannot write the log file in " + folder.string());
    engine::Log::Info("Progress is kept in " + folder.string());
    auto store = app::OpenStore(*lock, app::StoreOptionsFromEnvironment(), failure);
    if (!store) {
        engine::Log::Error(failure.message);
        return stop();
    }
    engine::StandInPublisherSdk sdk;
    engine::Services::InstallPrefs(store.get());
    engine::Services::InstallSdk(&sdk);

    const Run run{bot.get(), store.get()};
    int code = options.headless ? RunHeadless(options, run) : RunWindow(options, run);
    if (bot && !options.report.empty()) {
        std::string reportError;
        if (!bot->WriteReport(options.report, reportError)) {
            Tell(reportError);
            if (code == 0) code = 2;
        }
    }
    store->Flush();
    engine::Services::Install({});
    // Writes the disk still refuses after the last try are lost: not an ordinary end.
    if (const auto& status = store->GetWriteStatus(); status.failing) {
        failure = {app::kExitStoreFailed,
                   "the disk refused the last writes to " + lock->Given().string() + " (" +
                       status.cause + "): " + std::to_string(status.waitingKeys) +
                       " values of this run are lost"};
        engine::Log::Error(failure.message);
        store.reset();
        return stop();
    }
    store.reset();
    engine::Log::CloseFile();
    return code;
}
