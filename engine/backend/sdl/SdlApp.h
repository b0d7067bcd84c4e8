#pragma once
// Runs the runtime in a window: real time paced to the target frame rate, input from
// SDL, the frame's DrawList drawn by the SDL renderer, sound, haptics and the browser
// through SDL. It installs its vibrator, browser and application settings as the
// platform services while it lives and puts back the previous ones after.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/sdl/Fonts.h"
#include "engine/core/DrawList.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Services.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

namespace sdl {
class InputTranslator;
class SdlAudio;
class SdlAppInfo;
class SdlBrowser;
class SdlRenderer;
class SdlVibrator;
}  // namespace sdl

// Fills the frame's DrawList from the runtime.
using DrawListSource = std::function<void(Runtime&, DrawList&)>;

struct SdlOptions {
    std::string title = "School";
    int width = 540;  // the window in screen coordinates
    int height = 960;
    bool softwareRenderer = false;  // else a hardware renderer, software when none works
    // SDL's video driver ("x11", "wayland", "offscreen", ...); empty: SDL's own choice,
    // which must be a real display.
    std::string videoDriver;
    // Written as a PNG of the frame at `quitAfter` seconds of game time, then the program ends.
    std::string screenshotPath;
    std::optional<double> quitAfter;  // seconds of game time
    std::string version = "0.0.0";
    Color background = Color::FromRgb(0xEAF6FF);  // beneath everything drawn
    // Set: a window run in real time shows this colour as soon as it opens, before the
    // audio device and the scene (the colour the scene's own first frame shows, so
    // nothing flashes), instead of an unpainted window while they are made.
    std::optional<Color> startColor;
    sdl::FontFiles fonts;
    DrawListSource collect;  // empty: the engine's own collector
};

// Exit codes of RunSdl besides zero (the game itself uses 1 to 3).
constexpr int kExitNoDisplay = 4;
constexpr int kExitScreenshotFailed = 5;

class SdlApp {
public:
    struct OpenResult {
        std::unique_ptr<SdlApp> app;  // empty on failure
        std::string error;            // why, for the player
    };
    // Opens the window and its renderer, the sound and the haptics.
    static OpenResult Open(const SdlOptions& options);
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    Runtime& GetRuntime() { return *runtime_; }
    sdl::SdlAudio& Audio() { return *audio_; }
    sdl::SdlVibrator& Vibrator() { return *vibrator_; }
    sdl::SdlAppInfo& App() { return *appInfo_; }
    sdl::SdlRenderer& Renderer() { return *renderer_; }
    SDL_Window* Window() const { return window_; }
    // The renderer SDL chose ("software", "opengl", ...).
    std::string RendererName() const;

    // Runs frames in real time until the window closes, the game quits or `quitAfter`
    // passes; with a screenshot path, steps fixed frames to `quitAfter` as fast as it can,
    // saves the frame and ends. Returns the exit code.
    int Run();

    // One frame of `deltaSeconds` game time: SDL's events, input, the runtime's frame.
    void Step(double deltaSeconds);
    // Collects the frame's DrawList, gets what it prepares ready and draws it, without
    // presenting.
    void Draw();
    // Collects and prepares the frame's DrawList, and draws it only when it would show
    // something else than the frame drawn last: its list changed, a picture the last one
    // stood in for is ready, or the window needs its pixels again. True when it drew.
    bool DrawIfChanged();
    void Present();
    const DrawList& LastDrawList() const { return drawList_; }
    // The drawn frame's pixels as 0xAARRGGBB, rows from the top. Call before Present.
    std::vector<std::uint32_t> ReadPixels(int& width, int& height) const;
    // False, with the reason in the log, when the file cannot be written.
    bool SaveScreenshot(const std::string& path) const;
    bool QuitRequested() const { return quit_; }

private:
    SdlApp(const SdlOptions& options, SDL_Window* window, SDL_Renderer* renderer);
    void HandleEvent(const SDL_Event& event);
    void UpdateSizes();
    void ApplyFrameRate();
    void SyncTextInput();
    void SetPaused(bool paused);
    // Collects the frame's list; true when it draws something else than the last one.
    bool Collect();
    int RunScreenshot();
    int RunRealTime();
    // The start-up figure times the start to the log line this writes, once.
    void FirstFrameShown();
    // Shows the start colour, when the options give one and no frame has been shown.
    void ShowStartColor();

    SdlOptions options_;
    SDL_Window* window_;
    SDL_Renderer* sdlRenderer_;
    ServiceSet previousServices_;
    std::unique_ptr<sdl::SdlAppInfo> appInfo_;
    std::unique_ptr<sdl::SdlBrowser> browser_;
    std::unique_ptr<sdl::SdlVibrator> vibrator_;
    std::unique_ptr<sdl::SdlAudio> audio_;
    std::unique_ptr<sdl::SdlRenderer> renderer_;
    std::unique_ptr<sdl::InputTranslator> input_;
    std::unique_ptr<Runtime> runtime_;
    DrawList drawList_;  // the list drawn last
    DrawList next_;      // this frame's, until it is drawn
    bool drawn_ = false;
    bool firstShown_ = false;
    bool redrawWanted_ = true;  // the window lost or resized its pixels
    bool backgroundArt_ = false;  // tiles made beside the frames (real time)
    bool quit_ = false;
    bool paused_ = false;
    bool textInput_ = false;
    int appliedFrameRate_ = 0;
    double pacedRate_ = 0;
};

// Opens the window, lets `buildScene` fill the runtime and runs until the end. Returns
// the exit code: 0, kExitNoDisplay (with a message on standard error) when no window can
// be opened, kExitScreenshotFailed when the screenshot cannot be written.
int RunSdl(const SdlOptions& options, const std::function<void(Runtime&)>& buildScene);

}  // namespace engine
