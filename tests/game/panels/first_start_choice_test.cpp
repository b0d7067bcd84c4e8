// The first-start choice on the real scene: a new game opens it, continue does nothing
// until a candidate is chosen, and the chosen candidate becomes the principal.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/FirstStartChoice.h"
#include "game/WithoutTutorial.h"
#include "game/GameplayScene.h"
#include "game/calendar/model/CalendarState.h"
#include "game/interface/PopupManager.h"
#include "game/interface/panels/ChooseCharacter.h"
#include "game/persistence/DBRepo.h"
#include "game/staff/TeacherManager.h"

using namespace game;

namespace {

// Starts a new game up to the open choice and hands it to each test. The app is optional so that
// SetUp can clear the old state before the scene exists and TearDown can destroy the scene before
// it resets the globals. Those globals are static and would otherwise carry one test's game into
// the next.
class FirstStartChoiceTest : public ::testing::Test {
protected:
    engine::ScopedServices services;
    engine::LogCapture log;
    std::optional<engine::HeadlessApp> app;
    TeacherSelectionPopup* choice = nullptr;

    void SetUp() override {
        // Cleared first, so that the wait below ends on a state this scene has set and not on one
        // left from an earlier scene.
        StateManager::curruntState = nullptr;
        app.emplace();
        BuildGameScene(app->GetRuntime());
        test::SwitchOffTheTutorial();  // what follows the choice is the tutorial's test
        // The game needs some frames to reach play. The limit of 20 makes a start that hangs fail
        // here instead of running forever.
        ASSERT_TRUE(app->AdvanceUntil(
            [] { return StateManager::curruntState == Finder::gameState->gamePlayState; }, 20));
        app->Advance(0.6);  // grown in
        choice = test::OpenFirstStartChoice();
        ASSERT_NE(choice, nullptr);
    }
    void TearDown() override {
        // The scene goes first; from here on none of its objects can change the values reset
        // below.
        app.reset();
        StateManager::curruntState = nullptr;
        area_flags::isMainGameArea = false;
        calendar_state::isPaused = true;
        PopupManager::PupupCount = 0;
    }
    TeacherManager& Roster() const { return *Finder::gameplayScreenHandler->teacherManager; }
    // Takes the child's name within the choice and clicks the button found at that path. The
    // result tells whether the click worked, so tests assert on it.
    engine::UiActionResult Click(const char* child) { return engine::ClickButton(*app, test::ChoicePath(child)); }
    engine::Vec2 CentreOf(const char* child) {
        return engine::RectTransform::Of(*app->GetRuntime().Find(test::ChoicePath(child))).ScreenRect().Center();
    }
};

TEST_F(FirstStartChoiceTest, ANewGameOffersAMaleAndAFemalePrincipalWithAgeAndPortrait) {
    EXPECT_EQ(PopupManager::PupupCount, 1);
    // Both cards must pass the same checks: a complete record, the age as shown text, a portrait,
    // and the mark of a principal.
    for (ChooseCharacter* card : {choice->maleTeacher, choice->femaleTeacher}) {
        const auto& record = card->TeachersData();
        ASSERT_TRUE(record && record->Info && record->subjectStatdnQnAData);
        EXPECT_EQ(card->ageText->PlainText(), std::to_string(record->Info->age));
        EXPECT_NE(card->icon->GetSprite(), nullptr);
        EXPECT_TRUE(record->subjectStatdnQnAData->isPrinciple);
        // The index is -1 already while the candidate is only on offer, and the last test finds
        // the same value once the principal is hired.
        EXPECT_EQ(record->parentIndex, -1);
    }
    EXPECT_EQ(choice->maleTeachersData->Info->gender, Gender::Male);
    EXPECT_EQ(choice->femaleTeachersData->Info->gender, Gender::Female);
    // Two independent copies of the catalogue's principal.
    EXPECT_NE(choice->maleTeachersData->subjectStatdnQnAData, choice->femaleTeachersData->subjectStatdnQnAData);
}

TEST_F(FirstStartChoiceTest, ContinueDoesNothingUntilACandidateIsChosen) {
    // Three things show that the button is off, and all change together: it takes no input, its
    // outline is disabled, and it wears the inactive sprite.
    EXPECT_FALSE(choice->continueBtn->Interactable());
    EXPECT_FALSE(choice->continueBtnOutLine->Enabled());
    EXPECT_EQ(choice->continueBtnSprite->GetSprite(), choice->btnInActiveSprite);
    // A player's tap on it all the same.
    engine::TapScreen(*app, CentreOf("ContinueButton"));
    app->Advance(0.5);
    // The same pointer as before: the tap neither closed the choice nor opened a new one.
    EXPECT_EQ(test::OpenFirstStartChoice(), choice);
    EXPECT_TRUE(Roster().inGameTeachers.empty());
    // Saving stays off while no principal is chosen, so a game left at this point is not stored
    // half made.
    EXPECT_FALSE(DBRepo::GetCanSaveData());

    ASSERT_TRUE(Click("MaleTeacher"));
    app->Step();  // the button follows the choice on the next frame
    EXPECT_TRUE(choice->continueBtn->Interactable());
    EXPECT_TRUE(choice->continueBtnOutLine->Enabled());
    EXPECT_EQ(choice->continueBtnSprite->GetSprite(), choice->btnActiveSprite);
    EXPECT_EQ(choice->maleBgImage->GetSprite(), choice->activeBg);
    EXPECT_EQ(choice->femaleBgImage->GetSprite(), choice->inActiveBg);
}

// Chooses twice, so the second choice has to replace the first both in the backgrounds and in the
// principal who is hired.
TEST_F(FirstStartChoiceTest, FemaleThenMaleMakesTheMalePrincipalAndBuildsTheSchool) {
    // Fetched before continuing, because the popup is gone afterwards and must not be read through
    // its pointer any more.
    const auto male = choice->maleTeachersData;
    ASSERT_TRUE(Click("FemaleTeacher"));
    EXPECT_EQ(choice->femaleBgImage->GetSprite(), choice->activeBg);
    ASSERT_TRUE(Click("MaleTeacher"));
    EXPECT_EQ(choice->maleBgImage->GetSprite(), choice->activeBg);
    EXPECT_EQ(choice->femaleBgImage->GetSprite(), choice->inActiveBg);
    ASSERT_TRUE(Click("ContinueButton"));
    app->Step();

    EXPECT_EQ(test::OpenFirstStartChoice(), nullptr);
    EXPECT_EQ(PopupManager::PupupCount, 0);
    const auto& staff = Roster().inGameTeachers;
    ASSERT_EQ(staff.size(), 3u);  // the principal, an arts and craft and a language teacher
    // The roster holds the very record the card offered, not another copy, and holds it in first
    // place.
    EXPECT_EQ(staff[0], male);
    EXPECT_EQ(staff[0]->Info->gender, Gender::Male);
    EXPECT_EQ(staff[0]->parentIndex, -1);
    // The principal belongs to no school level and no grade, so both must be without a value and
    // not merely zero.
    EXPECT_FALSE(staff[0]->teacherParentRefrenc->schoolLevel.has_value());
    EXPECT_FALSE(staff[0]->teacherParentRefrenc->gradeLevel.has_value());
    EXPECT_TRUE(staff[0]->subjectStatdnQnAData->isPrinciple);
    EXPECT_TRUE(log.Contains("---TUTORIAL"));
    // Saving is on from now, and the calendar was started while the choice was still open.
    EXPECT_TRUE(DBRepo::GetCanSaveData());
    EXPECT_FALSE(calendar_state::isPaused);
}

}  // namespace
