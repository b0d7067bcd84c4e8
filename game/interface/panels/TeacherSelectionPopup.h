#pragma once
// The first-start choice of the principal: a male and a female candidate, each on a
// card; continuing puts the chosen one at the head of the roster and builds the school.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Sprite.h"
#include "game/content/CharacterDetails.h"
#include "game/interface/PopupBase.h"
#include "game/shell/SceneReferences.h"
#include "game/staff/model/TeachersData.h"

namespace engine {
class Button;
class Image;
class Outline;
}  // namespace engine

namespace game {

class ChooseCharacter;

class TeacherSelectionPopup : public PopupBase, public HasSceneReferences {
public:
    // Set on the template.
    game::PopupType popupType = game::PopupType::teacherSelectionPopup;
    ChooseCharacter* maleTeacher = nullptr;
    ChooseCharacter* femaleTeacher = nullptr;
    std::shared_ptr<TeachersData> maleTeachersData = std::make_shared<TeachersData>();
    engine::Image* maleBgImage = nullptr;
    std::shared_ptr<TeachersData> femaleTeachersData = std::make_shared<TeachersData>();
    engine::Image* femaleBgImage = nullptr;
    engine::Button* maleTeachersButton = nullptr;
    engine::Button* femaleTeachersButton = nullptr;
    engine::Button* continueBtn = nullptr;
    engine::Outline* continueBtnOutLine = nullptr;
    engine::Image* continueBtnSprite = nullptr;
    engine::SpriteRef btnActiveSprite;
    engine::SpriteRef btnInActiveSprite;
    Gender selectedTeacherGender = Gender::Male;
    engine::SpriteRef activeBg;
    engine::SpriteRef inActiveBg;
    bool isTeacherSelected = false;

    game::PopupType PopupType() const override { return popupType; }

    // Draws the two candidates. The roster opens the popup; the popup draws them when it
    // first runs unless someone has already.
    void Init();
    void OnClickContinue();
    void OnClickMale();
    void OnClickFemale();
    void Hide();

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void Select(Gender gender);

    bool initialised_ = false;
    engine::Connection maleConnection_;
    engine::Connection femaleConnection_;
    engine::Connection continueConnection_;
};

}  // namespace game
