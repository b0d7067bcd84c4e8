// The window backend end to end: opening (or failing to open) a window, screenshots
// under Xvfb and with SDL's offscreen driver, input, application events and services.
//
// Both ways of drawing without a screen work on these machines. The tests use Xvfb (their
// own server on a free display when DISPLAY is unset), as it is a real X window like a
// desktop's. SDL_VIDEODRIVER=offscreen needs no server at all; with the software renderer
// the backend keeps SDL from presenting through a GL texture, which would load the whole
// GL stack only to copy pixels.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>

#include "Commands.h"
#include "PngImage.h"
#include "XvfbDisplay.h"
#include "engine/backend/sdl/SdlApp.h"
#include "engine/backend/sdl/SdlServices.h"
#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Services.h"
#include "engine/platform/TempDir.h"
#include "engine/ui/TextInput.h"

namespace {

using engine::Color;
using engine::SdlApp;
using engine::SdlOptions;
using test::Rgba;

// Sets environment variables for one test and puts them back after.
class ScopedEnv {
public:
    // The value is saved just the first time a name is set, so a test that changes a variable
    // SetUp already changed still gets back what was there before both. A null value removes the
    // variable, which is different from setting it to an empty text.
    void Set(const char* name, const char* value) {
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Runs when the fixture is destroyed at the end of a test, also after a failed assertion. A
    // variable that did not exist before is removed again, not left behind empty.
    ~ScopedEnv() {
        for (auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    // An empty optional means the variable was not set when it was first changed.
    std::map<std::string, std::optional<std::string>> saved_;
};

// A panel and a label whose text tells the game time it was drawn at.
void HandMadeFrame(engine::Runtime&, engine::DrawList& list) {
    // Rectangles are x, y, width, height with y counted up from the bottom, so this panel covers x
    // 100 to 440 and y 300 to 500. CheckHandMadeScreenshot samples (270, 400), its middle.
    list.Add(test::Box({100, 300, 340, 200}, Color::FromRgb(0x4C8BF5)));
    char text[32];
    std::snprintf(text, sizeof text, "t=%.2f", engine::Time::time);
    list.Add(test::Label({{text, Color::FromRgb(0x2E3440)}}, {100, 600, 340, 80}, 40));
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        display_ = test::XvfbDisplay::Get(&error);
        ASSERT_FALSE(display_.empty()) << error;
        env_.Set("SDL_AUDIODRIVER", "dummy");
        // Cleared so that a driver chosen in the caller's environment does not replace the X
        // display. The offscreen test picks its driver through SdlOptions instead.
        env_.Set("SDL_VIDEODRIVER", nullptr);
    }

    SdlOptions Options() const {
        SdlOptions o;
        o.softwareRenderer = true;
        o.collect = HandMadeFrame;
        return o;
    }

    std::string display_;
    ScopedEnv env_;
    test::TempDir dir_;
};

// Expects a 540 by 960 picture of HandMadeFrame: the panel's colour in its middle and the
// background near a corner, each within a small tolerance.
void CheckHandMadeScreenshot(const std::string& path) {
    test::PngImage png(path);
    ASSERT_TRUE(png.Loaded()) << path;
    EXPECT_EQ(png.Width(), 540);
    EXPECT_EQ(png.Height(), 960);
    EXPECT_TRUE(png.At(270, 400).Near(Rgba::Rgb(0x4C8BF5), 2)) << png.At(270, 400);
    EXPECT_TRUE(png.At(20, 20).Near(Rgba::Rgb(0xEAF6FF), 2)) << png.At(20, 20);
    // The label's text depends on the game time, so its exact pixels are not compared. It is
    // enough that over 100 pixels in its rectangle differ from the background.
    EXPECT_GT(png.CountNot(Rgba::Rgb(0xEAF6FF), {100, 600, 340, 80}), 100);
}

TEST_F(WindowTest, ScreenshotUnderXvfbShowsTheFrameAtThatGameTime) {
    SdlOptions o = Options();
    o.screenshotPath = (dir_ / "shot.png").string();
    o.quitAfter = 0.5;
    // Stays at -1 if no frame is collected, which fails the checks below. Otherwise it ends up
    // holding the time of the last frame collected.
    double drawnAt = -1;
    o.collect = [&](engine::Runtime& r, engine::DrawList& list) {
        drawnAt = engine::Time::time;
        HandMadeFrame(r, list);
    };
    EXPECT_EQ(engine::RunSdl(o, {}), 0);
    // The last frame is the first one at or past 0.5 s, so it may be late by up to one step of
    // 1/60 s but not early. The 1e-6 in the next check allows for rounding when many steps are
    // summed.
    EXPECT_NEAR(drawnAt, 0.5, 1.0 / 60);
    EXPECT_GE(drawnAt, 0.5 - 1e-6);
    CheckHandMadeScreenshot(o.screenshotPath);
}

TEST_F(WindowTest, ScreenshotWithTheOffscreenDriverNeedsNoDisplay) {
    env_.Set("DISPLAY", nullptr);
    SdlOptions o = Options();
    o.videoDriver = "offscreen";
    o.screenshotPath = (dir_ / "offscreen.png").string();
    o.quitAfter = 0.1;
    EXPECT_EQ(engine::RunSdl(o, {}), 0);
    CheckHandMadeScreenshot(o.screenshotPath);
}

TEST_F(WindowTest, NoDisplayIsAClearMessageAndAnExitCode) {
    // Both variables have to go, as SDL could otherwise still open a window on a Wayland desktop.
    env_.Set("DISPLAY", nullptr);
    env_.Set("WAYLAND_DISPLAY", nullptr);
    SdlOptions o = Options();
    o.title = "school";
    testing::internal::CaptureStderr();
    // The scene callback must not run when the window cannot be opened, so reaching it is itself a
    // failure.
    int code =
        engine::RunSdl(o, [](engine::Runtime&) { ADD_FAILURE() << "no scene without a window"; });
    // Ends the capture before any check runs, so that the text can be shown with a failing check.
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, engine::kExitNoDisplay);
    EXPECT_NE(err.find("school: no display"), std::string::npos) << err;
    EXPECT_NE(err.find("DISPLAY=(not set)"), std::string::npos) << err;
}

TEST_F(WindowTest, UnwritableScreenshotIsAnExitCode) {
    SdlOptions o = Options();
    o.screenshotPath = "/nonexistent-folder/shot.png";
    EXPECT_EQ(engine::RunSdl(o, {}), engine::kExitScreenshotFailed);
}

// Records the application events the runtime passes on.
class AppEvents : public engine::Behaviour {
public:
    std::vector<std::string> seen;

protected:
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
};

// SDL copies the event into its queue, so callers may change and push the same struct again.
// SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
// number on an error.
void Push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void PushWindowEvent(SDL_Window* window, SDL_WindowEventID event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = Uint8(event);
    e.window.windowID = SDL_GetWindowID(window);
    Push(e);
}

TEST_F(WindowTest, SdlEventsBecomeInputAndApplicationEvents) {
    auto opened = SdlApp::Open(Options());
    ASSERT_TRUE(opened.app) << opened.error;
    SdlApp& app = *opened.app;
    EXPECT_EQ(engine::Screen::width, 540);
    EXPECT_EQ(engine::Screen::height, 960);
    auto& events = app.GetRuntime().CreateObject("probe")->AddComponent<AppEvents>();
    // The first step delivers what opening the window has queued, the pump and flush drop what
    // arrives after it, and clearing the list forgets what the probe has heard. Without this,
    // start-up events would mix with the ones pushed below.
    app.Step(0.01f);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the window's own start-up events
    events.seen.clear();

    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 60;
    down.button.windowID = SDL_GetWindowID(app.Window());
    Push(down);
    app.Step(0.01f);
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    // SDL counts y down from the top and the engine up from the bottom: 960 - 60 = 900.
    EXPECT_EQ(engine::Input::MousePosition(), (engine::Vec2{100, 900}));

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 77;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Push(finger);
    finger.tfinger.fingerId = 78;
    Push(finger);
    app.Step(0.01f);
    ASSERT_EQ(engine::Input::TouchCount(), 2);
    // SDL gives finger positions as fractions of the window, from the top left: 0.5 * 540 = 270
    // and (1 - 0.25) * 960 = 720.
    EXPECT_EQ(engine::Input::GetTouch(0).position, (engine::Vec2{270, 720}));
    // Fingers get small numbers in the order they touch, so SDL's id 78 becomes 1.
    EXPECT_EQ(engine::Input::GetTouch(1).fingerId, 1);

    SDL_Event app1{};
    app1.type = SDL_APP_WILLENTERBACKGROUND;
    Push(app1);
    Push(app1);  // told twice, passed on once
    app1.type = SDL_APP_DIDENTERFOREGROUND;
    Push(app1);
    PushWindowEvent(app.Window(), SDL_WINDOWEVENT_FOCUS_LOST);
    app.Step(0.01f);
    // The window system may still be giving the new window the focus.
    std::erase(events.seen, "focus");
    // The order matters as well as the content: events pushed before one step reach the probe in
    // the order they were queued.
    EXPECT_EQ(events.seen, (std::vector<std::string>{"pause", "resume", "blur"}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // The quit event is already queued, so Run ends by itself although no quitAfter is set. The
    // probe can still be read because the app lives until the end of the test.
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(events.seen.back(), "quit");
}

TEST_F(WindowTest, TypedTextReachesTheFocusedField) {
    auto opened = SdlApp::Open(Options());
    ASSERT_TRUE(opened.app) << opened.error;
    SdlApp& app = *opened.app;
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The bytes are UTF-8: "h" followed by a two-byte "é", so this also checks that text beyond
    // ASCII arrives whole.
    std::strcpy(text.text.text, "h\xC3\xA9");
    Push(text);
    app.Step(0.01f);
    EXPECT_TRUE(engine::TextInput::Take().empty());  // no field has the focus
    EXPECT_FALSE(SDL_IsTextInputActive());

    engine::TextInput::SetActive(true);
    // SetActive is a request by the engine's side; SDL's own text input is seen to be on after the
    // next step.
    app.Step(0.01f);
    EXPECT_TRUE(SDL_IsTextInputActive());
    Push(text);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    Push(key);
    key.key.keysym.sym = SDLK_RETURN;
    Push(key);
    app.Step(0.01f);
    auto typed = engine::TextInput::Take();
    // Exactly three, in the order pushed: the text sent while no field was active must not turn up
    // here late.
    ASSERT_EQ(typed.size(), 3u);
    EXPECT_EQ(typed[0].text, "h\xC3\xA9");
    EXPECT_EQ(typed[1].kind, engine::TextInputEvent::Kind::Backspace);
    EXPECT_EQ(typed[2].kind, engine::TextInputEvent::Kind::Submit);
}

TEST_F(WindowTest, AFrameThatWouldLookTheSameIsNotDrawnAgain) {
    SdlOptions o = Options();
    // The collect function captures this by reference, so changing it later changes the next frame
    // collected.
    std::uint32_t shade = 0x4C8BF5;
    o.collect = [&](engine::Runtime&, engine::DrawList& list) {
        list.Add(test::Box({100, 300, 340, 200}, Color::FromRgb(shade)));
    };
    auto opened = SdlApp::Open(o);
    ASSERT_TRUE(opened.app) << opened.error;
    SdlApp& app = *opened.app;
    app.Step(0.01f);
    EXPECT_TRUE(app.DrawIfChanged()) << "the first frame";
    // The results are ignored here, as the window system may still ask a new window to repaint.
    // After these rounds an unchanged frame must be skipped.
    for (int i = 0; i < 3; ++i) {
        app.Step(0.01f);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the window's own start-up events
        app.DrawIfChanged();
    }
    app.Step(0.01f);
    EXPECT_FALSE(app.DrawIfChanged());
    shade = 0xF5B301;
    app.Step(0.01f);
    EXPECT_TRUE(app.DrawIfChanged());
    int w = 0, h = 0;
    auto pixels = app.ReadPixels(w, h);
    ASSERT_EQ(pixels.size(), 540u * 960u);
    // ReadPixels gives the top row first, so the point 400 up from the bottom is in row 960 - 400
    // = 560, at index 560 * 540 + 270 = 302670.
    EXPECT_TRUE(Rgba::Of(pixels[std::size_t(960 - 400) * 540 + 270]).Near(Rgba::Rgb(shade), 2));
    app.Step(0.01f);
    EXPECT_FALSE(app.DrawIfChanged());

    // The contents are the same as before, but an exposed window has to be painted again, and just
    // once.
    PushWindowEvent(app.Window(), SDL_WINDOWEVENT_EXPOSED);
    app.Step(0.01f);
    EXPECT_TRUE(app.DrawIfChanged()) << "the window lost its pixels";
    app.Step(0.01f);
    EXPECT_FALSE(app.DrawIfChanged());
}

TEST_F(WindowTest, ARealTimeRunKeepsItsFrameRateButDrawsOnlyWhatChanged) {
    SdlOptions o = Options();
    o.quitAfter = 0.5;
    // HandMadeFrame would not do here: its label shows the time to 0.01 s, so its frames would
    // keep changing.
    o.collect = [](engine::Runtime&, engine::DrawList& list) {
        list.Add(test::Box({100, 300, 340, 200}, Color::FromRgb(0x4C8BF5)));
    };
    engine::LogCapture log;
    EXPECT_EQ(engine::RunSdl(o, {}), 0);
    // If no log line matches, both stay at -1 and the checks below fail. The skipped %*f does not
    // count in the result of sscanf, so 2 means both numbers were read.
    long frames = -1, drawn = -1;
    for (const auto& line : log.Lines())
        if (std::sscanf(line.text.c_str(), "frames: %ld in %*f s, %ld drawn", &frames, &drawn) == 2)
            break;
    // A loose bound for a slow machine: ten frames in 0.5 s is just 20 a second.
    EXPECT_GE(frames, 10) << "updates run at the display's rate";
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 3) << "an unchanging frame is drawn once (and again if the window asks)";
}

TEST_F(WindowTest, ResizingTheWindowResizesTheScreen) {
    auto opened = SdlApp::Open(Options());
    ASSERT_TRUE(opened.app) << opened.error;
    SdlApp& app = *opened.app;
    SDL_SetWindowSize(app.Window(), 600, 800);
    // The X server may take a while under load; the loop ends as soon as it is done.
    for (int i = 0; i < 400 && engine::Screen::width != 600; ++i) {
        app.Step(0.01f);
        SDL_Delay(5);
    }
    EXPECT_EQ(engine::Screen::width, 600);
    EXPECT_EQ(engine::Screen::height, 800);
    app.Draw();
    int w = 0, h = 0;
    EXPECT_EQ(app.ReadPixels(w, h).size(), 600u * 800u);
}

TEST_F(WindowTest, ServicesArePlatformOnesWhileTheWindowLives) {
    // Taken before the window opens and compared after the inner block has destroyed it, to show
    // that closing the app puts the earlier services back.
    engine::ServiceSet before = engine::Services::Current();
    {
        auto opened = SdlApp::Open(Options());
        ASSERT_TRUE(opened.app) << opened.error;
        EXPECT_EQ(&engine::Services::App(), &opened.app->App());
        EXPECT_FALSE(engine::Services::Vibrator().HasVibrator());  // no haptic device here
        engine::Services::Vibrator().Vibrate(40, 120);             // and so nothing happens

        engine::Services::App().SetSleepTimeout(engine::AppInfo::kNeverSleep);
        EXPECT_FALSE(SDL_IsScreenSaverEnabled());
        engine::Services::App().SetSleepTimeout(engine::AppInfo::kSystemSleep);
        EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    }
    EXPECT_EQ(engine::Services::Current(), before);
}

TEST_F(WindowTest, RealTimeRunEndsAfterItsGameTime) {
    SdlOptions o = Options();
    o.quitAfter = 0.05;
    auto opened = SdlApp::Open(o);
    ASSERT_TRUE(opened.app) << opened.error;
    // At 200 frames a second, 0.05 s of game time is about ten frames of 5 ms.
    opened.app->App().SetTargetFrameRate(200);
    EXPECT_EQ(opened.app->Run(), 0);
    EXPECT_GE(engine::Time::time, 0.05 - 1e-6);
    EXPECT_GE(engine::Time::frameCount, 1);  // one long frame is enough on a loaded machine
}

}  // namespace
