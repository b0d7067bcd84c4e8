/*
 * Builds the canvas that popups are shown on and the manager that owns the list of popup
 * templates. BuildPopupManager only stores BuildPopupCanvas as a function, so no canvas exists
 * until that function is called. The canvas component is given its two parents and the backdrop as
 * it is built.
 */
#include "game/scene/PopupCanvasTemplate.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/interface/PopupAsset.h"
#include "game/interface/Style.h"
#include "game/interface/PopupCanvas.h"
#include "game/interface/PopupManager.h"
#include "game/scene/SceneTemplates.h"

namespace game {

using namespace engine;

namespace {
// Over the bars and the world's controls, under the splash.
constexpr int kPopupCanvasOrder = 30;

SceneObject& Layer(SceneObject& parent, const char* name) {
    SceneObject& layer = CreateUiObject(parent, name);
    RectTransform::Of(layer).Stretch();
    return layer;
}
}  // namespace

SceneObject* BuildPopupCanvas(SceneObject& parent) {
    Canvas& canvas = CreateCanvas(parent.GetRuntime(), "PopupCanvas", &parent);
    canvas.SetSortingOrder(kPopupCanvasOrder);
    SceneObject& root = canvas.Owner();
    auto& popupCanvas = root.AddComponent<PopupCanvas>();
    popupCanvas.withoutTransparentBgParent = &Layer(root, "WithoutTransparentBg");
    // Has to be created between the two layers, because siblings draw in creation order: made
    // earlier or later, it would dim the wrong popups.
    Image& backdrop = CreateImage(root, "TransparentBg", style::backdropColor);
    RectTransform::Of(backdrop.Owner()).Stretch();
    popupCanvas.transparentBg = &backdrop.Owner();
    popupCanvas.withTransparentBgParent = &Layer(root, "WithTransparentBg");
    return &root;
}

PopupManager& BuildPopupManager(SceneObject& parent) {
    SceneObject* object = parent.CreateChild("PopupManager");
    auto& asset = object->AddComponent<PopupAsset>();
    asset.popups = PopupTemplates();
    auto& manager = object->AddComponent<PopupManager>();
    // The asset sits on the manager's own object, so the pointer lasts as long as that object
    // does.
    manager.popupAsset = &asset;
    manager.popupCanvasTemplate = BuildPopupCanvas;
    return manager;
}

}  // namespace game
