#pragma once
// One row of the outcome popup: an icon, the change (a rate row has none) and the value
// that results.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Sprite.h"
#include "game/shell/SceneReferences.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ResultHolder : public engine::Behaviour, public HasSceneReferences {
public:
    // Set on the template.
    engine::Image* resultIcon = nullptr;
    engine::Text* impactedValueText = nullptr;  // a rate row leaves it out
    engine::Text* valueText = nullptr;

    static constexpr double kFadeSeconds = 0.1;

    // Without an icon the row fades out.
    void Init(engine::SpriteRef thisicon, const std::string& impactedValueText, const std::string& valueT);

    void DeclareReferences(ReferenceList& list) const override;
};

}  // namespace game
