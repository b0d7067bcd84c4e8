#pragma once
// The label of a grade node: every grade its category has opened, on a frame one grade
// unit wide per grade.
#include <string>

#include "engine/core/Component.h"
#include "game/shell/SceneReferences.h"

#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Image;
class Text;
class RectTransform;
class ParticleEffect;
}  // namespace engine

namespace game {

class GradeTag : public engine::Behaviour, public HasSceneReferences {
public:
    // The frame's width per grade, in the tag canvas's units.
    static constexpr float kGradeWidth = 285;

    // Set on the template.
    engine::Text* gradeTagText = nullptr;
    engine::RectTransform* rectPos = nullptr;
    engine::ParticleEffect* confeti = nullptr;

    // The text, a frame `multiplier` grades wide (its height kept), and confetti if asked.
    void Init(const std::string& grade, int multiplier, bool isPlay);

    void DeclareReferences(ReferenceList& list) const override;
};

// The label of a category node; its presence marks a node as a category.
class SchoolTag : public engine::Behaviour, public HasSceneReferences {
public:
    // Set on the template.
    engine::Text* schoolTagText = nullptr;
    engine::Image* frame = nullptr;
    std::vector<std::pair<std::string, engine::Color>> categoryColors;

    // The category's name, on a frame of the category's colour.
    void Show(const std::string& category);

    void DeclareReferences(ReferenceList& list) const override;
};

}  // namespace game
