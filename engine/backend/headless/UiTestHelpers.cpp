/*
 * Acts as the player's finger in a headless run and reads labels back. Taps are queued through
 * HeadlessApp with a frame after each half, so the pointer system decides who receives them.
 * Failures are logged and returned to the caller rather than thrown.
 */
#include "engine/backend/headless/UiTestHelpers.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventDispatch.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"

namespace engine {

namespace {
UiActionResult Fail(std::string message) {
    // Logged before the return, because the move leaves `message` without its text.
    Log::Error(message);
    return {false, std::move(message)};
}

std::string Point(Vec2 p) {
    // The casts drop the fraction: (540.7, 900.2) prints as "(540, 900)".
    return "(" + std::to_string(int(p.x)) + ", " + std::to_string(int(p.y)) + ")";
}

Text* FindLabel(Runtime& runtime, std::string_view path) {
    SceneObject* o = runtime.Find(path);
    if (!o) return nullptr;
    // A Text on the object itself wins over one below it. Null means that either the object or the
    // label is missing.
    if (auto* t = o->GetComponent<Text>()) return t;
    return o->GetComponentInChildren<Text>(true);
}
}  // namespace

void PressScreen(HeadlessApp& app, Vec2 screen) {
    app.Press(screen);
    app.Step();
}

void ReleaseScreen(HeadlessApp& app, Vec2 screen) {
    app.Release(screen);
    app.Step();
}

void TapScreen(HeadlessApp& app, Vec2 screen) {
    PressScreen(app, screen);
    ReleaseScreen(app, screen);
}

UiActionResult TapWorld(HeadlessApp& app, Vec2 world) {
    const Camera* camera = Camera::Main();
    if (!camera) return Fail("TapWorld: the scene has no main camera");
    TapScreen(app, camera->WorldToScreen(world));
    return {};
}

UiActionResult ClickButton(HeadlessApp& app, std::string_view path) {
    Runtime& runtime = app.GetRuntime();
    std::string where(path);
    SceneObject* o = runtime.Find(path);
    if (!o) return Fail("ClickButton: no object at " + where);
    auto* button = o->GetComponent<Button>();
    if (!button) return Fail("ClickButton: " + where + " has no Button");
    // The checks run from the plainest cause to the least obvious, so the message names the first
    // thing that stops the tap.
    if (!button->IsActiveAndEnabled()) return Fail("ClickButton: " + where + " is not active");
    if (!button->IsInteractable()) return Fail("ClickButton: " + where + " is not interactable");
    Rect r = RectTransform::Of(*o).ScreenRect();
    if (r.width <= 0 || r.height <= 0)
        return Fail("ClickButton: " + where + " has no area on the screen");
    Vec2 centre = r.Center();
    UiHit hit = runtime.System<EventSystem>().Raycast(centre);
    if (!hit)
        return Fail("ClickButton: nothing takes touches at " + where + "'s centre " +
                    Point(centre));
    // The hit may be a child, such as the button's own label, so the comparison uses the object
    // that handles clicks for the hit and not the hit itself.
    if (FindHandler<IPointerClickHandler>(hit.object) != o)
        return Fail("ClickButton: " + hit.object->Path() + " takes the tap at " + where +
                    "'s centre " + Point(centre));
    TapScreen(app, centre);
    return {};
}

std::string LabelText(Runtime& runtime, std::string_view path) {
    if (Text* t = FindLabel(runtime, path)) return t->PlainText();
    std::string message = "<no label at " + std::string(path) + ">";
    Log::Error("LabelText: " + message);
    return message;
}

std::vector<TextRun> LabelRuns(Runtime& runtime, std::string_view path) {
    if (Text* t = FindLabel(runtime, path)) return t->Runs();
    // Logged because the empty result alone would not tell a missing label from one without runs.
    Log::Error("LabelRuns: no label at " + std::string(path));
    return {};
}

}  // namespace engine
