/*
 * Fills in the two chart labels, a grade's and a category's, from references set on their
 * templates. A reference is demanded at the moment it is used, so a tag without confetti works as
 * long as none is asked for.
 */
#include "game/staff/GradeTag.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/ParticleEffect.h"
#include "game/shell/Require.h"

namespace game {

void GradeTag::Init(const std::string& grade, int multiplier, bool isPlay) {
    Require(gradeTagText, "GradeTag.gradeTagText").SetText(grade);
    auto& frame = Require(rectPos, "GradeTag.rectPos");
    // Three grades give a frame 3 * 285 = 855 wide.
    frame.SetSizeDelta({float(multiplier) * kGradeWidth, frame.SizeDelta().y});
    if (isPlay) Require(confeti, "GradeTag.confeti").Play();
}

void GradeTag::DeclareReferences(ReferenceList& list) const {
    list.Add("gradeTagText", gradeTagText);
    list.Add("rectPos", rectPos);
    list.Add("confeti", confeti);
}

void SchoolTag::Show(const std::string& category) {
    Require(schoolTagText, "SchoolTag.schoolTagText").SetText(category);
    // A name that is not in the list leaves the frame's colour as it was; if it is listed twice,
    // the later colour stays.
    for (const auto& [name, color] : categoryColors)
        if (name == category) Require(frame, "SchoolTag.frame").SetColor(color);
}

void SchoolTag::DeclareReferences(ReferenceList& list) const {
    list.Add("schoolTagText", schoolTagText);
    list.Add("frame", frame);
}

}  // namespace game
