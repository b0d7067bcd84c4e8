#pragma once
// The real scene at the gameplay screen, with the calendars' events counted and the
// settings popups opened as the player would see them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/headless/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "game/GameplayScene.h"
#include "game/interface/CalendarCounts.h"
#include "game/interface/PopupAsset.h"
#include "game/interface/PopupManager.h"

namespace test {

class SettingsFixture : public ::testing::Test {
protected:
    GameplayScene scene;
    using Counts = CalendarCounts;
    CalendarCounter counter;
    Counts& counts = counter.counts;

    void SetUp() override {
        ASSERT_TRUE(scene.reached);
        scene.services.Audio().Clear();
    }

    // Opens a popup of the type, made by `build` when given (authored last, so it wins).
    template <class P>
    P* Open(game::PopupType type, engine::Template build = nullptr) {
        if (build) game::Finder::popupManager->popupAsset->popups.push_back({type, std::move(build)});
        game::PopupBase* popup = game::Finder::popupManager->ShowPopup(type, true);
        scene.app.Advance(0.6);  // grown in and started
        return popup ? popup->Owner().GetComponent<P>() : nullptr;
    }
    // A tap on the button, as the player would make it.
    engine::UiActionResult Click(engine::Button* button) {
        return engine::ClickButton(scene.app, button->Owner().Path());
    }
    // The sounds played on the effects source since the last call.
    std::vector<engine::AudioEvent> TakeEffects() {
        std::vector<engine::AudioEvent> effects;
        for (const auto& e : scene.services.Audio().Events())
            if (e.source == "effects") effects.push_back(e);
        scene.services.Audio().Clear();
        return effects;
    }
};

}  // namespace test
