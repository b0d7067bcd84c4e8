#include "apps/school/autoplay/TutorialHandlers.h"

#include <string>

#include "apps/school/autoplay/SceneReader.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace app::autoplay {

using engine::SceneObject;

namespace {

// What a lesson asks the player to press, under the tutorial's canvas.
struct TutorialStep {
    std::string_view what;
    std::string_view control;
};

constexpr TutorialStep kSteps[] = {
    {"text box", "TutorialBoxPopup/TutorialBox/ContinueButton"},
    {"big text box", "BigTutorialBoxPopup/BigTutorialBox/ContinueButton"},
    {"resource panel", "ResourcePopup/ContinueButton"},
};

constexpr std::string_view kResourcePanel = "ResourcePopup";

// Shown at its full size: it and everything up to the canvas have grown in.
bool Grown(const SceneObject& object, const SceneObject& canvas) {
    for (const SceneObject* o = &object; o && o != &canvas; o = o->Parent())
        if (o->LocalScale().x < 0.999f || o->LocalScale().y < 0.999f) return false;
    return object.ActiveInHierarchy();
}

SceneObject* Canvas(engine::Runtime& runtime) {
    SceneObject* canvas = Locate(runtime, kTutorialCanvas);
    return canvas && canvas->ActiveInHierarchy() ? canvas : nullptr;
}

}  // namespace

bool TutorialShown(engine::Runtime& runtime) { return Canvas(runtime) != nullptr; }

void ObserveTutorial(engine::Runtime& runtime, TutorialState& state, Report& report, double now) {
    SceneObject* canvas = Canvas(runtime);
    SceneObject* panel = canvas ? canvas->Find(kResourcePanel) : nullptr;
    const bool panelShown = panel && panel->ActiveInHierarchy() && panel->LocalScale().x > 0;
    // The main lesson hands over to the core lesson's panel, which is put away at its end.
    if (panelShown) {
        state.resourcePanelSeen = true;
        report.Reach("tutorial_main_done", now);
    } else if (state.resourcePanelSeen && !(panel && panel->ActiveInHierarchy())) {
        report.Reach("tutorial_core_done", now);
    }
}

std::optional<engine::Vec2> NextTutorialPress(engine::Runtime& runtime) {
    SceneObject* canvas = Canvas(runtime);
    if (!canvas) return std::nullopt;
    for (const TutorialStep& step : kSteps) {
        SceneObject* control = canvas->Find(step.control);
        if (!control || !Grown(*control, *canvas)) continue;
        if (auto at = PressableCentre(*control, "")) return at;
    }
    return std::nullopt;
}

}  // namespace app::autoplay
