#include "game/interface/panels/FigurePopups.h"

#include "engine/core/Log.h"
#include "game/calendar/LifeEventTexts.h"
#include "game/calendar/TeacherLifeEventPopup.h"
#include "game/calendar/model/CalendarEvents.h"
#include "game/calendar/TeacherRetirePopup.h"
#include "game/calendar/model/CalendarState.h"
#include "game/calendar/model/LifeEventRequests.h"
#include "game/interface/PopupManager.h"
#include "game/interface/panels/TeacherProfilePopup.h"
#include "game/shell/AreaFlags.h"
#include "game/shell/Finder.h"
#include "game/shell/Require.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/staff/TeacherManager.h"
#include "game/staff/TeacherProfile.h"

namespace game {

namespace {

template <class Popup>
Popup* Show(PopupType type) {
    PopupBase* popup = Require(Finder::popupManager, "Finder.popupManager").ShowPopup(type, true);
    return popup ? popup->Owner().GetComponent<Popup>() : nullptr;
}

// A figure past the age whose successor can be hired. One without a hire chain is left
// alone here: offering it again would only repeat the data error.
bool WaitsToRetire(const TeacherProfile& figure) {
    const auto& record = figure.teacher;
    return record && record->Info && record->Info->age >= TeacherProfile::kRetirementAge &&
           record->subjectStatdnQnAData && !record->subjectStatdnQnAData->HireQnAList.empty();
}

}  // namespace

bool FigurePopups::OfferRetirement(TeacherProfile& figure) {
    if (awaitingHire_ || PopupManager::GetPopupCount() > 0) return false;
    PopupBase* popup =
        Require(Finder::popupManager, "Finder.popupManager").ShowPopup(PopupType::TeacherRetirePopup, true);
    if (!popup) return false;
    if (auto* notice = popup->Owner().GetComponent<TeacherRetirePopup>()) notice->Init(&figure);
    awaitingHire_ = true;
    // The calendar stays paused until the player has seen the notice and hired.
    calendar_state::isPaused = true;
    return true;
}

void FigurePopups::Update() {
    // The retirements left waiting (the notice was busy, or a saved school kept them).
    if (calendar_state::isPaused || !area_flags::isMainGameArea || PopupManager::GetPopupCount() > 0) return;
    awaitingHire_ = false;
    auto* screen = Finder::gameplayScreenHandler;
    TeacherManager* roster = screen ? screen->teacherManager : nullptr;
    if (!roster) return;
    for (TeacherProfile* figure : roster->TeacherObjects())
        if (figure && WaitsToRetire(*figure)) {
            OfferRetirement(*figure);
            return;
        }
}

void FigurePopups::OnEnable() {
    retire_ = figure_requests::showRetirePopup.Connect([this](TeacherProfile& figure) { OfferRetirement(figure); });
    successor_ = figure_requests::showSuccessorHire.Connect(
        [this](TeacherProfile& figure, std::shared_ptr<QnA> event) {
            awaitingHire_ = false;
            if (event) {
                TeacherLifeEventPopup::Open(figure, event, true);
                return;
            }
            // Without a hire chain nobody can take the place; the calendar must not stay paused.
            engine::Log::Error("Data error: " + NameLine(*figure.teacher) + " has no hire chain for a successor");
            calendar_events::startDateTimer.Raise();
        });
    profile_ = figure_requests::showProfilePopup.Connect([](TeacherProfile& figure) {
        if (auto* popup = Show<TeacherProfilePopup>(PopupType::teacherProfilePopup))
            popup->Init(figure.teacher, figure.myAvatar);
    });
}

void FigurePopups::OnDisable() {
    retire_.Reset();
    successor_.Reset();
    profile_.Reset();
}

}  // namespace game
