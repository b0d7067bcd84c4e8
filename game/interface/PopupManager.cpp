/*
 * Opens and tracks popups on one overlay canvas. Awake obtains the canvas, Start sets its scaling,
 * and ShowPopup makes a popup from its template, or returns the one already open, and adds a new
 * one to the list. HidePopup takes it off again; the caller destroys the object. Both changes end
 * in RefreshCanvas, which derives the canvas, the backdrop, the player's interaction and the
 * static count from the list.
 */
#include "game/interface/PopupManager.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/interface/PopupAsset.h"
#include "game/interface/PopupCanvas.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Require.h"

namespace game {

using namespace engine;

namespace {
// Above this width-to-height ratio (tablets) popups scale with the screen's height.
constexpr float kMatchHeightAboveRatio = 0.6f;
}  // namespace

void PopupManager::Awake() {
    // The count follows this scene's list, which starts empty.
    PupupCount = 0;
    // A canvas set on the scene is used as it stands, and no template is needed.
    if (popupCanvas) return;
    if (!popupCanvasTemplate) throw MissingReference("PopupManager.popupCanvasTemplate");
    SceneObject* canvas = Owner().GetRuntime().Instantiate(popupCanvasTemplate, &Owner());
    popupCanvas = canvas->GetComponent<PopupCanvas>();
    canvas->SetActive(false);
    Require(popupCanvas, "PopupManager: the popup canvas template's PopupCanvas");
}

// The count is static and outlives the manager, so it is reset here too.
void PopupManager::OnDestroy() { PupupCount = 0; }

void PopupManager::Start() {
    // 1080 by 2400 gives 0.45 and keeps the template's scaling; 1536 by 2048 gives 0.75 and
    // matches the height.
    if (float(Screen::width) / float(Screen::height) <= kMatchHeightAboveRatio) return;
    if (auto* scaler = Require(popupCanvas, "popupCanvas").Owner().GetComponent<CanvasScaler>())
        scaler->SetMatchWidthOrHeight(1);
}

PopupBase* PopupManager::ShowPopup(game::PopupType popupType, bool showTransparentBg) {
    // One popup per type: a second request returns the open one, whose backdrop setting stays as
    // first asked.
    for (auto& open : popupsOpened)
        if (open && open->PopupType() == popupType) return open.Get();

    const auto& popups = Require(popupAsset, "popupAsset").popups;
    const PopupTemplate* found = nullptr;
    for (const auto& t : popups)
        if (t.popupType == popupType) found = &t;  // the last of the type wins
    if (!found || !found->build) {
        Log::Error(std::string("No popup template of type ") + PopupTypeName(popupType));
        return nullptr;
    }

    PopupCanvas& canvas = Require(popupCanvas, "popupCanvas");
    SceneObject* object = Owner().GetRuntime().Instantiate(found->build, &canvas.Owner());
    auto* popup = object ? object->GetComponent<PopupBase>() : nullptr;
    if (!popup) {
        Log::Error(std::string("The template of type ") + PopupTypeName(popupType) +
                   " makes no popup");
        if (object) engine::Destroy(object);
        return nullptr;
    }

    object->SetLocalScale(0.f);
    // The OutBack ease overshoots full size a little before settling.
    TweenScale(object, 1.f, 0.5).SetEase(Ease::OutBack);
    popup->showTransparentBg = showTransparentBg;
    SceneObject* parent = showTransparentBg ? canvas.withTransparentBgParent
                                            : canvas.withoutTransparentBgParent;
    object->SetParent(&Require(parent, "popup canvas parent"));
    object->SetAsLastSibling();
    popupsOpened.emplace_back(popup);
    // Follows the add, so the count and the canvas include the new popup.
    RefreshCanvas();
    return popup;
}

void PopupManager::HidePopup(PopupBase* popup) {
    // One object may carry two popups of its type (the alert and the plain message); the
    // list holds the first, and either of them closes it.
    std::erase_if(popupsOpened, [popup](const Weak<PopupBase>& p) {
        return p && popup && &p->Owner() == &popup->Owner();
    });
    RefreshCanvas();
}

void PopupManager::RefreshCanvas() {
    PopupCanvas& canvas = Require(popupCanvas, "popupCanvas");
    GameplayScreenHandler& screen = Require(Finder::gameplayScreenHandler, "gameplayScreenHandler");
    if (popupsOpened.empty()) {
        canvas.Owner().SetActive(false);
        screen.canPlayerInteract = true;
    } else {
        canvas.Owner().SetActive(true);
        screen.canPlayerInteract = false;
        // One popup that wants the backdrop is enough; it goes when the last such popup leaves the
        // list.
        const bool wantsBackdrop = std::any_of(popupsOpened.begin(), popupsOpened.end(),
                                               [](const Weak<PopupBase>& p) {
                                                   return p && p->showTransparentBg;
                                               });
        Require(canvas.transparentBg, "transparentBg").SetActive(wantsBackdrop);
    }
    PupupCount = int(popupsOpened.size());
}

void PopupManager::DeclareReferences(ReferenceList& list) const {
    // A template is not an object pointer, so the manager itself marks it as present.
    list.Add("popupCanvasTemplate", popupCanvasTemplate ? this : nullptr);
    list.Add("popupAsset", popupAsset);
    list.Add("popupCanvas", popupCanvas);
}

}  // namespace game
