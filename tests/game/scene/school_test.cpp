// The school on the real scene: a new school, its growth year by year, a restore of the
// saved roster, the chart, and the teacher figures' earnings, salaries and ageing.
#include <gtest/gtest.h>

#include "SchoolFixture.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ScopedServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"
#include "game/calendar/model/CalendarEvents.h"
#include "game/calendar/model/CalendarState.h"
#include "game/interface/PopupAsset.h"
#include "game/interface/PopupCanvas.h"
#include "game/interface/PopupManager.h"
#include "game/persistence/DBRepo.h"
#include "game/persistence/RecordSavers.h"
#include "game/shell/AreaFlags.h"
#include "game/staff/GradeTag.h"
#include "game/staff/model/HireAndEnroll.h"
#include "game/staff/model/SchoolGrowth.h"

using namespace game;
using engine::Vec2;

namespace {

// Fixture for the school tests. The services and the log outlive the app, which sits in an
// optional so that a test can drop it and start another on the same store; that is how a restart
// with saved data is played. Figures and hierarchy nodes belong to the running app, so take them
// again from `roster` after each Start.
class SchoolTest : public ::testing::Test {
protected:
    engine::ScopedServices services;
    engine::LogCapture log;
    std::optional<engine::HeadlessApp> app;
    TeacherManager* roster = nullptr;

    // These flags are globals shared by the tests of one process. The calendar begins paused, so
    // nothing is earned until a test sets isPaused to false.
    void SetUp() override {
        calendar_state::isPaused = true;
        area_flags::isMainGameArea = true;
        PopupManager::PupupCount = 0;
    }
    void TearDown() override {
        // The app goes first, while its services still exist, and the globals are set afterwards
        // so that whatever the scene's teardown leaves in them is overwritten.
        app.reset();
        StateManager::curruntState = nullptr;
        calendar_state::isPaused = true;
        area_flags::isMainGameArea = false;
        PopupManager::PupupCount = 0;
    }

    // Ends the running app, if there is one, and brings a fresh one to gameplay. The services are
    // kept, so a second call in one test meets whatever the first run saved.
    void Start() {
        app.reset();
        app.emplace();
        roster = school_test::StartGameplay(*app);
        ASSERT_NE(roster, nullptr);
    }
    // For tests that need the starting staff: figure 0 is the principal, 1 the arts and crafts
    // teacher and 2 the language teacher. The tests below rely on these indexes.
    void StartNewSchool() {
        Start();
        school_test::NewSchool(*roster);
    }

