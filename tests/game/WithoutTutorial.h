#pragma once
// Tests of other parts play without the onboarding: right after the scene is built its
// tutorial manager is switched off, so no lesson starts, covers the screen or holds the
// calendar (the calendar and the growth ask whether a tutorial listens).
#include "game/tutorial/TutorialManager.h"

namespace test {

inline void SwitchOffTheTutorial() {
    if (auto* tutorial = game::TutorialManager::Instance()) tutorial->SetEnabled(false);
}

}  // namespace test
