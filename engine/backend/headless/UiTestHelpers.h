#pragma once
// Driving the UI of a headless run the way a player would: taps go through the input
// model and the real pointer system, never straight to a listener.
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/DrawList.h"
#include "engine/core/Math.h"

namespace engine {

// What a helper did; on failure `message` says why (also written to the log).
struct UiActionResult {
    bool ok = true;
    std::string message;
    explicit operator bool() const { return ok; }
};

// Press, one frame, release, one frame, at a screen point (pixels, lower-left origin).
void TapScreen(HeadlessApp& app, Vec2 screen);
// Press (or release) and step one frame.
void PressScreen(HeadlessApp& app, Vec2 screen);
void ReleaseScreen(HeadlessApp& app, Vec2 screen);
// A tap at the screen point over a world point, through the main camera.
UiActionResult TapWorld(HeadlessApp& app, Vec2 world);

// Taps the centre of the button at `path` ("Canvas/Popup/OkButton"). Fails, without
// tapping, when there is no such active button, it is not interactable, or something
// else would take the tap there (an overlay, another canvas).
UiActionResult ClickButton(HeadlessApp& app, std::string_view path);

// The plain text of the label at `path` (or of the first label under it); a text
// naming the problem when there is none, so a comparison fails readably.
std::string LabelText(Runtime& runtime, std::string_view path);
// The label's colour runs; empty (and an error in the log) when there is no label.
std::vector<TextRun> LabelRuns(Runtime& runtime, std::string_view path);

}  // namespace engine
