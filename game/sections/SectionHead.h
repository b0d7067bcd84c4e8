#pragma once
// One section's slot in the section-head area: locked until the school's enrolment
// reaches its threshold, then an add button, and once filled the head's portrait, stats
// and what the head brings, with a button to remove it. The slot keeps nothing between
// openings: each Init reads the stored enrolment and the roster afresh.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/content/TeacherKind.h"
#include "game/interface/Style.h"
#include "game/shell/SceneReferences.h"
#include "game/staff/model/TeachersData.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class SectionHeadManager;

// The slot's name, shown as the title of its panels; none for `none`.
const char* SectionHeadTitle(SectionHeadType type);

class SectionHead : public engine::Behaviour, public HasSceneReferences {
public:
    // Set on the scene.
    SectionHeadType sectionHead = SectionHeadType::none;
    Teacher teacherFilter = Teacher::principal;  // handed to the picker
    int unlockThreshold = 0;                     // enrolment at which the slot opens
    bool isUnlock = false;
    std::shared_ptr<game::TeachersData> teachersData = std::make_shared<game::TeachersData>();

    engine::SceneObject* unlockedPanel = nullptr;
    engine::Text* unlockedSectionTitleText = nullptr;
    engine::Text* teacherNameText = nullptr;
    engine::Image* teacherIcon = nullptr;
    engine::Text* teacherAgeText = nullptr;
    engine::Text* teacherIQText = nullptr;
    engine::Text* teacherPersonaText = nullptr;
    engine::Text* teacherSkillText = nullptr;
    engine::Text* teacherIncomeText = nullptr;  // the head's prestige
    engine::Text* teacherEnrollText = nullptr;  // the head's enrolment per second
    engine::Button* fireButton = nullptr;

    engine::SceneObject* lockedPanel = nullptr;
    engine::Text* lockedSectionTitleText = nullptr;
    engine::Text* unlockAtText = nullptr;

    engine::SceneObject* addPanel = nullptr;
    engine::Text* addSectionTitleText = nullptr;
    engine::Button* addButton = nullptr;

    // The colours of gains and losses; the top bar's by default.
    engine::Color positiveColor = style::positiveColor;
    engine::Color negativeColor = style::negativeColor;

    const std::shared_ptr<game::TeachersData>& TeachersData() const { return teachersData; }
    void TeachersData(std::shared_ptr<game::TeachersData> record) { teachersData = std::move(record); }
    bool HasHead() const { return teachersData && teachersData->sectionHead != SectionHeadType::none; }

    // Recomputes the lock and the head and redraws the slot.
    void Init();
    void OnClickAddTeacher();
    void OnClickFireTeacher();

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowHead(game::TeachersData& head);
    SectionHeadManager& Manager() const;

    engine::Connection addConnection_;
    engine::Connection fireConnection_;
};

}  // namespace game