    // at() throws on a bad index, so a figure that was never made ends the test instead of reading
    // past the list.
    TeacherProfile* Figure(std::size_t i) const { return roster->teacherObjects.at(i); }
    SubjectStatsNQnAData& Stats(std::size_t i) const { return *Figure(i)->teacher->subjectStatdnQnAData; }
    // Only figure `i` earns and is paid, so its effect can be read off the totals.
    void OnlyFigureEarns(std::size_t i, float income, float enroll, float salary) {
        // All rates are zeroed before the chosen figure gets its own, the principal's included.
        // Calling this again for another figure therefore leaves nothing of the earlier choice.
        for (auto* f : roster->teacherObjects) {
            f->teacher->subjectStatdnQnAData->incomePerSec = 0;
            f->teacher->subjectStatdnQnAData->enrollPerSec = 0;
            f->teacher->subjectStatdnQnAData->salaryPerMonth = 0;
        }
        Stats(i).incomePerSec = income;
        Stats(i).enrollPerSec = enroll;
        Stats(i).salaryPerMonth = salary;
    }
    std::vector<std::string> CategoryNames() const {
        std::vector<std::string> out;
        // Name is optional; a node without one is listed as an empty string, so it still shows up
        // in a comparison.
        for (const auto& c : roster->schoolHierarchy->Children) out.push_back(c->Name.value_or(""));
        return out;
    }
    // A popup manager whose templates make bare popups, for the popups the figures open.
    void AddPopupManager() {
        // One class serves the three popup types, because the type is a field set on each
        // instance. The enum is written with its namespace since the PopupType() method hides its
        // name inside the class.
        struct BarePopup : PopupBase {
            game::PopupType type = game::PopupType::message;
            game::PopupType PopupType() const override { return type; }
        };
        // The whole tree is put together inside the callback, so the manager already has its asset
        // and canvas when Instantiate returns the finished object.
        engine::SceneObject* host = app->GetRuntime().Instantiate([](engine::SceneObject& staging) {
            engine::SceneObject* root = staging.CreateChild("TestPopups");
            engine::SceneObject* canvas = root->CreateChild("PopupCanvas");
            auto& c = canvas->AddComponent<PopupCanvas>();
            c.transparentBg = canvas->CreateChild("Backdrop");
            c.withTransparentBgParent = canvas->CreateChild("With");
            c.withoutTransparentBgParent = canvas->CreateChild("Without");
            auto& asset = root->AddComponent<PopupAsset>();
            for (auto type : {PopupType::TeacherRetirePopup, PopupType::teacherProfilePopup,
                              PopupType::teacherLifeEventPopup})
                asset.popups.push_back({type, [type](engine::SceneObject& parent) {
                                            // The type is captured by value: this function runs
                                            // when a popup is opened, long after the loop variable
                                            // is gone.
                                            auto* o = parent.CreateChild(PopupTypeName(type));
                                            o->AddComponent<BarePopup>().type = type;
                                            return o;
                                        }});
            auto& manager = root->AddComponent<PopupManager>();
            // The manager keeps plain addresses of components in its own tree, the asset on the
            // same root and the canvas on a child, so they share one lifetime.
            manager.popupAsset = &asset;
            manager.popupCanvas = &c;
            return root;
        });
        // Figures reach their popups through the Finder, so this helper has to run before the
        // action that should open one.
        Finder::popupManager = host->GetComponent<PopupManager>();
    }
    // Every label of the chart in the world: tag frames and the figures' portraits and
    // plates; the pairs that overlap, by name.
    std::vector<std::string> OverlappingLabels() const {
        struct Box {
            std::string name;
            engine::Rect r;
        };
        std::vector<Box> boxes;
        // Breadth-first walk from the principal, in which the list is also the queue. It grows
        // while it is being read, so the outer loop uses an index and asks for the size again each
        // time. The inner loop is not disturbed when the list reallocates, because it walks the
        // children of the node, not the list.
        std::vector<const SchoolHierarchy*> nodes{roster->schoolHierarchy.get()};
        for (std::size_t i = 0; i < nodes.size(); ++i)
            for (const auto& c : nodes[i]->Children) nodes.push_back(c.get());
        for (const SchoolHierarchy* n : nodes) {
            engine::SceneObject* o = n->Representation;
            // What a node adds depends on its components: a grade or category tag gives one box
            // under the node's name, and a figure gives two, named like "Ada/Ring" and
            // "Ada/Plate".
            if (auto* g = o->GetComponent<GradeTag>()) boxes.push_back({*n->Name, g->rectPos->WorldRect()});
            if (auto* c = o->GetComponent<SchoolTag>())
                boxes.push_back({*n->Name, engine::RectTransform::Of(c->frame->Owner()).WorldRect()});
            if (o->GetComponent<TeacherProfile>())
                for (const char* part : {"Ring", "Plate"})
                    boxes.push_back({*n->Name + "/" + part, o->Find(part)->GetComponent<engine::SpriteRenderer>()->Bounds()});
        }
        std::vector<std::string> out;
        for (std::size_t a = 0; a < boxes.size(); ++a)
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                const auto &p = boxes[a].r, &q = boxes[b].r;
                // The ring and plate of one figure are meant to touch, so that pair is left out.
                // "Ada/Ring" and "Ada/Plate" both cut to "Ada" and are skipped; a tag name such as
                // "Grade 1" has no slash, so the last condition keeps it in the comparison.
                const bool sameFigure = boxes[a].name.substr(0, boxes[a].name.find('/')) ==
                                        boxes[b].name.substr(0, boxes[b].name.find('/')) &&
                                        boxes[a].name.find('/') != std::string::npos;
                if (sameFigure) continue;
                // The comparisons are strict, so boxes that only share an edge do not overlap: one
                // from x 0 with width 3 and one from x 3 fail at 3 < 3.
                if (p.x < q.x + q.width && q.x < p.x + p.width && p.y < q.y + q.height && q.y < p.y + p.height)
                    out.push_back(boxes[a].name + " over " + boxes[b].name);
            }
        return out;
    }
    // Entries of the opened list can be null, so each is tested before it is asked for its type.
    bool PopupOpen(PopupType type) const {
        for (const auto& p : Finder::popupManager->popupsOpened)
            if (p && p->PopupType() == type) return true;
        return false;
    }
};

