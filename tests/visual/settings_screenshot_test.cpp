// Both settings forms over the gameplay screen, drawn by the SDL backend with the software
// renderer under Xvfb from the real scene, and the school-name popup. Kept as
// settings_form.png, settings_popup.png, settings_contact.png, name_popup.png and
// cheat_scene.png (the developer's panel) in the
// test's working folder (build/tests) for a person to look at. The test checks what a
// glance would: the switches' colours follow the settings, the version is shown.
#include <gtest/gtest.h>

#include "PngImage.h"
#include "XvfbDisplay.h"
#include "engine/backend/sdl/SdlApp.h"
#include "engine/core/Time.h"
#include "engine/platform/ScopedServices.h"
#include "engine/platform/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/interface/NameChangePopup.h"
#include "game/interface/PopupAsset.h"
#include "game/interface/PopupManager.h"
#include "game/interface/Settings.h"
#include "game/interface/SettingsPopup.h"
#include "game/persistence/DBRepo.h"
#include "game/persistence/PrefsData.h"
#include "game/scene/GameScene.h"
#include "game/scene/SceneList.h"
#include "game/scene/SettingsTemplates.h"
#include "game/shell/Finder.h"
#include "game/shell/flow/GameState.h"
#include "game/shell/StateManager.h"

namespace {

using test::Rgba;

// The "on" discs are accent blue, the "off" ones grey (each with a light gradient).
bool IsBlue(Rgba c) { return c.b - c.r > 100; }
bool IsGrey(Rgba c) { return std::abs(c.b - c.r) < 40 && c.r > 150; }

class SettingsScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_FALSE(test::XvfbDisplay::Get(&error).empty()) << error;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::SdlOptions options;
        options.softwareRenderer = true;
        auto opened = engine::SdlApp::Open(options);
        ASSERT_TRUE(opened.app) << opened.error;
        app = std::move(opened.app);
        game::BuildGameScene(app->GetRuntime());
        while (game::StateManager::curruntState != game::Finder::gameState->gamePlayState &&
               engine::Time::time < 20)
            app->Step(1.0 / 60);
        ASSERT_EQ(game::StateManager::curruntState, game::Finder::gameState->gamePlayState);
        app->Step(1.0 / 60);
    }
    void TearDown() override { game::StateManager::curruntState = nullptr; }

    // Lets the popup grow in, then saves the frame.
    test::PngImage Shoot(const char* file) {
        for (int i = 0; i < 45; ++i) app->Step(1.0 / 60);
        app->Draw();
        EXPECT_TRUE(app->SaveScreenshot(file));
        return test::PngImage(file);
    }
    static Rgba CentreOf(const test::PngImage& png, engine::Button* button) {
        engine::Rect r = engine::RectTransform::Of(button->Owner()).ScreenRect();
        // Left of the symbol, inside the disc.
        return png.At({r.x + r.width * 0.12f, r.y + r.height * 0.5f});
    }

    engine::ScopedServices services;
    std::unique_ptr<engine::SdlApp> app;
};

TEST_F(SettingsScreenshotTest, BothFormsShowTheirSwitchesAsTheSettingsAre) {
    game::PrefsData::MUSIC_ENABLED.Set(false);
    auto* opened = game::Finder::popupManager->ShowPopup(game::PopupType::settings, true);
    ASSERT_NE(opened, nullptr);
    auto* form = opened->Owner().GetComponent<game::Settings>();
    ASSERT_NE(form, nullptr) << "the player's form is Settings";
    test::PngImage shot = Shoot("settings_form.png");
    ASSERT_TRUE(shot.Loaded());
    EXPECT_TRUE(IsGrey(CentreOf(shot, form->_musicbtn))) << CentreOf(shot, form->_musicbtn);
    EXPECT_TRUE(IsBlue(CentreOf(shot, form->_soundbtn))) << CentreOf(shot, form->_soundbtn);
    EXPECT_TRUE(IsBlue(CentreOf(shot, form->_vibrationbtn))) << CentreOf(shot, form->_vibrationbtn);
    EXPECT_EQ(form->_versionText->GetText(), engine::Services::App().Version());
    form->Hide();
    app->Step(1.0 / 60);

    // The other form, authored after the first so that it is the one opened.
    game::PrefsData::VIBRATION_ENABLED.Set(false);
    game::Finder::popupManager->popupAsset->popups.push_back(
        {game::PopupType::settings, game::BuildSettingsPopup});
    opened = game::Finder::popupManager->ShowPopup(game::PopupType::settings, true);
    auto* popup = opened->Owner().GetComponent<game::SettingsPopup>();
    ASSERT_NE(popup, nullptr);
    shot = Shoot("settings_popup.png");
    ASSERT_TRUE(shot.Loaded());
    EXPECT_TRUE(IsBlue(CentreOf(shot, popup->soundButton))) << CentreOf(shot, popup->soundButton);
    EXPECT_TRUE(IsGrey(CentreOf(shot, popup->vibrateButton))) << CentreOf(shot, popup->vibrateButton);
    popup->contactUsButton->onClick.Invoke();
    EXPECT_TRUE(Shoot("settings_contact.png").Loaded());
    popup->closeButton->onClick.Invoke();
    app->Step(1.0 / 60);

    game::DBRepo::SetSchoolName("Maple Grove");
    opened = game::Finder::popupManager->ShowPopup(game::PopupType::nameChangePopup, true);
    opened->Owner().GetComponent<game::NameChangePopup>()->Init();
    EXPECT_TRUE(Shoot("name_popup.png").Loaded());
}

TEST_F(SettingsScreenshotTest, TheDevelopersButtonLeadsToTheCheatPanel) {
    game::RegisterScenes(app->GetRuntime(), true);
    auto* opened = game::Finder::popupManager->ShowPopup(game::PopupType::settings, true);
    ASSERT_NE(opened, nullptr);
    for (int i = 0; i < 45; ++i) app->Step(1.0 / 60);
    opened->Owner().GetComponent<game::Settings>()->_cheatbtn->onClick.Invoke();
    test::PngImage shot = Shoot("cheat_scene.png");
    ASSERT_TRUE(shot.Loaded());
    engine::SceneObject* back = app->GetRuntime().Find("CheatScene/CheatPanel/Card/Back");
    ASSERT_NE(back, nullptr);
    engine::Rect r = engine::RectTransform::Of(*back).ScreenRect();
    EXPECT_TRUE(IsBlue(shot.At({r.x + r.width * 0.1f, r.y + r.height * 0.5f})));
}

}  // namespace
