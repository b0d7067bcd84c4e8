/*
 * Checks which new grades bring up the announcement box and that the box freezes the game while it
 * stands. The fixture stores the phase, sets up the scene through its base and takes a principal,
 * so each test begins with a school of one grade. The tests then add grades through the roster and
 * read the result from the showing flag, the overlay canvas, the calendar and dragging.
 */
#include "TutorialScene.h"
#include "game/interface/PopupType.h"
#include "game/persistence/PrefsData.h"

namespace tutorial_test {
namespace {

constexpr const char* kNewGradeText = "Congratulations you have unlocked a new grade";

// A school past its first event: the box comes in any phase.
class NewGradeBoxTest : public TutorialScene {
protected:
    // The phase must be stored before the base set-up, so that the scene starts with it.
    void SetUp() override {
        game::PrefsData::TutorialPhase.Set(1);
        TutorialScene::SetUp();
        ASSERT_TRUE(test::ChoosePrincipal(*app));
        app->Step();
    }
    void TearDown() override {
        TutorialScene::TearDown();
        // The flag is global and would carry a box left open by a failed test into the next one.
        game::tutorial_flags::isShowingGrade = false;
    }
    int HighestGrade() const {
        int highest = 0;
        for (const auto& category : Roster().schoolHierarchy->Children) highest = std::max(highest, category->gradeCount);
        return highest;
    }
};

TEST_F(NewGradeBoxTest, TheFirstGradeOfANewSchoolOpensUnderTheChoiceWithoutTheBox) {
    EXPECT_EQ(HighestGrade(), 1);
    EXPECT_FALSE(CanvasOn()) << "and no welcome past the first event";
    EXPECT_FALSE(game::TutorialManager::isShowingGrade);
}

TEST_F(NewGradeBoxTest, EachGradeUpToElevenIsAnnouncedAndTwelveIsNot) {
    // Away from the school the calendar's days stand still, so no life event comes between.
    game::area_flags::isMainGameArea = false;
    for (int grade = 2; grade <= 12; ++grade) {
        SCOPED_TRACE("grade " + std::to_string(grade));
        Roster().AddNewGradeEachYear();
        ASSERT_EQ(HighestGrade(), grade);
        // Flag and canvas must still be down here from the round of grade 11, whose box was
        // closed.
        if (grade == 12) {
            EXPECT_FALSE(CanvasOn());
            EXPECT_FALSE(game::TutorialManager::isShowingGrade);
            continue;
        }
        EXPECT_TRUE(game::TutorialManager::isShowingGrade);
        EXPECT_TRUE(CanvasOn());
        EXPECT_TRUE(CalendarPaused());
        EXPECT_FALSE(CanDrag());
        EXPECT_EQ(BoxText(), kNewGradeText);
        Continue();
        EXPECT_FALSE(game::TutorialManager::isShowingGrade);
        EXPECT_FALSE(CanvasOn());
        EXPECT_EQ(Tutorial().gradeUolockMask->LocalScale().x, 0) << "ready to grow in again";
        EXPECT_FALSE(CalendarPaused());
        EXPECT_TRUE(CanDrag());
    }
}

TEST_F(NewGradeBoxTest, AGradeThatOpensUnderAPopupComesWithoutTheBox) {
    ASSERT_NE(game::Finder::popupManager->ShowPopup(game::PopupType::settings, false), nullptr);
    Roster().AddNewGradeEachYear();
    EXPECT_EQ(HighestGrade(), 2);
    EXPECT_FALSE(game::TutorialManager::isShowingGrade);
    // Three more seconds under the open popup would reveal a box that was only late.
    app->Advance(3);
    EXPECT_FALSE(CanvasOn());
}

}  // namespace
}  // namespace tutorial_test
