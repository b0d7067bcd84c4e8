#pragma once
// The tab bar at the bottom of the gameplay screen and the owner of which area is shown:
// the school, the section heads' panel or the campus map. Keeps the section and map tabs
// locked until the school is large enough, shows the tabs' blips, the school's name with
// its rename button, and re-centres the camera on the school.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Sprite.h"
#include "game/shell/AreaFlags.h"
#include "game/shell/BottomBarEvents.h"
#include "game/shell/SceneReferences.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class BottomHUD : public engine::Behaviour, public HasSceneReferences {
public:
    // Exactly one is true once a tab has been selected; the tab handlers alone write them.
    static inline bool& isMainGameArea = area_flags::isMainGameArea;
    static inline bool& isonMapArea = area_flags::isonMapArea;
    static inline bool& isOnSectionArea = area_flags::isOnSectionArea;
    static inline engine::Event<>& updateScoolName = bottom_bar_events::updateScoolName;

    // Set on the scene.
    engine::SpriteRenderer* mainGameArea = nullptr;
    engine::SpriteRenderer* mapArea = nullptr;
    engine::Image* topBgRenderer = nullptr;
    engine::SceneObject* topBG = nullptr;
    engine::SceneObject* nameObj = nullptr;
    engine::CanvasGroup* sectionArea = nullptr;  // the section heads' panel
    engine::CanvasGroup* mainGameTimerCanvasGroup = nullptr;
    // The map calendar's display.
    engine::CanvasGroup* mapGameTimerCanvasGroup = nullptr;
    engine::SceneObject* zoomObject = nullptr;
    engine::SceneObject* recenterObject = nullptr;
    engine::Button* recenterButton = nullptr;
    engine::Button* mainMenu = nullptr;
    engine::Image* mainMenuBG = nullptr;
    engine::Image* mainMenuIcon = nullptr;
    engine::Button* sectionMenu = nullptr;
    engine::Image* sectionBG = nullptr;
    engine::Image* sectionIcon = nullptr;
    engine::Button* map = nullptr;
    engine::Image* mapBG = nullptr;
    engine::Image* mapIcon = nullptr;
    engine::SpriteRef BUD_ActiveSprite;
    engine::SpriteRef BUD_InActiveSprite;
    engine::SpriteRef BUD_LockedSprite;
    engine::SpriteRef sectionMenu_UnlockedSprite;
    engine::SpriteRef sectionMenu_LockedSprite;
    engine::SpriteRef map_UnlockedSprite;
    engine::SpriteRef map_LockedSprite;
    engine::SceneObject* mapLockedTag = nullptr;
    engine::Text* mapUnlockAtText = nullptr;
    engine::SceneObject* sectionLockedTag = nullptr;
    engine::Text* sectionUnlockAtText = nullptr;
    engine::SceneObject* mainBlip = nullptr;
    engine::SceneObject* sectionHeadBlip = nullptr;
    engine::SceneObject* mapBlip = nullptr;
    engine::Text* schoolNameText = nullptr;
    engine::Button* nameChangeBtn = nullptr;
    // The sorting orders of the shown area's background and of the other one; the scene
    // keeps both under everything drawn on the grounds.
    int frontSortingOrder = 0;
    int backSortingOrder = -1;

    // The enrolment each tab waits for, unless its tutorial has run.
    static constexpr double kSectionUnlockEnroll = 10000;
    static constexpr double kMapUnlockEnroll = 25000;
    // The icon's height in its tab, selected and not, and how fast it gets there.
    static constexpr float kActiveIconY = 90;
    static constexpr float kInactiveIconY = 30;
    static constexpr float kActiveIconScale = 1.3f;

    void OnClickMainBtn();
    void OnClickSectionBtn();
    void OnClickMapBtn();
    void OnClickCameraRecnter();
    void OnNameChangeBtnClick();

    void UpdateUI();
    void UpdateScoolName();
    void ShowSectionHeadBlip(bool flag);
    void ShowMainGameBlip(bool flag);
    void ShowMapBlip(bool flag);
    void ToggleTopBgAndName(bool flag);

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    struct Tab {
        engine::Image* background;
        engine::Image* icon;
    };
    void ActiveLook(Tab tab);
    void InactiveLook(Tab tab);
    void RefreshMapLock(double enroll);
    void RefreshSectionLock(double enroll);
    void RefreshLock(engine::Button* button, Tab tab, bool unlocked, engine::SceneObject* tag,
                     engine::Text* unlockAt, double threshold,
                     const engine::SpriteRef& unlockedIcon, const engine::SpriteRef& lockedIcon);
    void ShowSectionArea(bool shown);
    void ShowCalendars(float school, float campus);
    void ShowCameraControls(bool shown);
    void RestartFigureFloaters();

    engine::Connection mainConnection_;
    engine::Connection sectionConnection_;
    engine::Connection mapConnection_;
    engine::Connection recenterConnection_;
    engine::Connection nameConnection_;
    engine::Connection schoolNameConnection_;
};

}  // namespace game
