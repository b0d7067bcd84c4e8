#pragma once
// What the life-event, outcome and retirement popups share: a title, the name line and
// portrait of the teacher concerned, a hide button that makes the card transparent while
// held, and the close that tells the popup manager before the popup goes.
#include <string>

#include "game/interface/PopupBase.h"
#include "game/shell/SceneReferences.h"

namespace engine {
class CanvasGroup;
class Image;
class SceneObject;
class Text;
class VerticalLayoutGroup;
}  // namespace engine

namespace game {

struct TeachersData;

class TeacherCardPopup : public PopupBase, public HasSceneReferences {
public:
    // Set on the template.
    engine::Text* titleText = nullptr;
    engine::Text* playerName = nullptr;
    engine::Image* teacherIcon = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::SceneObject* hideButton = nullptr;

    void Hide();
    void HideOnClickDown();
    void ShowClickUp();

    void DeclareReferences(ReferenceList& list) const override;

protected:
    // The title, a name line and the record's portrait.
    void ShowHeader(const std::string& title, const std::string& name, const TeachersData& teacher);
    // Sizes `card` to what stands above `stack`, the stack's strips or rows, and a margin.
    static void FitCard(engine::SceneObject* card, float above, const engine::VerticalLayoutGroup* stack, float below);
};

}  // namespace game
