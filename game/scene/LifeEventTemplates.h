#pragma once
// The templates of the life events: the life-event popup with its answer and candidate
// strips, the outcome popup with its two kinds of row, and the retirement notice.
#include <vector>

#include "engine/world/SpriteLoader.h"
#include "game/scene/SceneTemplates.h"

namespace engine {
class SceneObject;
}

namespace game {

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
