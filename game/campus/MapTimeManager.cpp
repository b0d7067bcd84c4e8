/*
 * Runs the map clock as a routine that counts days while the map is shown and the clock is not
 * paused, then picks a building's event and opens its popup. Starts and pauses arrive through
 * startMapTimer and pauseMapTimer, events shared with the popups. A pause only sets a flag: the
 * routine lives on and idles frame by frame until the flag clears. Once the popup is open the
 * routine ends, and the next start begins a new round.
 */
#include "game/campus/MapTimeManager.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/calendar/model/CalendarRules.h"
#include "game/camera/CameraController.h"
#include "game/campus/BuildingHandler.h"
#include "game/campus/MapManager.h"
#include "game/campus/MapQnAPopup.h"
#include "game/campus/model/CampusRules.h"
#include "game/interface/PopupManager.h"
#include "game/shell/AreaFlags.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Metronome.h"
#include "game/shell/Require.h"

namespace game {

using namespace engine;

void MapTimeManager::Awake() {
    if (dateUpdateText) dateUpdateText->SetText("");
}

// Connected only while enabled, so a start or pause raised while the component is off has no
// effect on it.
void MapTimeManager::OnEnable() {
    startConnection_ = startMapTimer.Connect([this] { StartMapTimeProgression(); });
    pauseConnection_ = pauseMapTimer.Connect([this] { StopDateTimeProgression(); });
    toggleConnection_ =
        Require(timerStartAndPause, "MapTimeManager.timerStartAndPause").onClick.Connect([this] { ToggleStartAndPause(); });
}

void MapTimeManager::OnDisable() {
    startConnection_.Reset();
    pauseConnection_.Reset();
    toggleConnection_.Reset();
}

void MapTimeManager::Update() {
    Require(stateIcon, "MapTimeManager.stateIcon").SetSprite(isPaused ? playSprite : pauseSprite);
    if (display) display->SetBlocksRaycasts(display->Alpha() > 0);
}

void MapTimeManager::StartMapTimeProgression() {
    // The IsRunning test matters when the waiting routine has itself been stopped: a leftover
    // eventPending_ then cannot block the clock.
    if (eventPending_ && progression.IsRunning()) return;
    eventPending_ = false;
    // Two routines at once would both add to elapsedTime and count the days twice.
    progression.Stop();
    // Only a new round gets a full timer. A start with 10 seconds already counted goes on from 10.
    if (elapsedTime == 0) timer = kEventSeconds;
    isPaused = false;
    progression = StartRoutine(ProgressDateTime());
}

void MapTimeManager::StopDateTimeProgression() { isPaused = true; }

void MapTimeManager::ToggleStartAndPause() { isPaused = !isPaused; }

void MapTimeManager::UpdateIncrementFrequency(float newFrequency) {
    incrementFrequency = ClampIncrementFrequency(newFrequency);
}

void MapTimeManager::IncrementDay() {
    StepDay(day, month, year);
    char line[64];
    std::snprintf(line, sizeof line, "Date: %d/%d/%d", day, month, year);
    Log::Debug(line);
    if (dateUpdateText) dateUpdateText->SetText("");
}

// The pause comes first because the start clears isPaused; in the other order the clock would stay
// paused.
void MapTimeManager::RestartFresh() {
    pauseMapTimer.Raise();
    startMapTimer.Raise();
}

Routine MapTimeManager::ProgressDateTime() {
    // The days keep to their pace at any frame length (see Metronome).
    Metronome days;
    while (elapsedTime < timer) {
        if (isPaused && area_flags::isonMapArea) {
            // Restarting the beat in each idle frame keeps the idle time from counting towards the
            // next day.
            days.Restart();
            co_await NextFrame();
            Log::Debug("continue");
        } else if (!area_flags::isonMapArea) {
            days.Restart();
            co_await NextFrame();
            Log::Debug("break");
        } else {
            co_await days.Next(incrementFrequency);
            IncrementDay();
            // At the default 0.3 seconds a day, 83 days make 24.9, so the 84th ends a round of 25.
            elapsedTime += incrementFrequency;
        }
    }
    // Cleared before the event is picked, so that the next start sees 0 and begins a full round.
    elapsedTime = 0;
    GameplayScreenHandler& screen = Require(Finder::gameplayScreenHandler, "Finder.gameplayScreenHandler");
    MapManager& manager = Require(screen.mapManager, "GameplayScreenHandler.mapManager");
    BuildingHandler* building = manager.GetUnLockedBuildingQnASequence();
    if (!building) {
        // Restarting stops this very sequence: nothing may follow.
        RestartFresh();
        co_return;
    }
    pauseMapTimer.Raise();
    BuildingData& record = *building->buildingData;
    const int count = record.buildingQnAData ? int(record.buildingQnAData->QnAList.size()) : 0;
    // Advanced before the lookup, which receives the record with its new qnaSequence. A building
    // without a list passes a count of 0.
    record.qnaSequence = NextQnaSequence(record.qnaSequence, count);
    auto qna = manager.GetBuildingQnAData(record);
    if (!qna) {
        RestartFresh();
        co_return;
    }
    eventPending_ = true;
    Require(Finder::cameraController, "Finder.cameraController").FocusOnMainTeacher(building->Owner().Position());
    co_await Wait(kFocusSeconds);
    // The player may leave the map during the glide; the popup then waits until the map is shown
    // again.
    co_await Until([] { return area_flags::isonMapArea; });
    // From here on a start may replace this routine again.
    eventPending_ = false;
    PopupBase* popup = Require(Finder::popupManager, "Finder.popupManager").ShowPopup(PopupType::MapQnAPopup, true);
    Require(dynamic_cast<MapQnAPopup*>(popup), "the MapQnAPopup template").Init(building->buildingData, qna);
}

void MapTimeManager::DeclareReferences(ReferenceList& list) const {
    list.Add("dateUpdateText", dateUpdateText);
    list.Add("timerStartAndPause", timerStartAndPause);
    list.Add("stateIcon", stateIcon);
    list.Add("playSprite", playSprite.get());
    list.Add("pauseSprite", pauseSprite.get());
}

}  // namespace game
