/*
 * Turns the screen's safe area into anchors of the owner's rectangle, and touches the layout only
 * when that area or the screen size changes.
 */
#include "engine/ui/SafeAreaFitter.h"

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SafeAreaFitter::Apply() {
    Vec2 screen{float(Screen::width), float(Screen::height)};
    if (screen.x <= 0 || screen.y <= 0) return;
    if (Screen::safeArea == applied_ && screen == screen_) return;
    applied_ = Screen::safeArea;
    screen_ = screen;
    Rect s = Screen::safeArea;
    RectTransform& rt = RectTransform::Of(Owner());
    // An area from 100 to 1900 on a screen 2000 pixels high gives vertical anchors 0.05 and 0.95.
    rt.SetAnchors({s.x / screen.x, s.y / screen.y},
                  {(s.x + s.width) / screen.x, (s.y + s.height) / screen.y});
    rt.SetSizeDelta({0, 0});
    rt.SetAnchoredPosition({0, 0});
}

}  // namespace engine
