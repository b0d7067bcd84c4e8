#pragma once
// Opens the popups a teacher figure asks for: its retirement notice, the first step of
// its successor's hire, and its profile. The figures stand below these popups and reach
// them through the requests they raise; this answers them while it is enabled.
// Retirements are served one at a time: several teachers can reach the age in one year,
// and they share the one notice, so those not shown wait on the roster (still aged 60 or
// more) and are offered as soon as the school runs with nothing else open.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class TeacherProfile;

class FigurePopups : public engine::Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Shows the figure's notice and pauses the calendar, unless a popup or a retirement is
    // under way; false when it was not shown.
    bool OfferRetirement(TeacherProfile& figure);

    // From a notice's showing until its successor's hire opens (the figure's lead-in to
    // the hire leaves nothing on screen).
    bool awaitingHire_ = false;
    engine::Connection retire_;
    engine::Connection successor_;
    engine::Connection profile_;
};

}  // namespace game