// Checks the starting school from three sides that must agree: the roster, the hierarchy, and the
// level list in the principal's own record.
TEST_F(SchoolTest, ANewSchoolIsThePrincipalElementaryGradeOneAndTwoTeachers) {
    StartNewSchool();
    ASSERT_EQ(roster->inGameTeachers.size(), 3u);
    ASSERT_EQ(roster->teacherObjects.size(), 3u);
    EXPECT_TRUE(roster->inGameTeachers[0]->subjectStatdnQnAData->isPrinciple);
    EXPECT_EQ(roster->inGameTeachers[1]->subjectStatdnQnAData->teacher, Teacher::ArtsCraftTeacher);
    EXPECT_EQ(roster->inGameTeachers[2]->subjectStatdnQnAData->teacher, Teacher::LanguageTeacher);
    const auto& root = *roster->schoolHierarchy;
    EXPECT_EQ(root.Name, "Principal");
    ASSERT_EQ(root.Children.size(), 1u);
    const auto& elementary = *root.Children[0];
    EXPECT_EQ(elementary.Name, "Elementary");
    ASSERT_EQ(elementary.Children.size(), 1u);
    EXPECT_EQ(elementary.Children[0]->Name, "Grade 1");
    EXPECT_EQ(elementary.Children[0]->Children.size(), 2u);
    // Starts at 1 because the principal stands above the categories and has no grade to be placed
    // in.
    for (std::size_t i = 1; i < 3; ++i) {
        const auto& ref = *roster->inGameTeachers[i]->teacherParentRefrenc;
        EXPECT_EQ(ref.schoolLevel, "Elementary");
        EXPECT_EQ(ref.gradeLevel, "Grade 1");
        // Each placed teacher holds its own copy; the catalogue's entry is marked taken.
        auto kind = Finder::subjectStatdnQnADataAsset->GetSchoolQnAData(Stats(i).teacher);
        EXPECT_NE(roster->inGameTeachers[i]->subjectStatdnQnAData, kind);
        EXPECT_TRUE(kind->isTaken);
    }
    const auto& levels = roster->GetPrincipalData()->schoolLevel;
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0]->schoolLevel, "Elementary");
    EXPECT_EQ(levels[0]->gradeCount, 1);
    EXPECT_EQ(levels[0]->grades, std::vector<std::string>{"Grade 1"});
    // Saving is still off on a new game: nothing is written yet.
    EXPECT_TRUE(CharacterDataListExtensions::CHARACTER_DATA_LIST().empty());
    // The four edges are principal to Elementary, Elementary to Grade 1, and Grade 1 to each of
    // its two teachers.
    EXPECT_EQ(roster->lineList.size(), 4u);  // one line per edge, drawn once
}

// Raises the yearly event until the school is full, comparing the hierarchy, the principal's
// record and the tags after each year, then raises it twice more to see that a full school keeps
// its shape.
TEST_F(SchoolTest, ElevenYearsGrowTheSchoolToTwelveGradesAndTheTwelfthChangesNothing) {
    StartNewSchool();
    for (int year = 1; year <= 11; ++year) {
        TeacherManager::addNewGradeAndSchool.Raise();
        // The principal's record mirrors every category, count and grade name at once.
        const auto& levels = roster->GetPrincipalData()->schoolLevel;
        const auto& categories = roster->schoolHierarchy->Children;
        ASSERT_EQ(levels.size(), categories.size()) << year;
        for (std::size_t c = 0; c < categories.size(); ++c) {
            const auto& node = *categories[c];
            EXPECT_EQ(levels[c]->schoolLevel, node.Name) << year;
            EXPECT_EQ(levels[c]->gradeCount, node.gradeCount) << year;
            // A category has a single grade node however many grades it holds; the node's name is
            // extended with each grade, joined by " | ".
            ASSERT_EQ(node.Children.size(), 1u) << year;
            EXPECT_EQ(levels[c]->grades, std::vector<std::string>{*node.Children[0]->Name}) << year;
            const auto* tag = node.Children[0]->Representation->GetComponent<GradeTag>();
            // gradeCount is the number of the category's last grade in the whole school, not how
            // many it holds. Junior at Grade 8 has gradeCount 8 and starts at 7, so 8 - 7 + 1 = 2
            // grades and a tag 570 wide.
            const int grades = node.gradeCount - SchoolGradeStartRangeCount(node.Name.value_or("")) + 1;
            EXPECT_FLOAT_EQ(tag->rectPos->SizeDelta().x, 285.f * float(grades)) << year;
            EXPECT_EQ(tag->gradeTagText->GetText(), *node.Children[0]->Name) << year;
        }
        // The school begins with Grade 1, so year 1 brings Grade 2 and year 11 brings Grade 12.
        const int highest = year + 1;
        EXPECT_EQ(categories.back()->gradeCount, highest);
    }
    EXPECT_EQ(CategoryNames(), (std::vector<std::string>{"Elementary", "Junior", "Senior"}));
    EXPECT_EQ(roster->GetSchool("Elementary")->Children[0]->Name,
              "Grade 1 | Grade 2 | Grade 3 | Grade 4 | Grade 5 | Grade 6");
    EXPECT_EQ(roster->GetSchool("Junior")->Children[0]->Name, "Grade 7 | Grade 8 | Grade 9");
    EXPECT_EQ(roster->GetSchool("Senior")->Children[0]->Name, "Grade 10 | Grade 11 | Grade 12");
    // The lines to the categories drop 1.75 below the principal and run across there.
    const Vec2 principal = roster->schoolHierarchy->Representation->Position();
    // Only lines of four points that start at the principal are counted: start, bend, bend, end. A
    // count of 3 therefore also says that no category stands straight below the principal, where
    // the line would have two points.
    int toCategories = 0;
    for (auto* line : roster->lineList) {
        const auto& p = line->GetComponent<engine::LineRenderer>()->points;
        if (p.front() == principal && p.size() == 4) {
            ++toCategories;
            EXPECT_NEAR(p[1].y, principal.y - 1.75f, 1e-4);
            EXPECT_EQ(p[1].y, p[2].y);
        }
    }
    EXPECT_EQ(toCategories, 3);

    // Saving is off on a new game, so it is switched on and one save is made by hand. Without it
    // there would be no stored text to compare with after the extra year.
    DBRepo::SetCanSaveData(true);
    TeacherManager::saveCharacterData.Raise();
    const std::string before = CharacterDataListExtensions::CHARACTER_DATA_LIST();
    const std::size_t lines = roster->lineList.size();
    // Drops the messages of the eleven years, so the count below belongs to the next raise alone.
    log.Clear();
    TeacherManager::addNewGradeAndSchool.Raise();
    EXPECT_EQ(log.Count("No further school categories available!"), 1);
    EXPECT_EQ(CharacterDataListExtensions::CHARACTER_DATA_LIST(), before);
    EXPECT_EQ(roster->lineList.size(), lines);
    EXPECT_EQ(roster->GetSchool("Senior")->gradeCount, 12);
    // The year that opens no grade still keeps what it did to the staff (their ages).
    roster->inGameTeachers.at(1)->Info->age += 1;
    TeacherManager::addNewGradeAndSchool.Raise();
    // Reads the age back from the repository, not from the live roster, to show that this last
    // event saved it.
    EXPECT_EQ(DBRepo::GetCharacterListData()->at(1)->Info->age, roster->inGameTeachers.at(1)->Info->age);
}

