/*
 * Opens an SDL window and drives the runtime in it, either in real time or in fixed steps towards
 * one screenshot. RunSdl calls Open, lets the caller build the scene, then Run picks one of the
 * two loops. Both loops call Step, which feeds SDL events to the input and the runtime and then
 * runs a game frame; drawing follows separately, from a list collected out of the runtime. The
 * quit_ flag ends either loop, and redrawWanted_ carries a need for fresh pixels from the event
 * handler to the next draw. Services are installed before the runtime is made and outlast its
 * teardown.
 */
#include "engine/backend/sdl/SdlApp.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/backend/sdl/FramePacer.h"
#include "engine/backend/sdl/FrameStats.h"
#include "engine/backend/sdl/InputTranslator.h"
#include "engine/backend/sdl/QuietStderr.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlServices.h"
#include "engine/backend/sdl/SdlVibrator.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/AppInfo.h"
#include "engine/ui/DrawCollector.h"
#include "engine/ui/TextInput.h"

namespace engine {
namespace {

// A frame longer than this (a dragged window, a debugger) counts as this long.
constexpr double kMaxFrameSeconds = 0.25;
// Game time steps of a screenshot run when the game sets no frame rate.
constexpr double kScreenshotFrameSeconds = 1.0 / 60;

// Drivers that draw without showing anything; SDL falls back on them when there is no
// display, so they count only when asked for.
bool IsHeadlessDriver(const char* name) {
    return name && (SDL_strcmp(name, "offscreen") == 0 || SDL_strcmp(name, "dummy") == 0);
}

// The option is looked at first; an SDL_VIDEODRIVER that is set but empty counts as no request.
bool DriverRequested(const std::string& option) {
    if (!option.empty()) return true;
    const char* env = SDL_getenv("SDL_VIDEODRIVER");
    return env && *env;
}

// A variable that is set but empty reads as "(not set)", and the detail is appended after a
// semicolon when there is one.
std::string NoDisplayMessage(const std::string& detail) {
    const char* display = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    std::string where = std::string("DISPLAY=") + (display && *display ? display : "(not set)") +
                        ", WAYLAND_DISPLAY=" + (wayland && *wayland ? wayland : "(not set)");
    return "no display to open a window on (" + where + (detail.empty() ? "" : "; " + detail) +
           "). Run it in a desktop session, under xvfb-run, or with --headless.";
}

// Only differences between two readings carry meaning: the counter starts at an arbitrary point.
double NowSeconds() {
    return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

// The window's display refresh rate, paced to when the game leaves the rate to the platform.
double DisplayRate(SDL_Window* window) {
    SDL_DisplayMode mode;
    // SDL reports a refresh rate of 0 when it does not know it, so that case takes the 60 below as
    // well.
    if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0)
        return double(mode.refresh_rate);
    return 60;
}

}  // namespace

// Works up from SDL to the window, the renderer and the app. Until the app exists, a failed step
// undoes the earlier ones by hand and returns an empty app with the reason; from then on the
// destructor does the teardown. Text that does not start is logged and does not stop the opening.
SdlApp::OpenResult SdlApp::Open(const SdlOptions& options) {
    // Hints outlive SDL_Quit: each opening sets or resets every one it depends on.
    if (options.videoDriver.empty())
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, options.videoDriver.c_str());
    // Touches are read as touches; a mouse never pretends to be a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Software drawing shows its pixels through the driver's own framebuffer, not through
    // a GL texture (which would load a GL stack just to copy them).
    if (options.softwareRenderer)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    else
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    bool started = false;
    {
        sdl::QuietStderr quiet;  // the drivers SDL tries and drops complain there
        started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    }
    if (!started) return {nullptr, NoDisplayMessage(SDL_GetError())};
    auto fail = [](std::string error) {
        SDL_Quit();
        return OpenResult{nullptr, std::move(error)};
    };
    // A successful SDL_Init does not prove there is a display, so the driver it settled on is
    // checked too.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (IsHeadlessDriver(driver) && !DriverRequested(options.videoDriver))
        return fail(NoDisplayMessage(std::string("SDL fell back on its ") + driver + " driver"));

    // With high DPI allowed, the output may have more pixels than the window has screen
    // coordinates, which is why UpdateSizes asks for both sizes.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(1, options.width), std::max(1, options.height), flags);
    if (!window) return fail(NoDisplayMessage(std::string("no window: ") + SDL_GetError()));

