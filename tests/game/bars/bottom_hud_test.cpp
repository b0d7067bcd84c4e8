// The bottom bar on the real scene: the tabs' locks by enrolment and flag, what each tab
// switches, the blips, the school name, the rename and re-centre buttons.
#include <gtest/gtest.h>

#include "BarsScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "game/calendar/model/CalendarEvents.h"
#include "game/camera/CameraController.h"
#include "game/interface/NameChangePopup.h"
#include "game/shell/GameplayScreenHandler.h"

using namespace game;

namespace {

// Adds event counters to the gameplay fixture. Each handler raises one count, so a test can tell
// which events a tab raised and how often, and helpers press a button by its path and read which
// area is shown.
class BottomHudTest : public test::BarsScene {
protected:
    struct Counts {
        int saves = 0, enrolls = 0, prestiges = 0, mapStarts = 0, pauses = 0;
    } counts;
    engine::Connection watches[5];

    void SetUp() override {
        // The base set-up runs first because it starts the game and raises pauseDateTimer through
        // Hold. Connecting afterwards leaves those events out of the counts.
        test::BarsScene::SetUp();
        watches[0] = TeacherManager::saveCharacterData.Connect([this] { ++counts.saves; });
        watches[1] = GameplayScreenHandler::OnEnrollUpdate.Connect([this] { ++counts.enrolls; });
        watches[2] =
            GameplayScreenHandler::OnPrestigeUpdate.Connect([this] { ++counts.prestiges; });
        watches[3] = calendar_events::startMapTimer.Connect([this] { ++counts.mapStarts; });
        watches[4] = calendar_events::pauseDateTimer.Connect([this] { ++counts.pauses; });
    }