// Saves a school of eight grades and six teachers, starts the game again on the same store and
// compares what was rebuilt with what was saved.
TEST_F(SchoolTest, ARestoreRebuildsTheCategoriesPlacesTeachersByCategoryAndWritesNothing) {
    StartNewSchool();
    for (int i = 0; i < 7; ++i) TeacherManager::addNewGradeAndSchool.Raise();  // up to grade 8
    // New teachers go to the end of the roster, after the three of the new school, so the Junior
    // pair takes indexes 3 and 4 and the Elementary teacher index 5. Index 3 is the one whose
    // grade name is altered below.
    school_test::Hire(*roster, SchoolCatagory::JUNIOR_HIGH, 2);
    school_test::Hire(*roster, SchoolCatagory::ELEMENTARY_SCHOOL, 1);
    // The stored grade name is not read back: placement goes by the category.
    roster->inGameTeachers[3]->teacherParentRefrenc->gradeLevel = "Grade 99";
    DBRepo::SetCanSaveData(true);
    TeacherManager::saveCharacterData.Raise();
    const std::string saved = CharacterDataListExtensions::CHARACTER_DATA_LIST();
    ASSERT_FALSE(saved.empty());

    // From here on `roster` belongs to the second app, which was built from the saved text alone.
    Start();
    ASSERT_EQ(roster->inGameTeachers.size(), 6u);
    EXPECT_EQ(roster->teacherObjects.size(), 6u);
    EXPECT_EQ(CategoryNames(), (std::vector<std::string>{"Elementary", "Junior"}));
    const auto elementary = roster->GetSchool("Elementary");
    const auto junior = roster->GetSchool("Junior");
    EXPECT_EQ(elementary->Children[0]->Name, "Grade 1 | Grade 2 | Grade 3 | Grade 4 | Grade 5 | Grade 6");
    EXPECT_EQ(junior->Children[0]->Name, "Grade 7 | Grade 8");
    EXPECT_EQ(junior->gradeCount, 8);
    const auto* juniorTag = junior->Children[0]->Representation->GetComponent<GradeTag>();
    EXPECT_FLOAT_EQ(juniorTag->rectPos->SizeDelta().x, 2 * 285.f);
    // Three under Elementary are the two of the new school and the one hired; the principal is the
    // sixth teacher and stands in no grade.
    EXPECT_EQ(elementary->Children[0]->Children.size(), 3u);
    EXPECT_EQ(junior->Children[0]->Children.size(), 2u);
    // The figures must also hang under the grade's object in the scene, not just under its node in
    // the hierarchy.
    for (const auto& node : junior->Children[0]->Children)
        EXPECT_TRUE(node->Representation->IsChildOf(junior->Children[0]->Representation));
    // Saving was left on, so equal text means that the restore itself did not store anything, not
    // even a corrected form of "Grade 99".
    EXPECT_EQ(CharacterDataListExtensions::CHARACTER_DATA_LIST(), saved);
    // The log was not cleared in this test, so this covers both starts.
    EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Error), 0);
    // A small school with a wide grade label: nothing overlaps.
    const auto overlaps = OverlappingLabels();
    // The streamed front() is evaluated only when the check fails, and then the list has at least
    // one entry.
    EXPECT_TRUE(overlaps.empty()) << overlaps.front();
}

