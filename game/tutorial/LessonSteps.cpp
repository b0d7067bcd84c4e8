/*
 * Gives the lessons their shared steps as free functions that keep no state of their own. Each
 * object passes through Require together with a name, so a lesson hands over plain pointers and
 * the check sits in one place.
 */
#include "game/tutorial/LessonSteps.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/interface/MessagePopup.h"
#include "game/interface/PopupManager.h"
#include "game/shell/Finder.h"
#include "game/shell/Require.h"

namespace game::lesson_steps {

using namespace engine;

// Changes the scale only, so it undoes Shrink but not SwitchOff.
void Grow(SceneObject* object, const char* name, double seconds) {
    TweenScale(&Require(object, name), 1.f, seconds);
}

void Shrink(SceneObject* object, const char* name) { Require(object, name).SetLocalScale(0); }

void SwitchOff(SceneObject* object, const char* name) { Require(object, name).SetActive(false); }

void OverlayBlocks(Image* overlay, bool blocks) {
    Require(overlay, "TutorialManager.blackOverlay").SetRaycastTarget(blocks);
}

bool NothingOpen() { return PopupManager::PupupCount == 0; }

void ShowAlert(const std::string& message) {
    PopupManager& popups = Require(Finder::popupManager, "Finder.popupManager");
    auto* alert = dynamic_cast<MessagePopup*>(popups.ShowPopup(PopupType::message, true));
    // The cast gives null if the popup is of another type, and Require catches that as well.
    Require(alert, "the message popup template").InitMessage(message, kAlertTitle);
}

void Bob(SceneObject* arrow, const char* name) {
    SceneObject& a = Require(arrow, name);
    // The top is measured from where the arrow stands now: from 40 it rises to 140. A second call
    // in mid-bob would aim higher, so the old tween has to be killed first.
    TweenLocalY(&a, a.LocalPosition().y + kBobHeight, kBobSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
}

}  // namespace game::lesson_steps
