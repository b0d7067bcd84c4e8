#pragma once
// The outcome of an answered building event: the outcome text and a row per changed
// value. Its OK applies the change to the principal and the school and restarts the map
// clock.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/core/Sprite.h"
#include "game/calendar/TeacherCardPopup.h"
#include "game/interface/PopupActions.h"
#include "game/interface/Style.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class ResultHolder;
struct BuildingQnA;
struct ResultnReward;
struct TeachersData;

class MapQnARewards : public TeacherCardPopup {
public:
    game::PopupType popupType = game::PopupType::MapQnARewards;
    std::shared_ptr<TeachersData> teacher;  // the principal
    std::shared_ptr<ResultnReward> resultnReward;
    // Rows placed on the template, if any; left as the template has them.
    std::vector<ResultHolder*> resultHolders;
    // Set on the template.
    engine::Text* ansDiscriptionText = nullptr;
    engine::Template resultPatch1;  // a stat or total row
    engine::Template resultPatch2;  // a rate row
    engine::SceneObject* container = nullptr;
    engine::SpriteRef iqIcon, personaIcon, skillIcon, incomeIcon, enrollIcon, perstigeIcon, enrollTotalIcon,
        incomeTotalIcon;
    engine::Button* okButton = nullptr;
    // The top bar's colours of gains, losses and labels.
    engine::Color positiveColor = style::positiveColor;
    engine::Color negativeColor = style::negativeColor;
    engine::Color brownColor = style::brownColor;
    // The card, grown to hold the rows made (set on the template).
    engine::SceneObject* card = nullptr;
    float cardHeightAboveRows = 0;
    float cardMarginBelowRows = 0;

    game::PopupType PopupType() const override { return popupType; }

    void Init(std::shared_ptr<TeachersData> teachers, std::shared_ptr<ResultnReward> resultnRewards,
              std::shared_ptr<BuildingQnA> qnA);
    // Applies the outcome within the limits, restarts the map clock and closes.
    void OnClickOkButton();

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ButtonBindings bindings_;
};

}  // namespace game
