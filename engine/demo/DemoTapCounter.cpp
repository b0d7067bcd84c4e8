/*
 * Turns a press and release on the tagged collider into a counted tap, a new label text and a
 * confetti burst.
 */
#include "engine/demo/DemoTapCounter.h"

#include <string>

#include "engine/core/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleEffect.h"
#include "engine/world/Physics2D.h"

namespace engine {

void DemoTapCounter::Update() {
    // Remembered from the press, so a drag from the UI onto the ball does not count. Read before
    // the release test, so both may fall in one frame.
    if (Input::GetMouseButtonDown(0)) pressedOverUi_ = EventSystem::Current().IsPointerOverUI();
    if (!Input::GetMouseButtonUp(0) || pressedOverUi_) return;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    RaycastHit2D hit = Physics2D::OverlapPoint(camera->ScreenToWorld(Input::MousePosition()));
    if (!hit || hit.tag != "PlayerTapArea") return;
    ++taps_;
    if (Text* label = label_.Get()) label->SetText("World taps: " + std::to_string(taps_));
    if (ParticleEffect* burst = burst_.Get()) burst->Play();
}

}  // namespace engine