TEST_F(SchoolTest, NoLabelOfAGrownSchoolOverlapsAnother) {
    Start();
    school_test::GrowSchool(*roster);
    // Makes sure the chart is really crowded; on a small one the overlap check would prove little.
    EXPECT_GE(roster->teacherObjects.size(), 30u);
    const auto overlaps = OverlappingLabels();
    EXPECT_TRUE(overlaps.empty()) << overlaps.size() << " overlaps, first " << overlaps.front();
}

// Covers the same fallback on two paths, hiring a teacher and restoring one. Both must keep the
// teacher, move it to the newest open category and log one error.
TEST_F(SchoolTest, ATeacherOfACategoryNotYetOpenJoinsTheNewestAndARestartKeepsItThere) {
    StartNewSchool();
    // One more year gives Grade 2, so Elementary is still the only category, and therefore also
    // the newest, when the Senior teacher arrives.
    TeacherManager::addNewGradeAndSchool.Raise();
    log.Clear();
    auto senior = roster->GetNewTeacherData(Teacher::MathTeacherSR)[0];
    roster->AddNewTeacher(senior);
    EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("\"Senior\""));
    ASSERT_EQ(roster->inGameTeachers.size(), 4u);
    // The teacher's own reference is rewritten to the category it joined, so the record agrees
    // with its place in the chart.
    EXPECT_EQ(senior->teacherParentRefrenc->schoolLevel, "Elementary");
    EXPECT_EQ(roster->GetSchool("Elementary")->Children[0]->Children.size(), 3u);

    // A saved roster whose teacher names a category the principal lacks.
    senior->teacherParentRefrenc->schoolLevel = "Senior";
    // Hiring has already corrected the reference, so the missing category was put back by hand
    // above to get it into the saved text.
    DBRepo::SetCanSaveData(true);
    TeacherManager::saveCharacterData.Raise();
    // Forgets the error from hiring, so the single error counted next comes from the restore.
    log.Clear();
    Start();
    EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Error), 1);
    EXPECT_EQ(roster->teacherObjects.size(), 4u);
    EXPECT_EQ(roster->inGameTeachers[3]->teacherParentRefrenc->schoolLevel, "Elementary");
    EXPECT_EQ(roster->GetSchool("Elementary")->Children[0]->Children.size(), 3u);
}

// Pins the chart's geometry in numbers. Teachers stand 3 apart, centred under their grade, and
// rows are 4 apart; the tolerance allows for float rounding in world positions.
TEST_F(SchoolTest, TheChartStandsTeachersApartAndJoinsThemWithElbows) {
    StartNewSchool();
    school_test::Hire(*roster, SchoolCatagory::ELEMENTARY_SCHOOL, 1);
    const auto& grade = *roster->GetSchool("Elementary")->Children[0];
    ASSERT_EQ(grade.Children.size(), 3u);
    const Vec2 g = grade.Representation->Position();
    // With three teachers the middle one is right below the grade and the others are one spacing
    // to each side.
    const float offsets[] = {-3, 0, 3};
    for (std::size_t i = 0; i < 3; ++i) {
        const Vec2 t = grade.Children[i]->Representation->Position();
        EXPECT_NEAR(t.x - g.x, offsets[i], 1e-4) << i;
        EXPECT_NEAR(t.y - g.y, -4, 1e-4) << i;
    }
    const Vec2 principal = roster->schoolHierarchy->Representation->Position();
    const Vec2 elementary = roster->GetSchool("Elementary")->Representation->Position();
    EXPECT_NEAR(principal.y - elementary.y, 4, 1e-4);
    // Principal to Elementary, Elementary to Grade 1 and three teachers make five lines.
    ASSERT_EQ(roster->lineList.size(), 5u);
    for (auto* line : roster->lineList) {
        const auto* r = line->GetComponent<engine::LineRenderer>();
        EXPECT_FLOAT_EQ(r->startWidth, 0.1f);
        EXPECT_EQ(r->startColor, engine::Color::FromRgb(0x8FA3B8));
        ASSERT_GE(r->points.size(), 2u);  // an elbow of no width is a straight line
    }
    const auto& toCategory = roster->lineList[0]->GetComponent<engine::LineRenderer>()->points;
    ASSERT_EQ(toCategory.size(), 2u);  // the one category stands straight below
    EXPECT_EQ(toCategory[0], principal);
    // The last line runs to the rightmost teacher, 3 to the right of the grade. It drops 2, half
    // the row distance of 4, runs across at that height and drops to the figure, which gives four
    // points.
    const auto& toTeacher = roster->lineList.back()->GetComponent<engine::LineRenderer>()->points;
    EXPECT_NEAR(toTeacher[1].y, g.y - 2, 1e-4);
    ASSERT_EQ(toTeacher.size(), 4u);
    EXPECT_EQ(toTeacher[1].y, toTeacher[2].y);
    EXPECT_EQ(toTeacher[3], grade.Children[2]->Representation->Position());

    // Hiding the chart scales it away and hides the lines; showing brings both back.
    roster->DeActiveObjectParent();
    EXPECT_EQ(roster->objectParent->LocalScale(), Vec2(0, 0));
    EXPECT_FALSE(roster->connectionParent->ActiveSelf());
    roster->ActiveObjectParent();
    EXPECT_EQ(roster->objectParent->LocalScale(), Vec2(1, 1));
    EXPECT_TRUE(roster->connectionParent->ActiveSelf());
}