    // False means the button did not take the press, as with a locked tab. True means only that
    // the press landed; the handler may still ignore it.
    bool Click(engine::Button* button) {
        return bool(engine::ClickButton(*app, Path(&button->Owner())));
    }
    // Compares all three flags at once, so two areas marked as shown together would fail.
    bool OnlyArea(bool main, bool section, bool map) const {
        return BottomHUD::isMainGameArea == main && BottomHUD::isOnSectionArea == section &&
               BottomHUD::isonMapArea == map;
    }
    // The school is hidden through the scale of its parent object, so the scale is read here and
    // not whether the object is active.
    bool FiguresShown() const { return roster->objectParent->LocalScale().x == 1; }
};

TEST_F(BottomHudTest, TheBarOpensOnTheSchoolAndOwnsTheAreaFlags) {
    EXPECT_TRUE(OnlyArea(true, false, false));
    // Comparing addresses shows that both names refer to one variable, so a change through either
    // is seen by the other.
    EXPECT_EQ(&BottomHUD::isMainGameArea, &area_flags::isMainGameArea);
    EXPECT_TRUE(Finder::cameraController->isOnMainGame());
    EXPECT_EQ(Bottom().mainMenuBG->GetSprite(), Bottom().BUD_ActiveSprite);
    EXPECT_FLOAT_EQ(Bottom().mainMenuIcon->Owner().LocalPosition().y, BottomHUD::kActiveIconY);
    EXPECT_FLOAT_EQ(Bottom().mainMenuIcon->Owner().LocalScale().x, BottomHUD::kActiveIconScale);
    EXPECT_TRUE(Bottom().topBG->ActiveSelf());
    EXPECT_TRUE(Bottom().nameObj->ActiveSelf());
    EXPECT_TRUE(Bottom().zoomObject->ActiveSelf());
    EXPECT_FLOAT_EQ(Bottom().mainGameTimerCanvasGroup->Alpha(), 1);
}

TEST_F(BottomHudTest, TabsUnlockAboveTheirThresholdOrByTheirFlag) {
    struct Case {
        double enroll;
        bool sectionFlag, mapFlag;
        bool sectionOpen, mapOpen;
    };
    // Both limits are exclusive: exactly 10000 keeps the section tab locked and 10000.5 opens it,
    // and 25000 and 25001 do the same for the map. In the last two rows a flag opens its own tab
    // with no enrolment at all, and leaves the other locked.
    const Case cases[] = {
        {200, false, false, false, false},    {10000, false, false, false, false},
        {10000.5, false, false, true, false}, {25000, false, false, true, false},
        {25001, false, false, true, true},    {0, true, false, true, false},
        {0, false, true, false, true},
    };
    for (const auto& c : cases) {
        DBRepo::SetEnroll(c.enroll);
        PrefsData::IsSectionHead.Set(c.sectionFlag);
        PrefsData::IsMapOnBoarding.Set(c.mapFlag);
        // The bar has one frame to take up the new values before its locks are read.
        app->Step();
        const BottomHUD& b = Bottom();
        // Names the row by its enrolment and flags, since a failure inside the loop would not tell
        // which case it was.
        const std::string at = std::to_string(c.enroll) + (c.sectionFlag ? " section flag" : "") +
                               (c.mapFlag ? " map flag" : "");
        EXPECT_EQ(b.sectionMenu->Interactable(), c.sectionOpen) << at;
        EXPECT_EQ(b.sectionLockedTag->ActiveSelf(), !c.sectionOpen) << at;
        // An open tab shows the inactive sprite here, because the school is still the tab in use.
        EXPECT_EQ(b.sectionBG->GetSprite(),
                  c.sectionOpen ? b.BUD_InActiveSprite : b.BUD_LockedSprite)
            << at;
        EXPECT_EQ(b.sectionIcon->GetSprite(),
                  c.sectionOpen ? b.sectionMenu_UnlockedSprite : b.sectionMenu_LockedSprite)
            << at;
        EXPECT_EQ(b.map->Interactable(), c.mapOpen) << at;
        EXPECT_EQ(b.mapLockedTag->ActiveSelf(), !c.mapOpen) << at;
        EXPECT_EQ(b.mapBG->GetSprite(), c.mapOpen ? b.BUD_InActiveSprite : b.BUD_LockedSprite)
            << at;
        EXPECT_EQ(b.mapIcon->GetSprite(), c.mapOpen ? b.map_UnlockedSprite : b.map_LockedSprite)
            << at;
        // The unlock text is compared only while the tab is locked and its tag is showing.
        if (!c.sectionOpen) {
            EXPECT_EQ(b.sectionUnlockAtText->GetText(), "10K");
        }
        if (!c.mapOpen) {
            EXPECT_EQ(b.mapUnlockAtText->GetText(), "25K");
        }
    }
    // A locked tab takes no press.
    DBRepo::SetEnroll(10000);
    // With the flag off and the enrolment exactly at the limit the section tab is locked, so the
    // press fails and the school stays the area.
    PrefsData::IsSectionHead.Set(false);
    app->Step();
    EXPECT_FALSE(Click(Bottom().sectionMenu));
    EXPECT_TRUE(OnlyArea(true, false, false));
}

TEST_F(BottomHudTest, EachTabSwitchesItsAreaStepByStep) {
    // Above both limits, so that both tabs take presses.
    DBRepo::SetEnroll(30000);
    app->Step();
    engine::Camera& camera = *engine::Camera::Main();

    // Section heads: the flags, the save and the top bar's refresh; the camera and the
    // school stay as they were under the panel.
    const engine::Vec2 before = camera.Owner().Position();
    // Cleared first, so that finding it set afterwards shows that the tab did it.
    tutorial_flags::userClicked = false;
    // The blip is switched on so that the press has something to clear; the map and school tabs
    // below are prepared the same way.
    Bottom().ShowSectionHeadBlip(true);
    ASSERT_TRUE(Click(Bottom().sectionMenu));
    EXPECT_TRUE(OnlyArea(false, true, false));
    EXPECT_TRUE(tutorial_flags::userClicked);
    EXPECT_EQ(counts.saves, 1);
    EXPECT_EQ(counts.enrolls, 1);
    EXPECT_EQ(counts.prestiges, 1);
    EXPECT_FALSE(Bottom().sectionHeadBlip->ActiveSelf());
    EXPECT_FALSE(Bottom().topBgRenderer->Enabled());
    EXPECT_FALSE(Bottom().zoomObject->ActiveSelf());
    EXPECT_FALSE(Bottom().recenterObject->ActiveSelf());
    EXPECT_FLOAT_EQ(Bottom().mainGameTimerCanvasGroup->Alpha(), 0);
    // Position is compared with the value taken before the press, since the section panel covers
    // the school without moving the camera.
    EXPECT_EQ(camera.Owner().Position(), before);
    EXPECT_TRUE(FiguresShown());
    // The flags, counts and blip above are checked straight after the press, while the icon
    // heights, tab sprite and name are read after 0.6 seconds.
    app->Advance(0.6);
    EXPECT_EQ(Bottom().sectionBG->GetSprite(),
              Bottom().BUD_ActiveSprite);  // not relocked while shown
    EXPECT_FLOAT_EQ(Bottom().sectionIcon->Owner().LocalPosition().y, BottomHUD::kActiveIconY);
    EXPECT_FLOAT_EQ(Bottom().mainMenuIcon->Owner().LocalPosition().y, BottomHUD::kInactiveIconY);
    EXPECT_FALSE(Bottom().topBG->ActiveSelf());
    EXPECT_FALSE(Bottom().nameObj->ActiveSelf());

    // The map: the camera on the map, the school hidden, the map calendar started.
    Bottom().ShowMapBlip(true);
    ASSERT_TRUE(Click(Bottom().map));
    EXPECT_TRUE(OnlyArea(false, false, true));
    EXPECT_FALSE(Finder::cameraController->isOnMainGame());
    EXPECT_FALSE(FiguresShown());
    // One save came from the section tab and one from the map tab.
    EXPECT_EQ(counts.saves, 2);
    EXPECT_EQ(counts.mapStarts, 1);
    EXPECT_FALSE(Bottom().mapBlip->ActiveSelf());
    // Only the relation between the two orders is checked: the shown area lies above the other,
    // and the school tab turns it round again.
    EXPECT_LT(Bottom().mainGameArea->SortingOrder(), Bottom().mapArea->SortingOrder());
    EXPECT_FALSE(Bottom().zoomObject->ActiveSelf());  // as the section area left them

    // Back to the school: everything of the school comes back.
    Bottom().ShowMainGameBlip(true);
    ASSERT_TRUE(Click(Bottom().mainMenu));
    EXPECT_TRUE(OnlyArea(true, false, false));
    EXPECT_TRUE(Finder::cameraController->isOnMainGame());
    EXPECT_TRUE(FiguresShown());
    EXPECT_TRUE(Bottom().topBgRenderer->Enabled());
    EXPECT_TRUE(Bottom().zoomObject->ActiveSelf());
    EXPECT_TRUE(Bottom().recenterObject->ActiveSelf());
    EXPECT_FALSE(Bottom().mainBlip->ActiveSelf());
    EXPECT_GT(Bottom().mainGameArea->SortingOrder(), Bottom().mapArea->SortingOrder());
    EXPECT_EQ(counts.saves, 2);  // the school tab saves nothing
}

TEST_F(BottomHudTest, TheSchoolTabRestartsTheFloatersOnlyWhenComingBack) {
    DBRepo::SetEnroll(30000);
    // After 1.1 seconds the figure has no call pending, which the assertion confirms, so a pending
    // call later on must come from the tab.
    app->Advance(1.1);
    game::TeacherProfile& figure = *roster->teacherObjects[1];
    ASSERT_FALSE(figure.IsInvoking());
    // The school is already shown, so this press must not start the figure's calls again.
    ASSERT_TRUE(Click(Bottom().mainMenu));
    EXPECT_FALSE(figure.IsInvoking());
    // Leaving for the map and returning is what starts them.
    ASSERT_TRUE(Click(Bottom().map));
    ASSERT_TRUE(Click(Bottom().mainMenu));
    EXPECT_TRUE(figure.IsInvoking());
}

TEST_F(BottomHudTest, TabsIgnorePressesWhileTheButtonsAreHeld) {
    DBRepo::SetEnroll(30000);
    app->Step();
    DBRepo::SetCanInterectButton(false);
    // The press itself lands, unlike on a locked tab, so the click succeeds; it is the handler
    // that leaves the area, the saves and the map calendar alone.
    ASSERT_TRUE(Click(Bottom().map));
    ASSERT_TRUE(Click(Bottom().sectionMenu));
    EXPECT_TRUE(OnlyArea(true, false, false));
    EXPECT_EQ(counts.saves, 0);
    EXPECT_EQ(counts.mapStarts, 0);
}

TEST_F(BottomHudTest, TheSchoolNameReadsTheStoredWordAndANewSchoolIsMy) {
    // Only the word is stored, and the bar adds "School" when it shows the name.
    EXPECT_EQ(Bottom().schoolNameText->GetText(), "My School");
    EXPECT_EQ(DBRepo::GetSchoolName(), "My");
    DBRepo::SetSchoolName("Maple Grove");
    // The event and the direct call to UpdateScoolName further down must both refresh the text.
    BottomHUD::updateScoolName.Raise();
    EXPECT_EQ(Bottom().schoolNameText->GetText(), "Maple Grove School");
    // An empty name does not stay empty: the update shows "My" and also writes it back to the
    // store.
    DBRepo::SetSchoolName("");
    Bottom().UpdateScoolName();
    EXPECT_EQ(Bottom().schoolNameText->GetText(), "My School");
    EXPECT_EQ(DBRepo::GetSchoolName(), "My");
}

TEST_F(BottomHudTest, TheRenameButtonOpensItsPopupEvenWhileTheButtonsAreHeld) {
    DBRepo::SetSchoolName("Maple");
    DBRepo::SetCanInterectButton(false);
    ASSERT_TRUE(Click(Bottom().nameChangeBtn));
    // This stops the test before the first entry of popupsOpened is read from what could be an
    // empty list.
    ASSERT_EQ(PopupManager::PupupCount, 1);
    auto* popup = dynamic_cast<NameChangePopup*>(Finder::popupManager->popupsOpened[0].Get());
    ASSERT_NE(popup, nullptr);
    // The field holds the stored word alone, without the "School" that the bar adds.
    EXPECT_EQ(popup->inputField->GetText(), "Maple");
    // Held once: a mouse click on the bar does not also tap the figure under the pill.
    EXPECT_EQ(counts.pauses, 1);
}

TEST_F(BottomHudTest, ReCentreGlidesTheCameraToThePrincipal) {
    engine::Camera& camera = *engine::Camera::Main();
    // Moves the camera well away on both axes, so that the glide has a distance to cover in each.
    camera.Owner().SetPosition(camera.Owner().Position() + engine::Vec2{6, -9});
    ASSERT_TRUE(Click(Bottom().recenterButton));
    // The glide has ended after 0.6 seconds, so the camera can be compared with the figure to
    // within a thousandth of a unit.
    app->Advance(0.6);
    // The principal is the first figure in the roster. Its position is read after the glide, so
    // the comparison uses where it stands now.
    const engine::Vec2 principal = roster->teacherObjects[0]->Owner().Position();
    EXPECT_NEAR(camera.Owner().Position().x, principal.x, 1e-3);
    EXPECT_NEAR(camera.Owner().Position().y, principal.y, 1e-3);
}

}  // namespace
