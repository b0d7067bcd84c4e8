/*
 * Carries out the shared actions of the card popups: closing, hiding while held, filling the
 * header and fitting the height. Derived popups call ShowHeader first and FitCard once their
 * strips exist.
 */
#include "game/calendar/TeacherCardPopup.h"

#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/CharacterAvatarAsset.h"
#include "game/interface/PopupManager.h"
#include "game/shell/Finder.h"
#include "game/shell/Require.h"
#include "game/staff/model/TeacherPortrait.h"

namespace game {

// The manager is told first, while the popup it is handed still exists.
void TeacherCardPopup::Hide() {
    Require(Finder::popupManager, "Finder.popupManager").HidePopup(this);
    engine::Destroy(&Owner());
}

// Only the alpha changes and the object stays active; ShowClickUp puts it back to 1.
void TeacherCardPopup::HideOnClickDown() { Require(canvasGroup, "canvasGroup").SetAlpha(0); }
void TeacherCardPopup::ShowClickUp() { Require(canvasGroup, "canvasGroup").SetAlpha(1); }

void TeacherCardPopup::ShowHeader(const std::string& title, const std::string& name, const TeachersData& teacher) {
    Require(titleText, "titleText").SetText(title);
    Require(playerName, "playerName").SetText(name);
    Require(teacherIcon, "teacherIcon")
        .SetSprite(TeacherPortrait(Require(Finder::characterAvatarAsset, "Finder.characterAvatarAsset"), teacher));
}

void TeacherCardPopup::FitCard(engine::SceneObject* card, float above, const engine::VerticalLayoutGroup* stack,
                               float below) {
    if (!card || !stack) return;
    engine::RectTransform& rect = engine::RectTransform::Of(*card);
    // The width is kept. With 100 above, a stack of 240 and a margin of 20 the card becomes 360
    // high.
    rect.SetSizeDelta({rect.SizeDelta().x, above + stack->PreferredHeight() + below});
}

void TeacherCardPopup::DeclareReferences(ReferenceList& list) const {
    list.Add("titleText", titleText);
    list.Add("playerName", playerName);
    list.Add("teacherIcon", teacherIcon);
    list.Add("canvasGroup", canvasGroup);
    list.Add("hideButton", hideButton);
}

}  // namespace game