// Measures cash in windows of one second while income runs, then stops it in two ways, by pausing
// the calendar and by leaving the main area, and expects both totals and events to stand still.
TEST_F(SchoolTest, IncomeIsCreditedOncePerSecondOnlyWhileTheCalendarRunsAndTheSchoolIsShown) {
    StartNewSchool();
    OnlyFigureEarns(1, 2.5f, 1, 0);
    int cashEvents = 0;
    auto counting = GameplayScreenHandler::OnCashUpdate.Connect([&] { ++cashEvents; });
    calendar_state::isPaused = false;
    app->Advance(2.05);  // past the first second after Init and the first credit
    // The extra 0.05 above keeps both ends of each window away from the moment of the credit, so a
    // window holds exactly one. In numbers, cash grows by 2.5 + 7.5 = 10 a second.
    for (int second = 0; second < 3; ++second) {
        const double cash = DBRepo::GetCash(), enroll = DBRepo::GetEnroll();
        cashEvents = 0;
        app->Advance(1);
        // The figure's own 2.5, and the top bar's credit of the school's whole rate (2.5)
        // on each of the three cash events.
        EXPECT_DOUBLE_EQ(DBRepo::GetCash() - cash, 2.5 + 3 * 2.5) << second;
        // Enrolment grows by the figure's own 1 only; the cash events add nothing to it.
        EXPECT_DOUBLE_EQ(DBRepo::GetEnroll() - enroll, 1) << second;
        EXPECT_EQ(cashEvents, 3) << second;  // one per figure
    }
    EXPECT_EQ(Figure(1)->earningText->text, "$2.5/s");
    EXPECT_EQ(Figure(1)->floatingText->text, "$2.5/s");

    // The plus turns each lambda into a plain function pointer. Two lambdas have different types,
    // and the braced list needs one type for its elements.
    for (auto stop : {+[] { calendar_state::isPaused = true; }, +[] { area_flags::isMainGameArea = false; }}) {
        stop();
        app->Advance(1.01);  // a second already begun is still credited
        const double cash = DBRepo::GetCash();
        cashEvents = 0;
        app->Advance(3);
        EXPECT_EQ(DBRepo::GetCash(), cash);
        EXPECT_EQ(cashEvents, 0);
        // Each pass changes only one of the flags, but setting both back lets the next pass start
        // from the same running state. The 1.5 seconds after it get the credits going again before
        // the next stop.
        calendar_state::isPaused = false;
        area_flags::isMainGameArea = true;
        app->Advance(1.5);
    }
}