    SDL_Renderer* renderer = nullptr;
    if (!options.softwareRenderer) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer)
            Log::Warning(std::string("window: no hardware renderer (") + SDL_GetError() +
                         "); drawing in software");
    }
    // Reached with no renderer in two cases: software was asked for, or the hardware attempt above
    // failed.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        // The message is copied before the window is destroyed, as later SDL calls may replace the
        // error text.
        std::string error = std::string("no renderer for the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return fail(error);
    }
    if (TTF_Init() != 0)
        Log::Error(std::string("text: SDL2_ttf did not start (") + TTF_GetError() +
                   "); labels are not drawn");
    IMG_Init(IMG_INIT_PNG);
    OpenResult result;
    // The constructor is private, so std::make_unique could not call it. The app owns the window
    // and the renderer from here.
    result.app.reset(new SdlApp(options, window, renderer));
    Log::Info(std::string("window: ") + driver + " video, " + result.app->RendererName() +
              " renderer");
    return result;
}

// previousServices_ is captured in the initialiser list, before the body installs anything, so the
// destructor can put the earlier set back. The runtime is made last, when the services, the input
// state and the screen size are already in place, and ApplyFrameRate then sets the first pace.
SdlApp::SdlApp(const SdlOptions& options, SDL_Window* window, SDL_Renderer* renderer)
    : options_(options),
      window_(window),
      sdlRenderer_(renderer),
      previousServices_(Services::Current()),
      appInfo_(std::make_unique<sdl::SdlAppInfo>(options.version)),
      browser_(std::make_unique<sdl::SdlBrowser>()),
      vibrator_(std::make_unique<sdl::SdlVibrator>()),
      renderer_(std::make_unique<sdl::SdlRenderer>(renderer, options.fonts)),
      input_(std::make_unique<sdl::InputTranslator>()) {
    // Before the audio device, whose search may take a while where there is none.
    ShowStartColor();
    audio_ = std::make_unique<sdl::SdlAudio>();
    Services::InstallApp(appInfo_.get());
    Services::InstallBrowser(browser_.get());
    Services::InstallVibrator(vibrator_.get());
    Services::InstallAudio(audio_.get());
    appInfo_->ApplySleepTimeout();
    Input::Reset();
    TextInput::Reset();
    SDL_StopTextInput();
    UpdateSizes();
    runtime_ = std::make_unique<Runtime>();
    ApplyFrameRate();
}

SdlApp::~SdlApp() {
    // The scene goes first: its OnDestroy may still play a sound or save through a service.
    runtime_.reset();
    // Its textures belong to the SDL renderer, so it has to go before SDL_DestroyRenderer below.
    // SDL_Quit comes last, after everything that was made through SDL here.
    renderer_.reset();
    audio_.reset();
    vibrator_.reset();
    Services::Install(previousServices_);
    Input::Reset();
    TextInput::Reset();
    SDL_DestroyRenderer(sdlRenderer_);
    SDL_DestroyWindow(window_);
    IMG_Quit();
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
}

std::string SdlApp::RendererName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdlRenderer_, &info) != 0 || !info.name) return "unknown";
    return info.name;
}

// Gives the input both sizes and the game the pixel size. A 540 x 960 window on a display scaled
// by two has an output of 1080 x 1920, and Screen gets the latter. If the output size cannot be
// read, one coordinate counts as one pixel; an empty output leaves Screen as it was.
void SdlApp::UpdateSizes() {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (SDL_GetRendererOutputSize(sdlRenderer_, &pw, &ph) != 0) {
        pw = ww;
        ph = wh;
    }
    input_->SetSizes(ww, wh, pw, ph);
    if (pw > 0 && ph > 0 && (pw != Screen::width || ph != Screen::height)) Screen::SetSize(pw, ph);
}

// Called after each step, so it returns early while the rate stands. pacedRate_ starts at 0, which
// makes the first call go through whatever the rate is. A game rate of 30 turns vertical sync off
// and paces to 30; the platform rate on a 144 Hz display turns it on and paces to 144.
void SdlApp::ApplyFrameRate() {
    int rate = appInfo_->TargetFrameRate();
    if (rate == appliedFrameRate_ && pacedRate_ > 0) return;
    appliedFrameRate_ = rate;
    bool platform = rate == AppInfo::kPlatformFrameRate;
    // The display paces a platform rate; the pacer still caps it where presenting does
    // not wait for the display (software drawing, no vertical sync).
    SDL_RenderSetVSync(sdlRenderer_, platform ? 1 : 0);
    pacedRate_ = platform ? DisplayRate(window_) : double(rate);
}

