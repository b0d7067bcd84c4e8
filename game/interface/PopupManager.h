#pragma once
// Opens popups by type from the template set, keeps the list of open ones, shows the
// popup canvas and its backdrop, and keeps the player off the school while any is open.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/interface/PopupBase.h"
#include "game/interface/PopupType.h"
#include "game/shell/SceneReferences.h"

namespace game {

class PopupAsset;
class PopupCanvas;

class PopupManager : public engine::Behaviour, public HasSceneReferences {
public:
    // Set on the scene.
    engine::Template popupCanvasTemplate;
    PopupAsset* popupAsset = nullptr;
    // May be set on the scene; otherwise made from the template when the manager is created.
    PopupCanvas* popupCanvas = nullptr;
    // Oldest first. The popups belong to the scene; each destroys itself on closing.
    std::vector<engine::Weak<PopupBase>> popupsOpened;
    // The number of open popups as of the last change of the list.
    static inline int PupupCount = 0;

    // The open popup of that type, or a new one grown in from its template; null when
    // the set holds no template of the type.
    PopupBase* ShowPopup(game::PopupType popupType, bool showTransparentBg);
    // Takes the popup, or the other popup on its object, off the list (it stays alive:
    // its own close destroys it).
    void HidePopup(PopupBase* popup);
    static int GetPopupCount() { return PupupCount; }

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RefreshCanvas();
};

}  // namespace game