TEST_F(SchoolTest, EverySecondsFloatingAmountRisesAndFadesAlongTheSamePath) {
    // The first float is made, the later ones play the same tweens again: every one
    // must rise from the earning label and fade frame for frame alike.
    StartNewSchool();
    OnlyFigureEarns(1, 2.5f, 1, 0);
    calendar_state::isPaused = false;
    engine::WorldText& floating = *Figure(1)->floatingText;
    const engine::SceneObject& label = Figure(1)->earningText->Owner();
    std::vector<std::vector<std::pair<float, float>>> floats;  // (rise, alpha) per frame
    // Steps single frames, because a jump of a whole second would hide the path between its ends.
    for (int frame = 0; frame < 450; ++frame) {
        app->Step();
        const float rise = floating.Owner().Position().y - label.Position().y;
        // A frame with full alpha and no rise starts a new float. Frames before the first such one
        // are dropped, as they belong to no float.
        if (floating.color.a == 1 && rise == 0) floats.emplace_back();
        if (!floats.empty()) floats.back().emplace_back(rise, floating.color.a);
    }
    ASSERT_GE(floats.size(), 4u);
    // The last float may be cut short by the end of the loop, so it is only ever the right side of
    // a comparison; that is also why the frames run to the shorter of the two lengths.
    for (std::size_t k = 0; k + 1 < floats.size(); ++k) {
        const auto& a = floats[k];
        const auto& b = floats[k + 1];
        // A whole second each, but the last frames go to the next float.
        ASSERT_GE(a.size(), 90u) << k;
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
            // Exact equality is intended: the same tweens played over the same frame steps give
            // identical values, and any leftover from the float before would shift them.
            ASSERT_EQ(a[i], b[i]) << "float " << k << " frame " << i;
            if (i > 0) {
                ASSERT_TRUE(a[i].first >= a[i - 1].first && a[i].second <= a[i - 1].second) << i;
            }
        }
    }
    const auto& first = floats[0];
    // The final frame falls just short of the end of the tweens, hence the loose bounds on height
    // and alpha.
    EXPECT_NEAR(first.back().first, TeacherProfile::kFloatRise, 0.1f);
    EXPECT_LT(first.back().second, 0.05f);
}

TEST_F(SchoolTest, SalaryIsPaidAtAMonthsEndOnlyWhenRunningShownAndAffordable) {
    StartNewSchool();
    OnlyFigureEarns(1, 0, 0, 150);
    Stats(0).salaryPerMonth = 1000;  // the principal draws none
    struct Case {
        bool paused, mainArea;
        double cash, after;
    };
    // Only the first and last cases pay: 1000 - 150 = 850 and 151 - 150 = 1. Pausing or leaving
    // the main area stops payment, and so does having exactly 150, because the cash must be
    // greater than the salary.
    const Case cases[] = {
        {false, true, 1000, 850}, {true, true, 1000, 1000}, {false, false, 1000, 1000},
        {false, true, 150, 150},  {false, true, 151, 1},
    };
    for (const auto& c : cases) {
        calendar_state::isPaused = c.paused;
        area_flags::isMainGameArea = c.mainArea;
        DBRepo::SetCash(c.cash);
        calendar_events::monthlySalaryDeduct.Raise();
        EXPECT_DOUBLE_EQ(DBRepo::GetCash(), c.after) << c.paused << c.mainArea << c.cash;
        // The text depends on the calendar and the area, not on the cash: in the fourth case
        // nothing is deducted and it still appears.
        EXPECT_EQ(Figure(1)->floatingSalaryText->Owner().ActiveSelf(), !c.paused && c.mainArea);
        app->Advance(2.1);  // the salary text rises and goes
        EXPECT_FALSE(Figure(1)->floatingSalaryText->Owner().ActiveSelf());
    }
    EXPECT_EQ(Figure(1)->floatingSalaryText->text, "$150/m");
}

// One year change takes one teacher over the limit, 59 to 60, and another from 30 to 31, so a
// single popup shows that only the first retires.
TEST_F(SchoolTest, ATeacherOfFiftyNineRetiresAtTheYearChange) {
    StartNewSchool();
    AddPopupManager();
    Figure(1)->teacher->Info->age = 59;
    Figure(2)->teacher->Info->age = 30;
    // Set running first, so that the paused calendar at the end can only come from the popup
    // having opened.
    calendar_state::isPaused = false;
    calendar_events::yearChangeTrigger.Raise();
    EXPECT_EQ(Figure(1)->teacher->Info->age, 60);
    EXPECT_EQ(Figure(1)->ageText->text, "60");
    EXPECT_EQ(Figure(2)->ageText->text, "31");
    EXPECT_TRUE(PopupOpen(PopupType::TeacherRetirePopup));
    EXPECT_EQ(PopupManager::PupupCount, 1);
    EXPECT_TRUE(calendar_state::isPaused);
}

TEST_F(SchoolTest, TappingAFigureOpensItsProfileAndPausesTheCalendar) {
    StartNewSchool();
    AddPopupManager();
    int pauses = 0;
    auto counting = calendar_events::pauseDateTimer.Connect([&] { ++pauses; });
    engine::Camera& camera = *engine::Camera::Main();
    app->Advance(1);  // the camera's glide to the new grade has ended
    const Vec2 figure = Figure(1)->Owner().Position();
    // Centring the camera on the figure puts it on the screen, and the screen point is worked out
    // only after that, since it depends on where the camera stands.
    camera.Owner().SetPosition(figure);
    app->Step();
    const Vec2 screen = camera.WorldToScreen(figure);
    // Pressed on the figure and released off it: nothing.
    app->Press(screen);
    app->Step();
    app->Release(screen + Vec2{400, 0});
    app->Step(2);
    EXPECT_FALSE(PopupOpen(PopupType::teacherProfilePopup));
    app->Tap(screen);
    app->Step();
    EXPECT_TRUE(PopupOpen(PopupType::teacherProfilePopup));
    // One pause in all: the press that was released elsewhere did not raise the event either.
    EXPECT_EQ(pauses, 1);
}

