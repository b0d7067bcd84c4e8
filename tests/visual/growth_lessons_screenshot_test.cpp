// The section-head and campus lessons drawn by the SDL backend under Xvfb with the
// software renderer, over the real scene: each alert, arrow, mask, hint and box in turn.
// Kept as lesson_*.png in the test's working folder (build/tests) for a person to look
// at; the test checks that each view draws the words it must.
#include <gtest/gtest.h>

#include "Commands.h"
#include "GameWindow.h"
#include "engine/backend/sdl/SdlApp.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ScopedServices.h"
#include "engine/ui/Button.h"
#include "game/calendar/DateTimeManager.h"
#include "game/calendar/model/CalendarState.h"
#include "game/campus/BuilderHirePopup.h"
#include "game/campus/BuildingHandler.h"
#include "game/interface/MessagePopup.h"
#include "game/interface/PopupManager.h"
#include "game/interface/bars/BottomHUD.h"
#include "game/persistence/DBRepo.h"
#include "game/persistence/PrefsData.h"
#include "game/scene/SchoolFixture.h"
#include "game/sections/SectionHead.h"
#include "game/sections/SectionHeadManager.h"
#include "game/sections/TeacherSelectPopup.h"
#include "game/sections/TeacherSelection.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/TutorialFlags.h"
#include "game/tutorial/TutorialManager.h"

