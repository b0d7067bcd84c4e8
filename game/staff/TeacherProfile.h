#pragma once
// One drawn teacher (or the principal): portrait, name, age and earnings. Where the
// school earns: every second it credits the teacher's income and enrolment while the
// calendar runs and the school is shown; it pays the salary at each month's end, ages
// the teacher each new year and starts the retirement at 60.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/camera/ITappable.h"
#include "game/content/CharacterAvatarAsset.h"
#include "game/content/TeacherKind.h"
#include "game/interface/Style.h"
#include "game/interface/TextMemo.h"
#include "game/shell/SceneReferences.h"
#include "game/staff/model/TeachersData.h"

namespace engine {
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace game {

class TeacherProfile : public engine::Behaviour, public ITappable, public HasSceneReferences {
public:
    std::shared_ptr<TeachersData> teacher;
    // Set on the template.
    engine::SpriteRenderer* iconRenderer = nullptr;
    engine::WorldText* nameText = nullptr;
    engine::WorldText* ageText = nullptr;
    engine::WorldText* earningText = nullptr;
    engine::WorldText* floatingText = nullptr;
    engine::WorldText* floatingSalaryText = nullptr;
    AvatarRef myAvatar;
    engine::Color positiveColor = style::positiveColor;
    engine::Color negativeColor = style::negativeColor;
    engine::RoutineHandle floatingTextSequence;
    engine::SceneObject* sectionHeadBadge = nullptr;
    std::vector<engine::SceneObject*> happyEmojiList;
    std::vector<engine::SceneObject*> nutralEmojiList;
    std::vector<engine::SceneObject*> sadEmojiList;
    // The ring round the portrait, in the colour of the teacher's category.
    engine::SpriteRenderer* ringRenderer = nullptr;
    std::vector<engine::Color> categoryRingColors;  // by SchoolCatagory
    engine::Color principalRingColor = style::cashColor;

    // How long an emoji shows, and how far and how fast the floating amounts rise.
    static constexpr double kEmojiSeconds = 1.5;
    static constexpr float kFloatRise = 2;
    static constexpr int kRetirementAge = 60;

    void Init();
    void UpdateUI();
    void ProfileUpdate();
    void ActiveFloatingText();
    void FloatingTextUpdate();
    void PlayEmoji(ResultEmoji resultEmoji);
    void AgeUpdate();
    void FloatingSalaryText();
    void HireAfterRetire();
    void OnTapInterection() override;

    bool IsPrincipal() const;
    void DeclareReferences(ReferenceList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine PerSecondSequence();
    engine::Routine HireSequence();
    void DeactivateEmoji();
    // How one floating amount rises and fades, and its tweens, played again at each float.
    struct FloatTweens {
        double seconds;
        bool hideAtEnd;
        engine::Tween rise;
        engine::Tween fade;
    };
    void Float(engine::WorldText& text, FloatTweens& tweens, engine::Color color);

    engine::Connection ageConnection_;
    engine::Connection salaryConnection_;
    engine::InvokeHandle emojiClear_;
    TextMemo<int> ageShown_;
    TextMemo<float> earningShown_;
    FloatTweens earningFloat_{1, false, {}, {}};
    FloatTweens salaryFloat_{2, true, {}, {}};
};

}  // namespace game