TEST_F(SchoolTest, EmojiShowForTheResultAndAllClearAfterASecondAndAHalf) {
    StartNewSchool();
    TeacherProfile& f = *Figure(1);
    auto shown = [&](const std::vector<engine::SceneObject*>& list) {
        int n = 0;
        // ActiveSelf() is a bool, so each active emoji adds 1.
        for (auto* e : list) n += e->ActiveSelf();
        return n;
    };
    f.PlayEmoji(ResultEmoji::sad);
    EXPECT_EQ(shown(f.sadEmojiList), 1);
    // Playing `none` takes away the emoji already on show and puts up no other.
    f.PlayEmoji(ResultEmoji::none);
    EXPECT_EQ(shown(f.sadEmojiList) + shown(f.happyEmojiList) + shown(f.nutralEmojiList), 0);
    f.PlayEmoji(ResultEmoji::happy);
    // 1.4 and then 0.2 more seconds lie on both sides of the 1.5 after which the emoji go.
    app->Advance(1.4);
    EXPECT_EQ(shown(f.happyEmojiList), 1);
    app->Advance(0.2);
    EXPECT_EQ(shown(f.happyEmojiList), 0);
}

// The expected totals are 1.5 + 3 = 4.5 cash and 2 - 4 = -2 enrolment, the -4 being the section
// head's enrollValue, which may be negative. Prestige counts the head's 7 alone.
TEST_F(SchoolTest, LookUpsAndTotals) {
    StartNewSchool();
    OnlyFigureEarns(0, 1.5f, 2, 0);
    Stats(2).incomePerSec = 3;
    Figure(2)->teacher->sectionHead = SectionHeadType::juniorHighSectionHead;
    Figure(2)->teacher->enrollValue = -4;
    Figure(2)->teacher->perstige = 7;
    Figure(1)->teacher->perstige = 100;  // not a head: does not count
    EXPECT_FLOAT_EQ(roster->PerSecCashCalculation(), 4.5f);
    EXPECT_FLOAT_EQ(roster->PerSecEnrollCalculation(), -2.f);
    EXPECT_EQ(roster->PerstigeCalculation(), 7);
    EXPECT_EQ(roster->GetMatchedSectionHead(SectionHeadType::juniorHighSectionHead), Figure(2)->teacher);
    const auto nobody = roster->GetMatchedSectionHead(SectionHeadType::seniorHighSectionHead);
    EXPECT_EQ(nobody->sectionHead, SectionHeadType::none);
    EXPECT_EQ(roster->inGameTeachers.size(), 3u);

    // Two teachers owning one number: the figure made first wins.
    auto shared = std::make_shared<QnA>();
    shared->qnaSequenceNo = 777;
    // Figure 2 gets the number first, so a win for figure 1 cannot come from the order of adding.
    // Figure 1 gets a separate copy, which lets the pointer comparison tell whose question was
    // returned.
    Stats(2).QnAList.push_back(shared);
    Stats(1).QnAList.push_back(std::make_shared<QnA>(*shared));
    EXPECT_EQ(roster->GetTeacherWithMatchedQnASequnce(777), Figure(1));
    EXPECT_EQ(roster->GetTeacherMatchedQnASequnce(777), Stats(1).QnAList.back());
    EXPECT_EQ(roster->GetTeacherWithMatchedQnASequnce(778), nullptr);
    EXPECT_EQ(roster->GetTeacherMatchedQnASequnce(778), nullptr);
}

TEST_F(SchoolTest, TheSectionHeadTableCoversEveryMeanAndAGapGivesZeroWithOneError) {
    Start();
    EXPECT_TRUE(UncoveredMeans(roster->hireAndEnrollValues).empty());
    EXPECT_EQ(roster->GetPerstige(-100), -5);
    EXPECT_EQ(roster->GetEnrollPerSecValue(95), 10);
    log.Clear();
    // 150 lies outside the table, so the lookup falls back to 0 and logs the value it could not
    // place.
    EXPECT_EQ(roster->GetPerstige(150), 0);
    EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("150"));
    // These two spacings are the source of the 3 and 4 that the chart test measures.
    EXPECT_EQ(roster->horizontalSpacing, 3);
    EXPECT_EQ(roster->verticalSpacing, 4);
}

}  // namespace