// Minimising and entering the background both lead here; the comparison makes the runtime hear of
// a change once, not once per event.
void SdlApp::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    runtime_->SendApplicationPause(paused);
}

// SDL is told only when the wanted state differs from the one last set, which textInput_
// remembers.
void SdlApp::SyncTextInput() {
    bool wanted = TextInput::Active();
    if (wanted == textInput_) return;
    textInput_ = wanted;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void SdlApp::HandleEvent(const SDL_Event& e) {
    std::vector<RawInputEvent> raw;
    // Input has the first say: an event the translator claims is queued and never reaches the
    // switch below.
    if (input_->Translate(e, raw)) {
        for (const auto& r : raw) Input::Queue(r);
        return;
    }
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            quit_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    UpdateSizes();
                    redrawWanted_ = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    redrawWanted_ = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    runtime_->SendApplicationFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    runtime_->SendApplicationFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    SetPaused(false);
                    break;
                default:
                    break;
            }
            break;
        case SDL_RENDER_DEVICE_RESET:
            // Every texture is gone with the device; the caches start again.
            renderer_ = std::make_unique<sdl::SdlRenderer>(sdlRenderer_, options_.fonts);
            renderer_->SetBackgroundArt(backgroundArt_);
            redrawWanted_ = true;
            break;
        case SDL_TEXTINPUT:
            if (TextInput::Active()) TextInput::QueueText(e.text.text);
            break;
        case SDL_KEYDOWN:
            if (!TextInput::Active()) break;
            if (e.key.keysym.sym == SDLK_BACKSPACE) TextInput::QueueBackspace();
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                TextInput::QueueSubmit();
            break;
        default:
            break;
    }
}

// The order matters. Events are queued before Input::BeginFrame so that this frame can see them,
// and the text input and the frame rate are synchronised afterwards because the game may have
// changed them during the frame. A quit request only sets the flag; the running loop looks at it
// after the step.
void SdlApp::Step(double deltaSeconds) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    vibrator_->Update();
    audio_->Update();
    Input::BeginFrame();
    runtime_->Frame(deltaSeconds);
    SyncTextInput();
    ApplyFrameRate();
    if (runtime_->QuitRequested()) quit_ = true;
}

bool SdlApp::Collect() {
    next_.Clear();
    if (options_.collect)
        options_.collect(*runtime_, next_);
    else
        CollectDrawList(*runtime_, next_);
    // Comparing with the last collected list is enough even if that one was not drawn: it was
    // skipped because it draws the same as the one before it. Until something has been drawn, the
    // answer is always true.
    bool changed = !drawn_ || !next_.DrawsSameAs(drawList_);
    // The latest list stays at hand either way: what it prepares may differ.
    std::swap(next_, drawList_);
    return changed;
}

// Ignores both answers, from Collect and from Prepare, and draws in any case, as a screenshot
// needs its frame whatever came before.
void SdlApp::Draw() {
    Collect();
    renderer_->Prepare(drawList_.Prepares());
    renderer_->Draw(drawList_, options_.background);
    drawn_ = true;
}

bool SdlApp::DrawIfChanged() {
    bool changed = Collect();
    // Runs before the test below, not inside it, so pictures are still prepared on frames whose
    // list has not changed.
    bool ready = renderer_->Prepare(drawList_.Prepares());
    if (!changed && !ready && !redrawWanted_) return false;
    renderer_->Draw(drawList_, options_.background);
    drawn_ = true;
    redrawWanted_ = false;
    return true;
}

void SdlApp::Present() {
    SDL_RenderPresent(sdlRenderer_);
}

void SdlApp::FirstFrameShown() {
    if (firstShown_) return;
    firstShown_ = true;
    Log::Info("window: first frame shown");
}

// A screenshot run shows no start colour. drawn_ stays false here, so the scene's first frame is
// still drawn even after this one was presented.
void SdlApp::ShowStartColor() {
    if (!options_.startColor || firstShown_ || !options_.screenshotPath.empty()) return;
    renderer_->Clear(*options_.startColor);
    Present();
    FirstFrameShown();
}

