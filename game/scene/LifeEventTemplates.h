#pragma once
// The templates of the life events: the life-event popup with its answer and candidate
// strips, the outcome popup with its two kinds of row, and the retirement notice.
#include <vector>

#include "engine/world/SpriteLoader.h"
#include "game/interface/Style.h"
#include "game/scene/PopupCard.h"
#include "game/scene/SceneTemplates.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class TeacherCardPopup;

// The parts every card popup with a person on it is made of, the school's and the map's.
// The eye on the title bar's left: while it is held the popup's card is transparent, so
// the player can look at what is behind it.
engine::SceneObject& AddHideButton(engine::SceneObject& card, TeacherCardPopup& popup);
// The card with the popup `attach` adds, its canvas group and the hide button.
PopupCard CardWithHide(engine::SceneObject& parent, const char* name, float height, const char* title,
                       TeacherCardPopup& (*attach)(engine::SceneObject&));
template <class Popup>
TeacherCardPopup& AttachCardPopup(engine::SceneObject& root) {
    return root.AddComponent<Popup>();
}
// Under the title: the portrait, the name line and a text in a soft grey box. Returns the
// boxed text; `bottom` is where the box ends.
engine::Text& CardHeader(TeacherCardPopup& popup, PopupCard& card, float portrait, float boxHeight,
                         const char* boxed, const style::TextStyle& look, float& bottom);

engine::SceneObject* BuildLifeEventPopup(engine::SceneObject& parent);
engine::SceneObject* BuildAnswerStrip(engine::SceneObject& parent);
engine::SceneObject* BuildCandidateStrip(engine::SceneObject& parent);
engine::SceneObject* BuildRewardPopup(engine::SceneObject& parent);
engine::SceneObject* BuildChangeRow(engine::SceneObject& parent);
engine::SceneObject* BuildRateRow(engine::SceneObject& parent);
engine::SceneObject* BuildRetirePopup(engine::SceneObject& parent);

// The icons of the outcome rows, on the school's outcome popup and the building events'.
template <class OutcomePopup>
void LoadOutcomeIcons(OutcomePopup& popup) {
    popup.iqIcon = engine::LoadSprite("art/ui/icon_iq.svg");
    popup.personaIcon = engine::LoadSprite("art/ui/icon_persona.svg");
    popup.skillIcon = engine::LoadSprite("art/ui/icon_skill.svg");
    popup.incomeIcon = engine::LoadSprite("art/ui/icon_income.svg");
    popup.enrollIcon = engine::LoadSprite("art/ui/icon_enroll.svg");
    popup.perstigeIcon = engine::LoadSprite("art/ui/icon_prestige.svg");
    popup.enrollTotalIcon = engine::LoadSprite("art/ui/icon_enroll_total.svg");
    popup.incomeTotalIcon = engine::LoadSprite("art/ui/icon_cash_total.svg");
}

// The strips and rows, by the names of the fields that hold them.
std::vector<SceneTemplate> LifeEventPartTemplates();

}  // namespace game