namespace {

using namespace game;

// Drives the app by simulated time and takes the pictures. It keeps only a reference, so the app
// must outlive it.
class Shots {
public:
    explicit Shots(engine::SdlApp& app) : app_(app) {}
    void Run(double seconds) {
        // Fixed steps of a sixtieth of a second are fed in, so Run(0.5) is about 30 steps however
        // long they really take.
        for (double t = 0; t < seconds; t += 1.0 / 60) app_.Step(1.0 / 60);
    }
    // Saves lesson_<name>.png and tells whether it drew a text holding `words`.
    bool Shot(const std::string& name, const std::string& words) {
        app_.Draw();
        const bool saved = app_.SaveScreenshot("lesson_" + name + ".png");
        // Empty `words` skip the text check, for views such as the arrows where only the saving is
        // tested. Otherwise the draw list of the frame just drawn is searched, not the picture.
        const bool drawn = words.empty() || test::TextsContaining(app_.LastDrawList(), words) > 0;
        // Presented only after the screenshot is saved, since SDL does not promise the back
        // buffer's contents once a frame has been presented.
        app_.Present();
        return saved && drawn;
    }

private:
    engine::SdlApp& app_;
};

// Finds the first open popup of type T by dynamic_cast, or null when none is open. An entry whose
// pointer is null fails the cast and is passed over.
template <class T>
T* Open() {
    for (auto& p : Finder::popupManager->popupsOpened)
        if (auto* t = dynamic_cast<T*>(p.Get())) return t;
    return nullptr;
}

void CloseAlert() {
    auto* alert = Open<MessagePopup>();
    // A failed ASSERT returns from the function it stands in, so this helper has to return void.
    ASSERT_NE(alert, nullptr);
    alert->closeButton->onClick.Invoke();
}

TEST(GrowthLessonsScreenshotTest, EachStepOfTheSectionAndCampusLessonsDrawsOverTheScene) {
    // Declared before the app, so it is destroyed after it.
    engine::ScopedServices services;
    std::string error;
    auto opened = test::OpenGameAtGameplay(error);
    ASSERT_TRUE(opened) << error;
    engine::SdlApp& app = *opened;
    Shots shots(app);
    GameplayScreenHandler& screen = *Finder::gameplayScreenHandler;
    school_test::NewSchool(*screen.teacherManager);
    school_test::Hire(*screen.teacherManager, SchoolCatagory::ELEMENTARY_SCHOOL, 4);
    calendar_state::isPaused = true;
    PrefsData::TutorialPhase.Set(1);  // past the opening lessons
    TutorialManager& t = *TutorialManager::Instance();
    t.SetEnabled(true);  // once the school stands, so its first grade comes without a box
    shots.Run(0.5);

    DateTimeManager& calendar = *screen.dateTimeManager;
    calendar.timer = 9;  // the top bar starts no lesson in the timer's last second
    calendar.elapsedTime = 0;
    // Written again because the lessons have been enabled and running for half a second; the
    // section lesson then starts from phase 1 whatever that run did.
    PrefsData::TutorialPhase.Set(1);
    // The count is stored before the event is raised, so that listeners reading it back find the
    // new value.
    DBRepo::SetEnroll(10000);
    GameplayScreenHandler::OnEnrollUpdate.Raise();
    shots.Run(1);
    EXPECT_TRUE(shots.Shot("section_alert", "time to hire a section head"));
    CloseAlert();
    shots.Run(1);
    EXPECT_TRUE(shots.Shot("section_arrow", ""));
    // From here each step is moved on through the onClick of the game's own button, so the lesson
    // advances by the same handlers as in play.
    Finder::bottomHUD->sectionMenu->onClick.Invoke();
    shots.Run(3);
    EXPECT_TRUE(shots.Shot("section_area", "Continue"));
    t.sectionContinueButton->onClick.Invoke();
    shots.Run(1.2);
    EXPECT_TRUE(shots.Shot("section_add", "Appoint a head"));
    SectionHead& slot = *screen.sectionHeadManager->sectionHeads.at(0);
    slot.addButton->onClick.Invoke();
    shots.Run(1.2);
    EXPECT_TRUE(shots.Shot("section_picker", "Choose a section head"));
    screen.sectionHeadManager->TeacherSelectPopup()->pool.at(0)->selectBtn->onClick.Invoke();
    shots.Run(2.6);
    EXPECT_TRUE(shots.Shot("section_new_head", "Reach the student enrollment target"));
    t.TutorialBoxButton->onClick.Invoke();
    shots.Run(0.5);
    // Pressing the box's button ends the section lesson, and the overlay must be gone before the
    // campus lesson is started.
    EXPECT_FALSE(t.TutorialCanvas->ActiveSelf());

    // The cash is in place before the enrolment event starts the campus lesson, well ahead of the
    // press on Buy.
    DBRepo::SetCash(200000);
    calendar.elapsedTime = 0;
    DBRepo::SetEnroll(25001);
    GameplayScreenHandler::OnEnrollUpdate.Raise();
    shots.Run(1);
    EXPECT_TRUE(shots.Shot("campus_alert", "Students lack healthy meals"));
    CloseAlert();
    shots.Run(1);
    EXPECT_TRUE(shots.Shot("campus_arrow", ""));
    Finder::bottomHUD->map->onClick.Invoke();
    shots.Run(3);
    EXPECT_TRUE(shots.Shot("campus_cafeteria", "Buy"));
    BuildingHandler& cafe = *t.cafeteriaTransform->GetComponent<BuildingHandler>();
    cafe.buyBtn->onClick.Invoke();
    shots.Run(2.6);
    EXPECT_TRUE(shots.Shot("campus_builders", "Choose your builder"));
    auto* builders = Open<BuilderHirePopup>();
    ASSERT_NE(builders, nullptr);
    builders->Owner().GetComponentsInChildren<BuilderHire>().at(0)->button->onClick.Invoke();
    // Set after the builder is hired, to keep the construction short: 1.5 of the 3 seconds pass
    // before the next picture, which therefore shows the work half done.
    cafe.buildingData->buildTimer = 3;
    shots.Run(1.5);
    EXPECT_TRUE(shots.Shot("campus_building", ""));
    // The first 1.5 seconds use up the rest of the build timer; the other 5.1 leave time for what
    // follows, up to the closing box.
    shots.Run(1.5 + 1 + 1.6 + 2.5);
    EXPECT_TRUE(shots.Shot("campus_build_more", "Build more facilities"));
    // Nothing is pressed this time: the last box has to go away by itself within these 5.5
    // seconds.
    shots.Run(5.5);
    EXPECT_FALSE(t.TutorialCanvas->ActiveSelf());
    // This pointer is static and outlives the test, so it is cleared while the app still exists,
    // leaving nothing of this scene to a later test.
    StateManager::curruntState = nullptr;
}

}  // namespace
