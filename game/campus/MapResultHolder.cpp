/*
 * Fills one outcome row with an icon, a label and a value, fading the icon in when there is a
 * sprite and out when there is none.
 */
#include "game/campus/MapResultHolder.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/Require.h"

namespace game {

void MapResultHolder::Init(engine::SpriteRef thisicon, const std::string& impactedValue, const std::string& valueT) {
    // Tested before the sprite is moved into the icon below, after which thisicon may be empty.
    const float alpha = thisicon ? 1.0f : 0.0f;
    engine::Image& icon = Require(resultIcon, "resultIcon");
    if (auto* own = Owner().GetComponent<engine::Image>()) engine::TweenFade(own, alpha, kFadeSeconds);
    engine::TweenFade(&icon, alpha, kFadeSeconds);
    icon.SetSprite(std::move(thisicon));
    // An empty label keeps the text the row already has.
    if (!impactedValue.empty() && impactedValueText) impactedValueText->SetText(impactedValue);
    Require(valueText, "valueText").SetText(valueT);
}

void MapResultHolder::DeclareReferences(ReferenceList& list) const {
    list.Add("resultIcon", resultIcon);
    list.Add("valueText", valueText);
}

}  // namespace game
