// The retirement notice and the successor's hire on the real scene, and the profile of a
// teacher and of the principal.
#include "EventsFixture.h"

#include "engine/ui/Image.h"
#include "engine/world/WorldText.h"
#include "game/calendar/TeacherRetirePopup.h"
#include "game/interface/panels/TeacherProfilePopup.h"
#include "game/persistence/DBRepo.h"
#include "game/shell/BottomBarEvents.h"
#include "game/shell/TutorialFlags.h"

using namespace game;
using events_test::EventsTest;
using events_test::RowTexts;

namespace {

// The year's turn takes a teacher set to 59 into retirement, and the test then walks the
// three-step hire chain: choose a candidate, answer, answer. Values taken before the event are
// compared at the end to separate what the successor brings from what belongs to the place.
TEST_F(EventsTest, ARetiringTeachersSuccessorTakesTheSixFieldsAndKeepsThePlace) {
    // Ages well short of retirement keep the other figures from becoming due in the same year, so
    // the notice can be for Figure(1) alone.
    for (auto* f : roster->teacherObjects) f->teacher->Info->age = 30;
    Figure(1).teacher->Info->age = 59;
    // A section head: the role is left empty and the bar's tab marked.
    Figure(1).teacher->sectionHead = SectionHeadType::elementrySectionHead;
    int blips = 0;
    auto blip = bottom_bar_events::showSectionHeadBlip.Connect([&] { ++blips; });
    // This pointer is held through the whole hire. The roster must still contain the same object
    // at the end, with the successor's details written into it.
    const auto place = Figure(1).teacher;
    const auto parentRef = place->teacherParentRefrenc;
    const auto levels = place->schoolLevel;
    const int parentIndex = place->parentIndex;
    // The list is copied before the event, so the titles and answers below are checked against the
    // chain as it stood when the teacher retired.
    const auto chain = Stats(1).HireQnAList;
    ASSERT_EQ(chain.size(), 3u);
    // The line holds the name followed by " - " and more text, which is why it is cut again
    // further down. It has to be read now, while the old teacher still fills the place.
    const std::string oldName = NameLine(*place);

    // Raising the year event stands in for a whole year of play. The popup is looked up after one
    // step.
    calendar_events::yearChangeTrigger.Raise();
    app->Step();
    auto* notice = Open<TeacherRetirePopup>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(calendar_state::isPaused);
    EXPECT_EQ(notice->titleText->GetText(), "Retire");
    EXPECT_EQ(notice->playerName->GetText(), oldName);
    EXPECT_EQ(notice->QuestionText->GetText(), "This teacher has retired \n Let's hire a new one.");
    EXPECT_NE(notice->teacherIcon->GetSprite(), nullptr);

    Click(notice->continueButton);
    EXPECT_EQ(Open<TeacherRetirePopup>(), nullptr);
    // The first hire question does not have to follow in the same frame as the notice's close, so
    // the test waits for it with a limit.
    ASSERT_TRUE(app->AdvanceUntil([&] { return Open<TeacherLifeEventPopup>() != nullptr; }, 3));
    // A count of 1 shows that the notice has left the count by the time the question is up.
    EXPECT_EQ(PopupManager::PupupCount, 1);
    auto* question = Open<TeacherLifeEventPopup>();
    EXPECT_EQ(question->titleText->GetText(), chain[0]->title);
    auto strips = Strips<TeacherHire>(*question);
    ASSERT_EQ(strips.size(), 3u);
    // The third answer belongs to the third strip. Index 0 of its numbers is compared with the IQ
    // and index 3 with the salary, so a 1200 there must read "$-1200/month", with the sign after
    // the dollar and no shortening to K.
    const auto numbers = ReadNumbers(chain[0]->answers[2]);
    EXPECT_EQ(strips[2]->iqText->GetText(), std::to_string(numbers[0]));
    EXPECT_EQ(strips[2]->incomeText->GetText(), "$-" + std::to_string(numbers[3]) + "/month");
    // The candidate is taken from the strip while the question is still open, because the next
    // step replaces that popup.
    const auto successor = strips[2]->teachersD;

    Hire(2);
    auto* step = Open<TeacherLifeEventPopup>();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->titleText->GetText(), chain[1]->title);
    // The later questions already carry the candidate's name, although the place itself still has
    // the old one.
    EXPECT_EQ(step->playerName->GetText(), *successor->Info->name);
    Answer(0);
    ASSERT_NE(Open<TeacherQnARewardPopup>(), nullptr);
    // The hint of a further question shows here because the third entry of the chain is still to
    // come.
    EXPECT_TRUE(Open<TeacherQnARewardPopup>()->nextQnAText->Owner().ActiveSelf());
    Ok();
    step = Open<TeacherLifeEventPopup>();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->titleText->GetText(), chain[2]->title);
    // Choosing a candidate and answering the second step leave the old teacher in place; the
    // change comes with the last answer. A line such as "Ann - Math" is cut to "Ann" for the
    // comparison.
    EXPECT_EQ(place->Info->name, oldName.substr(0, oldName.find(" - ")));
    Answer(1);
    Ok();

    EXPECT_EQ(PopupManager::PupupCount, 0);
    // The whole chain gives one start. A start from the notice or a middle step would set time
    // running while questions remain.
    EXPECT_EQ(starts, 1);
    ASSERT_EQ(roster->teacherObjects.size(), 3u);
    ASSERT_EQ(roster->inGameTeachers.size(), 3u);
    // The figure and its data keep index 1 in both lists, so the successor is neither appended nor
    // moved. Code that pairs the two lists by index depends on this.
    EXPECT_EQ(roster->teacherObjects[1], &Figure(1));
    EXPECT_EQ(roster->inGameTeachers[1], place);
    EXPECT_EQ(place->Info->name, successor->Info->name);
    EXPECT_EQ(place->avatarID, successor->avatarID);
    // The role does not pass to the successor, and the bar is told exactly once that it is vacant.
    EXPECT_EQ(place->sectionHead, SectionHeadType::none);
    EXPECT_EQ(blips, 1);
    EXPECT_EQ(place->subjectStatdnQnAData->teacher, chain[0]->hireTeacher);
    // The answer's numbers are converted because the stats are compared as floats.
    EXPECT_EQ(place->subjectStatdnQnAData->iQ, float(numbers[0]));
    EXPECT_EQ(place->subjectStatdnQnAData->salaryPerMonth, float(numbers[3]));
    // The parent reference, levels and parent index belong to the place, so a hire must leave them
    // as they were.
    EXPECT_EQ(place->teacherParentRefrenc, parentRef);
    EXPECT_EQ(place->schoolLevel, levels);
    EXPECT_EQ(place->parentIndex, parentIndex);
    // The figure shows the successor.
    EXPECT_NE(Figure(1).nameText->text.find(*successor->Info->name), std::string::npos);
}

