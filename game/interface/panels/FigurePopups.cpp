#include "game/interface/panels/FigurePopups.h"

#include "engine/core/Log.h"
#include "game/calendar/LifeEventTexts.h"
#include "game/calendar/TeacherLifeEventPopup.h"
#include "game/calendar/model/CalendarEvents.h"
#include "game/calendar/TeacherRetirePopup.h"
#include "game/calendar/model/LifeEventRequests.h"
#include "game/interface/PopupManager.h"
#include "game/interface/panels/TeacherProfilePopup.h"
#include "game/shell/Finder.h"
#include "game/shell/Require.h"
#include "game/staff/TeacherProfile.h"

namespace game {

namespace {

template <class Popup>
Popup* Show(PopupType type) {
    PopupBase* popup = Require(Finder::popupManager, "Finder.popupManager").ShowPopup(type, true);
    return popup ? popup->Owner().GetComponent<Popup>() : nullptr;
}

}  // namespace

void FigurePopups::OnEnable() {
    retire_ = figure_requests::showRetirePopup.Connect([](TeacherProfile& figure) {
        if (auto* popup = Show<TeacherRetirePopup>(PopupType::TeacherRetirePopup)) popup->Init(&figure);
    });
    successor_ = figure_requests::showSuccessorHire.Connect(
        [](TeacherProfile& figure, std::shared_ptr<QnA> event) {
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