// Both sizes stay 0 and the result is empty on any failure, so callers can test the vector alone.
std::vector<std::uint32_t> SdlApp::ReadPixels(int& width, int& height) const {
    width = height = 0;
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdlRenderer_, &w, &h) != 0 || w <= 0 || h <= 0) return pixels;
    pixels.resize(std::size_t(w) * std::size_t(h));
    // Rows are packed without padding: four bytes per pixel make the pitch w * 4, or 2160 bytes
    // for a width of 540.
    if (SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             w * 4) != 0) {
        Log::Error(std::string("screenshot: cannot read the frame: ") + SDL_GetError());
        pixels.clear();
        return pixels;
    }
    width = w;
    height = h;
    return pixels;
}

bool SdlApp::SaveScreenshot(const std::string& path) const {
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels = ReadPixels(w, h);
    if (pixels.empty()) return false;
    // The surface borrows the pixel memory instead of copying it, so the vector must outlive it;
    // being declared first, it is destroyed last.
    sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4,
                                                               SDL_PIXELFORMAT_ARGB8888));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        Log::Error("screenshot: cannot write " + path + ": " + IMG_GetError());
        return false;
    }
    Log::Info("screenshot: " + path + " (" + std::to_string(w) + " x " + std::to_string(h) +
              ") at " + std::to_string(Time::time) + " s of game time");
    return true;
}

// Steps without drawing until the moment is reached, then draws once. At a game rate of 30, two
// seconds take about 60 steps of 1/30 s. The pixels are read before Present, because the back
// buffer's content is not defined after it.
int SdlApp::RunScreenshot() {
    double at = options_.quitAfter.value_or(0.0);
    // Fixed steps reach the moment exactly and as fast as the machine goes.
    while (!quit_ && !Time::Reached(at)) {
        int rate = appInfo_->TargetFrameRate();
        Step(rate > 0 ? 1.0 / rate : kScreenshotFrameSeconds);
    }
    Draw();
    bool saved = SaveScreenshot(options_.screenshotPath);
    Present();
    runtime_->SendApplicationQuit();
    return saved ? 0 : kExitScreenshotFailed;
}

int SdlApp::RunRealTime() {
    // Real time never waits for a tile: they are made beside the frames.
    backgroundArt_ = true;
    renderer_->SetBackgroundArt(true);
    sdl::FramePacer pacer;
    sdl::FrameStats stats;
    double last = NowSeconds();
    while (!quit_) {
        pacer.SetFrameRate(pacedRate_);
        double wait = pacer.WaitBeforeFrame(NowSeconds());
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        // The clock is read again because a sleep may last longer than asked.
        double now = NowSeconds();
        stats.FrameStarted(now);
        // A stall of 3 s advances the game by 0.25 s. Since last moves to now regardless, the
        // other 2.75 s are dropped and not caught up later.
        double dt = std::min(now - last, kMaxFrameSeconds);
        last = now;
        Step(dt);
        if (options_.quitAfter && Time::Reached(*options_.quitAfter)) quit_ = true;
        // A frame that would look the same is neither drawn nor presented, but its step has still
        // run.
        if (DrawIfChanged()) {
            Present();
            // Tested before FrameDrawn counts this frame. The start colour may already have used
            // up the line FirstFrameShown writes, so the scene's start gets its own.
            if (stats.Drawn() == 0) Log::Info("window: the scene's frames begin");
            FirstFrameShown();
            stats.FrameDrawn();
        }
    }
    Log::Info(stats.Summary());
    runtime_->SendApplicationQuit();
    return 0;
}

int SdlApp::Run() {
    return options_.screenshotPath.empty() ? RunRealTime() : RunScreenshot();
}

// buildScene runs after the opening, so it finds the services installed and the screen size set;
// it may be empty.
int RunSdl(const SdlOptions& options, const std::function<void(Runtime&)>& buildScene) {
    SdlApp::OpenResult opened = SdlApp::Open(options);
    if (!opened.app) {
        std::fprintf(stderr, "%s: %s\n", options.title.c_str(), opened.error.c_str());
        return kExitNoDisplay;
    }
    if (buildScene) buildScene(opened.app->GetRuntime());
    return opened.app->Run();
}

}  // namespace engine