TEST_F(EventsTest, TheProfileOfATeacherAndOfThePrincipal) {
    // This is a reference, so the values set here are the ones the profile reads when it opens.
    SubjectStatsNQnAData& s = Stats(1);
    s.iQ = 82;
    // The fraction is deliberate: 72.5 must keep its decimal, while 82 and 64 must print without
    // one.
    s.persona = 72.5f;
    s.skill = 64;
    // Opposite signs for income and enrollment check both colours and the explicit plus sign in
    // one opening.
    s.incomePerSec = -2.5f;
    s.enrollPerSec = 1.5f;
    s.salaryPerMonth = 1200;
    Figure(1).teacher->Info->age = 41;

    Figure(1).OnTapInterection();
    app->Step();
    auto* profile = Open<TeacherProfilePopup>();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->titleText->GetText(), "Teacher's Profile");
    EXPECT_EQ(profile->nameText->GetText(), *Figure(1).teacher->Info->name);
    EXPECT_EQ(profile->jobText->GetText(), s.jobTitle);
    EXPECT_EQ(profile->discriptionText->GetText(), s.decriptions);
    EXPECT_EQ(profile->ageText->GetText(), "41");
    EXPECT_EQ(profile->iQText->GetText(), "82");
    EXPECT_EQ(profile->personaText->GetText(), "72.5");
    EXPECT_EQ(profile->skillText->GetText(), "64");
    EXPECT_EQ(profile->incomeText->GetText(), "$-2.5/s");
    EXPECT_EQ(profile->incomeText->GetColor(), style::negativeColor);
    EXPECT_EQ(profile->enrollText->GetText(), "+1.5/s");
    EXPECT_EQ(profile->enrollText->GetColor(), style::positiveColor);
    // The stored 1200 is positive but shown as a cost: it is shortened to 1.2K and the minus goes
    // before the dollar, whereas income puts its sign after it.
    EXPECT_EQ(profile->salaryText->GetText(), "-$1.2K/m");
    EXPECT_EQ(profile->salaryText->GetColor(), style::negativeColor);
    EXPECT_TRUE(profile->salaryObj->ActiveSelf());
    EXPECT_EQ(tutorial_flags::profilePopup.Get(), profile);
    // Taps on the school are not taken while it is open.
    EXPECT_FALSE(Finder::gameplayScreenHandler->canPlayerInteract);
    Click(profile->closeBtn);
    EXPECT_EQ(Open<TeacherProfilePopup>(), nullptr);
    EXPECT_EQ(starts, 1);
    // The flag points at the popup while it is open and must be cleared on close, or its readers
    // would hold a stale pointer.
    EXPECT_EQ(tutorial_flags::profilePopup.Get(), nullptr);

    Stats(0).enrollPerSec = -3;
    Figure(0).OnTapInterection();
    app->Step();
    // The popup is looked up again, since the earlier pointer belongs to the profile that was
    // closed.
    profile = Open<TeacherProfilePopup>();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->titleText->GetText(), "Your profile");
    EXPECT_EQ(profile->nameText->GetText(), "Principal");
    EXPECT_EQ(profile->enrollText->GetText(), "-3/s");
    EXPECT_EQ(profile->enrollText->GetColor(), style::negativeColor);
    // The principal has no salary row, so the whole object is hidden rather than its text left
    // empty.
    EXPECT_FALSE(profile->salaryObj->ActiveSelf());
    const auto& avatars = *Finder::characterAvatarAsset;
    EXPECT_EQ(profile->teacherIcon->GetSprite(),
              avatars.GetAvatarByAge(Figure(0).teacher->Info->age, avatars.principaFemaleAvater.get()));
}

}  // namespace
