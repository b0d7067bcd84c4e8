#pragma once
// A teacher's or the principal's profile, opened by a tap on the figure: portrait,
// title, name, age, description, job, stats, earnings and, for teachers, the salary.
// It changes nothing; closing it starts the calendar again.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/content/CharacterAvatarAsset.h"
#include "game/interface/PopupBase.h"
#include "game/interface/Style.h"
#include "game/shell/SceneReferences.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

struct TeachersData;

class TeacherProfilePopup : public PopupBase, public HasSceneReferences {
public:
    game::PopupType popupType = game::PopupType::teacherProfilePopup;
    // Set on the template.
    engine::Button* closeBtn = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* discriptionText = nullptr;
    engine::Text* jobText = nullptr;
    engine::Image* teacherIcon = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* ageText = nullptr;
    engine::Text* iQText = nullptr;
    engine::Text* personaText = nullptr;
    engine::Text* skillText = nullptr;
    engine::Text* incomeText = nullptr;
    engine::Text* enrollText = nullptr;
    engine::Text* salaryText = nullptr;
    engine::SceneObject* salaryObj = nullptr;
    std::shared_ptr<TeachersData> teachersData;
    // The top bar's colours of gains and losses.
    engine::Color positiveColor = style::positiveColor;
    engine::Color negativeColor = style::negativeColor;

    game::PopupType PopupType() const override { return popupType; }

    // The avatar is not needed: the portrait comes from the record.
    void Init(std::shared_ptr<TeachersData> teachersData, const AvatarRef& characterAvatar);
    void OnClickOnCloseBtn();
    void Hide();

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection click_;
};

}  // namespace game
