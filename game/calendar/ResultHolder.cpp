/*
 * Fills one outcome row with its icon and texts and fades its images in or out.
 */
#include "game/calendar/ResultHolder.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/Require.h"

namespace game {

void ResultHolder::Init(engine::SpriteRef thisicon, const std::string& impacted, const std::string& valueT) {
    engine::Image& icon = Require(resultIcon, "resultIcon");
    // Must be read before the sprite is moved into the icon below.
    const float alpha = thisicon ? 1.f : 0.f;
    if (auto* own = Owner().GetComponent<engine::Image>()) engine::TweenFade(own, alpha, kFadeSeconds);
    engine::TweenFade(&icon, alpha, kFadeSeconds);
    icon.SetSprite(std::move(thisicon));
    // A rate row passes an empty change, and the label is then left as it is.
    if (!impacted.empty() && impactedValueText) impactedValueText->SetText(impacted);
    Require(valueText, "valueText").SetText(valueT);
}

void ResultHolder::DeclareReferences(ReferenceList& list) const {
    list.Add("resultIcon", resultIcon);
    list.Add("valueText", valueText);
}

}  // namespace game
