/*
 * Ties the masks of the growth lessons to the objects they uncover. A mask gets a LessonMaskFit
 * holding a function that looks its targets up when called, since popups and their strips come and
 * go after the scene is built. The lookups start from Finder or from a building captured in
 * PlaceGrowthLessons, and check the pointers on the way, so a missing link gives a null entry or
 * an empty list.
 */
#include "game/scene/GrowthLessonPlacement.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/campus/BuilderHirePopup.h"
#include "game/campus/BuildingHandler.h"
#include "game/interface/PopupManager.h"
#include "game/scene/TutorialCanvas.h"
#include "game/sections/SectionHead.h"
#include "game/sections/SectionHeadManager.h"
#include "game/sections/TeacherSelectPopup.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Require.h"
#include "game/tutorial/LessonMaskFit.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

using namespace engine;

namespace {

using Targets = std::vector<SceneObject*>;

// Canvas units from the canvas's centre on the reference phone.
constexpr float kUnderBuildersY = -815;

void MoveTo(SceneObject* object, const char* name, Vec2 position) {
    RectTransform::Of(Require(object, name)).SetAnchoredPosition(position);
}

// The function is stored and not called here, so its targets need not exist yet; the mask itself
// must.
void Fit(SceneObject* mask, const char* name, std::function<Targets()> targets) {
    auto& fit = Require(mask, name).AddComponent<LessonMaskFit>();
    fit.targets = std::move(targets);
    fit.resize = LayoutSpotlight;
}

// The slot a first head is appointed to: the first section's, the one that opens first.
SectionHead* FirstSlot() {
    auto* screen = Finder::gameplayScreenHandler;
    auto* heads = screen ? screen->sectionHeadManager : nullptr;
    // The empty check comes before front(), which has no valid result on an empty container.
    return heads && !heads->sectionHeads.empty() ? heads->sectionHeads.front() : nullptr;
}

Targets Slot() {
    SectionHead* slot = FirstSlot();
    // The list has one entry in either case; without a slot that entry is null, so its reader has
    // to allow for null.
    return {slot ? &slot->Owner() : nullptr};
}

Targets SlotWithHeading() {
    SectionHead* slot = FirstSlot();
    // The heading is not part of the slot: it is looked up by name under the slot's parent.
    SceneObject* area = slot ? slot->Owner().Parent() : nullptr;
    return {slot ? &slot->Owner() : nullptr, area ? area->Find("Heading") : nullptr};
}

Targets AddButton() {
    SectionHead* slot = FirstSlot();
    return {slot && slot->addButton ? &slot->addButton->Owner() : nullptr};
}

// The picker's visible list.
Targets PickerList() {
    auto* screen = Finder::gameplayScreenHandler;
    auto* heads = screen ? screen->sectionHeadManager : nullptr;
    TeacherSelectPopup* picker = heads ? heads->TeacherSelectPopup() : nullptr;
    SceneObject* content = picker ? picker->container : nullptr;
    return {content ? content->Parent() : nullptr};
}

// The building's art and the panel shown above it.
Targets Building(SceneObject* place, SceneObject* BuildingHandler::*panel) {
    // The panel comes as a pointer to a member, so it is read from the building at call time, and
    // one function serves both the buy panel and the build timer.
    auto* building = place ? place->GetComponent<BuildingHandler>() : nullptr;
    if (!building) return {};
    return {place->Find("Building"), building->*panel};
}

// The builders' strips of the open builder popup.
Targets BuilderStrips() {
    Targets out;
    PopupManager* popups = Finder::popupManager;
    if (!popups) return out;
    for (auto& open : popups->popupsOpened) {
        // The cast picks the builder popup out of the open ones; another kind of popup, or a null
        // from Get, gives null and is skipped.
        auto* builders = dynamic_cast<BuilderHirePopup*>(open.Get());
        if (!builders || !builders->messageStripHolder) continue;
        for (const auto& strip : builders->messageStripHolder->Owner().Children()) out.push_back(strip.get());
    }
    return out;
}

}  // namespace

void PlaceGrowthLessons(TutorialManager& t) {
    Fit(t.sectionMask, "TutorialManager.sectionMask", SlotWithHeading);
    Fit(t.sectionAddMask, "TutorialManager.sectionAddMask", AddButton);
    Fit(t.sectionChooseMask, "TutorialManager.sectionChooseMask", PickerList);
    Fit(t.sectionNewHeadMask, "TutorialManager.sectionNewHeadMask", Slot);

    // Copied into a local so that the lambdas hold the object pointer and not the manager. The
    // manager's field must therefore be set before this runs.
    SceneObject* cafe = t.cafeteriaTransform;
    Fit(t.cafeMask, "TutorialManager.cafeMask", [cafe] { return Building(cafe, &BuildingHandler::lockedBuyPanel); });
    Fit(t.cafeBuildMask, "TutorialManager.cafeBuildMask",
        [cafe] { return Building(cafe, &BuildingHandler::BuildTimerPanel); });
    Fit(t.cafeTeacherChooseMask, "TutorialManager.cafeTeacherChooseMask", BuilderStrips);
    SceneObject* playground = t.playgroundTransform;
    Fit(t.buildMorePopup, "TutorialManager.buildMorePopup",
        [playground] { return Building(playground, &BuildingHandler::lockedBuyPanel); });

    // The builders' hint goes under the builder popup, clear of its strips.
    MoveTo(t.upgradePopup, "TutorialManager.upgradePopup", {0, kUnderBuildersY});
}

}  // namespace game
