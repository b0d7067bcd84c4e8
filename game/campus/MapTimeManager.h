#pragma once
// The campus map's own clock: while the map is shown and the clock runs it counts map
// days and, every 25 seconds of running, opens the next event of a random bought
// building. It pays nothing, changes no school year and saves nothing.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Sprite.h"
#include "game/calendar/model/CalendarEvents.h"
#include "game/shell/SceneReferences.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

class MapTimeManager : public engine::Behaviour, public HasSceneReferences {
public:
    engine::Text* dateUpdateText = nullptr;  // set on the scene; always empty
    int day = 1;
    int month = 1;
    int year = 2024;
    float incrementFrequency = 0.3f;
    float timer = kEventSeconds;
    float elapsedTime = 0;
    engine::RoutineHandle progression;
    engine::Button* timerStartAndPause = nullptr;  // set on the scene
    static inline engine::Event<>& startMapTimer = calendar_events::startMapTimer;
    static inline engine::Event<>& pauseMapTimer = calendar_events::pauseMapTimer;
    bool isPaused = true;
    engine::Image* stateIcon = nullptr;  // set on the scene
    engine::SpriteRef playSprite;        // set on the scene
    engine::SpriteRef pauseSprite;       // set on the scene
    // The clock's display, faded in and out by the bottom bar; it sits where the school
    // calendar's does and takes touches only while it is seen.
    engine::CanvasGroup* display = nullptr;

    // Seconds of running between two building events.
    static constexpr float kEventSeconds = 25;
    // How long the camera's glide to the building takes before the event opens.
    static constexpr double kFocusSeconds = 0.5;

    bool IsPaused() const { return isPaused; }
    void StartMapTimeProgression();
    void StopDateTimeProgression();
    void ToggleStartAndPause();
    void UpdateIncrementFrequency(float newFrequency);
    void IncrementDay();

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine ProgressDateTime();
    void RestartFresh();

    // From the pick of an event until its popup opens. A start meanwhile (the map tab
    // pressed again after the player left during the glide) would stop the sequence that
    // is about to open it and lose the event; it leaves that sequence be.
    bool eventPending_ = false;
    engine::Connection startConnection_;
    engine::Connection pauseConnection_;
    engine::Connection toggleConnection_;
};

}  // namespace game
