#pragma once
// A headless app at the reference size (one pixel per canvas unit) with shortcuts for
// placing boxes and buttons at exact rectangles.
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace engine {

class UiTest : public ::testing::Test {
protected:
    Runtime& Rt() { return app.GetRuntime(); }
    EventSystem& Events() { return Rt().System<EventSystem>(); }

    Canvas& MakeCanvas(const std::string& name, int order = 0, SceneObject* parent = nullptr) {
        Canvas& c = CreateCanvas(Rt(), name, parent);
        c.SetSortingOrder(order);
        return c;
    }
    // An image filling `r` (canvas units from the parent's lower-left corner).
    Image& Box(SceneObject& parent, const std::string& name, Rect r, Color color = Color::White()) {
        Image& image = CreateImage(parent, name, color);
        RectTransform& rt = RectTransform::Of(image.Owner());
        rt.Place({0, 0}, {r.width, r.height}, {r.x, r.y}, {0, 0});
        return image;
    }
    Button& ButtonAt(SceneObject& parent, const std::string& name, Rect r, int* clicks) {
        Image& image = Box(parent, name, r);
        auto& button = image.Owner().AddComponent<Button>();
        if (clicks) button.onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }
    std::string HitName(Vec2 p) {
        UiHit hit = Events().Raycast(p);
        return hit ? hit.object->Name() : "";
    }

    HeadlessApp app{0.01, 1080, 1920};
};

}  // namespace engine
