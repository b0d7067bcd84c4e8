#pragma once
// Opens the popups a teacher figure asks for: its retirement notice, the first step of
// its successor's hire, and its profile. The figures stand below these popups and reach
// them through the requests they raise; this answers them while it is enabled.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class FigurePopups : public engine::Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection retire_;
    engine::Connection successor_;
    engine::Connection profile_;
};

}  // namespace game
