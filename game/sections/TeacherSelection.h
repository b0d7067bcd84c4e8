#pragma once
// One candidate row of a teacher picker: portrait, name, age, the three stats and what
// the candidate would bring, with a button that appoints it. The section-head picker
// fills rows through Init; another picker fills the shared part through ShowCandidate
// and gives the button its own appointment through SetOnSelect.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Sprite.h"
#include "game/interface/Style.h"
#include "game/shell/SceneReferences.h"
#include "game/staff/model/TeachersData.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class SectionHead;
class TeacherSelectPopup;

class TeacherSelection : public engine::Behaviour, public HasSceneReferences {
public:
    std::shared_ptr<TeachersData> teacher;
    bool isSectionHead = false;
    // Section-head rows.
    SectionHead* sectionHead = nullptr;
    SectionHeadType sectionHeadType = SectionHeadType::none;
    TeacherSelectPopup* teacherSelectPopup = nullptr;
    float meanValue = 0;

    // Set on the template.
    engine::Image* profileIcon = nullptr;
    engine::Text* teacherNameText = nullptr;
    engine::Text* teacherAgeText = nullptr;
    engine::Text* teacherEarningText = nullptr;
    engine::Text* teacherIQText = nullptr;
    engine::Text* teacherPersonaText = nullptr;
    engine::Text* teacherSkillText = nullptr;
    engine::Text* hireCash = nullptr;  // the price, on rows that cost something
    engine::Button* selectBtn = nullptr;
    engine::Image* btnImag = nullptr;
    engine::SpriteRef activeBtn;
    engine::SpriteRef inActiveBtn;
    engine::Color activeColor = style::accentColor;
    engine::Color inActiveColor = style::inactiveColor;
    engine::Color positiveColor = style::positiveColor;
    engine::Color negativeColor = style::negativeColor;

    const std::shared_ptr<TeachersData>& TeacherData() const { return teacher; }

    // A section-head row: the candidate rated as a head of its band, appointed free.
    void Init(TeacherSelectPopup* picker, std::shared_ptr<TeachersData> candidate, SectionHead* slot,
              SectionHeadType type);
    // The part every row shows: portrait, name, age, stats and the mean. The earnings
    // label and the price are the picker's to fill.
    void ShowCandidate(std::shared_ptr<TeachersData> candidate);
    // What the button does on a row that is not a section-head row.
    void SetOnSelect(std::function<void()> select) { onSelect_ = std::move(select); }
    void OnSelectThisTeacher();

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AppointSectionHead();

    std::function<void()> onSelect_;
    engine::Connection selectConnection_;
};

}  // namespace game
