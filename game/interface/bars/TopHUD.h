#pragma once
// The bar at the top of the gameplay screen: cash, enrolment and prestige with the
// rates, each popping as it changes. Where a second of the school's whole income is
// credited, once per cash event; where the enrolment starts the section-head and
// campus-map lessons. Holds the colours of gains, losses and neutral amounts that the
// panels read.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/interface/Style.h"
#include "game/interface/TextMemo.h"
#include "game/shell/Pop.h"
#include "game/shell/SceneReferences.h"

namespace engine {
class Button;
class PreferenceStore;
class Text;
struct WriteStatus;
}  // namespace engine

namespace game {

class DateTimeManager;

class TopHUD : public engine::Behaviour, public HasSceneReferences {
public:
    // Set on the scene.
    engine::Text* coinText = nullptr;
    engine::Text* perSecCoinText = nullptr;
    engine::Text* enrollText = nullptr;
    engine::Text* perSecEnrollText = nullptr;
    engine::Text* prestigeText = nullptr;
    engine::Color positiveColor = style::positiveColor;
    engine::Color negativeColor = style::negativeColor;
    engine::Color brownColor = style::brownColor;
    engine::SceneObject* cash = nullptr;
    engine::SceneObject* enroll = nullptr;
    engine::SceneObject* prestige = nullptr;
    engine::Button* settingButton = nullptr;
    // The section-head area's own settings button; the area brings it.
    engine::Button* sectionHeadSettingBtn = nullptr;
    game::DateTimeManager* dateTimeManager = nullptr;
    // Shown while the store cannot keep the player's progress, gone once it can again.
    engine::SceneObject* saveNotice = nullptr;

    // The enrolment at which each lesson starts.
    static constexpr double kSectionTutorialEnroll = 10000;
    static constexpr double kMapTutorialEnroll = 25000;

    engine::Color PositiveColor() const { return positiveColor; }
    engine::Color NegativeColor() const { return negativeColor; }
    engine::Color BrownColor() const { return brownColor; }
    game::DateTimeManager* DateTimeManager() const { return dateTimeManager; }

    void OnCoinUpdate();
    void OnEnrollUpdate();
    void OnPrestigeUpdate();
    void ShowSettingsPopup();

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // True while the calendar's event timer has more than its last second to run.
    bool LessonsMayStart() const;
    void ShowRate(engine::Text& label, const std::string& text, float rate) const;
    void ShowWriteStatus(const engine::WriteStatus& status);

    engine::Connection cashConnection_;
    engine::Connection enrollConnection_;
    engine::Connection prestigeConnection_;
    engine::Connection settingConnection_;
    engine::Connection sectionSettingConnection_;
    engine::PreferenceStore* watchedStore_ = nullptr;
    int writeStatusListener_ = 0;
    TextMemo<double> coinShown_;
    TextMemo<float> coinRateShown_;
    TextMemo<double> enrollShown_;
    TextMemo<float> enrollRateShown_;
    TextMemo<int> prestigeShown_;
    Pop coinPop_;
    Pop enrollPop_;
    Pop prestigePop_;
};

}  // namespace game
