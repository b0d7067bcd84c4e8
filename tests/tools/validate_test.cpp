/*
 * Tests the content checks against a catalogue, people, avatars, scene and building events built
 * in memory. GoodSet makes a set that no check complains about; the table tests take a fresh one
 * per row, break one thing in it, run CheckAll and look for a piece of the expected message with
 * Mentions. Further tests compare whole lists of problems for the story walk, files that do not
 * parse, art, the section heads and the outline. Many rows reach records by index, so the order in
 * which GoodSet and AddGoodCampus fill their lists must stay as it is.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "game/campus/model/CampusLayout.h"
#include "tools/commands/Commands.h"
#include "tools/validate/Checks.h"
#include "tools/validate/Outline.h"

using namespace tools;
using namespace game;

namespace {

// A regular event with plain answers whose outcomes each raise a stat.
std::shared_ptr<QnA> Event(int n, int answers = 2, int outcomes = 2) {
    // The two counts are independent so that a test can make them disagree: Event(5, 3, 2) has
    // three answers and two outcomes. Event(0, 1, 0) gives the single answer that a builder
    // template needs.
    auto q = std::make_shared<QnA>();
    q->qnaSequenceNo = n;
    q->title = "Broken Window";
    q->question = "A ball has broken a window. What should the school do?";
    for (int i = 0; i < answers; ++i) q->answers.push_back("Fix it today");
    for (int i = 0; i < outcomes; ++i) {
        // Each outcome is its own object, so a row that changes outcome 0 leaves outcome 1 as it
        // was.
        auto r = std::make_shared<ResultnReward>();
        r->resultEmoji = ResultEmoji::happy;
        r->result = "The window was fixed by lunchtime.";
        // A regular outcome must change at least one number; with 0 here every plain event in the
        // fixture would be reported.
        r->skillReward = 1;
        q->resultsNrewards.push_back(r);
    }
    return q;
}

// A hire step: its outcomes carry no numbers; a question's texts stay empty, a step's
// are shown. A question offers `kind`'s three candidates for a salary of 100.
std::shared_ptr<QnA> HireStep(int n, bool followUp, bool question, Teacher kind = Teacher::principal) {
    // Starts from a plain event with three answers and three outcomes, then overrides what
    // differs. The flags give the three shapes of a hire conversation: (false, true) is the
    // question, (true, false) a step that leads on to the next number, (false, false) the final
    // step.
    auto q = Event(n, 3, 3);
    q->isSpecialQna = true;
    q->isFollowUpQna = followUp;
    q->hireTeacher = kind;
    // Assigning a whole default record clears the emoji and the skill reward that Event set, since
    // a hire step's numbers must all be 0.
    for (auto& r : q->resultsNrewards) {
        *r = ResultnReward{};
        r->result = question ? "" : "The new teacher settled in.";
    }
    // The candidates stand in a fixed order: strong, steady, green. Their numbers lie within the
    // bands the checker applies for a salary of 100; the strong one's 84, 80 and 78 fall in 78 to
    // 92, and the green one's salary of 75 in 70 to 90. Steps that are not questions keep Event's
    // plain answers.
    if (question)
        q->answers = {"IQ 84, Skill 80, Reputation 78, Salary 130 - a seasoned teacher",
                      "IQ 70, Skill 68, Reputation 66, Salary 100 - a steady teacher",
                      "IQ 58, Skill 55, Reputation 60, Salary 75 - an eager graduate"};
    return q;
}

// Makes a complete record of one teacher kind with its replacement chain but without events;
// callers add those to QnAList. The defaults satisfy the record rules, so a row needs to change
// only the member it tests.
std::shared_ptr<SubjectStatsNQnAData> Kind(Teacher t, SchoolCatagory c, bool principal = false) {
    auto k = std::make_shared<SubjectStatsNQnAData>();
    k->teacher = t;
    k->schoolCatagory = c;
    k->isPrinciple = principal;
    k->iQ = k->persona = k->skill = 70;
    k->incomePerSec = k->enrollPerSec = 2;
    // HireStep's candidate salaries are written for this value. Changing it moves the salary
    // bands, and the fixture's own hire questions would then be reported.
    k->salaryPerMonth = 100;
    // Job titles must differ between kinds, so the enum's number is part of the title: kind 7
    // becomes "Kind 7", which some expected messages name. Principals must be titled exactly
    // "Principal".
    k->jobTitle = principal ? "Principal" : "Kind " + std::to_string(int(t));
    k->decriptions = "Teaches well.";
    // A replacement chain is exactly three steps, all numbered 0 and all naming the kind itself:
    // the question, a step that leads on and the final step.
    k->HireQnAList = {HireStep(0, false, true, t), HireStep(0, true, false, t), HireStep(0, false, false, t)};
    return k;
}

// Age 0 marks a placeholder, as a building for sale needs for its builder. Without a second
// argument the person has no stats record.
std::shared_ptr<TeachersData> Person(int age, std::shared_ptr<SubjectStatsNQnAData> stats = nullptr) {
    auto t = std::make_shared<TeachersData>();
    t->Info = std::make_shared<CharacterDetails>(CharacterDetails{"Crew", age, Gender::Male});
    t->subjectStatdnQnAData = std::move(stats);
    return t;
}

// Every building of the map for sale but the elementary school, which starts built.
void AddGoodCampus(ContentSet& s) {
    // Adds four things for each site of the map, all in the order of kCampusSites: a building
    // record, a building with its builders, a head template and an event list. Rows below rely on
    // that order when they take buildingManager[4] as the playground or buildingQnAList[3] as the
    // cafe.
    auto& map = s.scene.mapManager;
    // The rows must cover the mean stats without a gap: the first ends at 0 and the second starts
    // at 1. A row below moves that start to 5, which leaves 1 to 4 uncovered.
    map.hireAndPrestigeValues = {{-100, 0, 1, 100}, {1, 100, 2, 200}};
    for (const auto& site : kCampusSites) {
        const bool bought = site.buildingType == BuildingType::elementarySchool;
        auto r = std::make_shared<BuildingData>();
        r->buildingType = site.buildingType;
        // A building that starts bought needs a real builder, so an age above 0; one for sale
        // needs the placeholder of age 0.
        r->builder = Person(bought ? 40 : 0);
        r->buildingName = r->builderTitle = r->builderQuestion = "text";
        // Sets the lengths the two lists below must have. With 3 here cost has three entries; a
        // row that raises this to 4 is told that cost needs 4.
        r->facaltyCount = 3;
        r->level = 1;
        r->unlockCost = 100;
        r->isBought = r->isUnlockPopupShown = bought;
        r->cost = {1, 2, 3};
        // One entry more than facaltyCount: with a faculty of 3 there are four, and a row that
        // removes the last is told that the top level has no income.
        r->incomePerSec = {1, 2, 3, 4};
        map.buildingDatas.push_back(r);

        BuildingHandlerValues b;
        b.buildingType = site.buildingType;
        b.isBought = bought;
        // Each building needs three builder templates and three build times; the loop keeps both
        // lists the same length, with times of 0, 30 and 60.
        for (int i = 0; i < 3; ++i) {
            auto stats = std::make_shared<SubjectStatsNQnAData>();
            stats->QnAList = {Event(0, 1, 0)};
            // The checker takes four numbers from this text. Unlike a teacher candidate's answer
            // it is not held to one exact wording, so the lower-case names pass here.
            stats->QnAList[0]->answers[0] = "IQ 60, skill 70, persona 65, salary 300";
            b.builderList.push_back(Person(0, stats));
            b.buildTimeList.push_back(30.0f * i);
        }
        b.unlockMessage = "Add one.";
        map.buildings.push_back(b);

        auto headStats = Kind(Teacher::MathTeacher, SchoolCatagory::ELEMENTARY_SCHOOL);
        // Replaces the "Kind 1" that Kind wrote. The same title at every site is accepted, so the
        // catalogue's rule that titles differ does not reach the head templates.
        headStats->jobTitle = "Building Head";
        auto head = Person(0, headStats);
        head->buildingHead = site.buildingType;
        map.buildingManager.push_back(head);

        auto events = std::make_shared<BuildingQnAData>();
        events->buildingType = site.buildingType;
        auto q = std::make_shared<BuildingQnA>();
        // A building event is a type of its own, so the members it has in common with a plain
        // event are copied over one by one. The outcomes are held by shared pointer and stay alive
        // after the plain event is gone.
        auto like = Event(0);
        q->title = like->title;
        q->question = like->question;
        q->answers = like->answers;
        q->resultsNrewards = like->resultsNrewards;
        events->QnAList = {q};
        s.buildingEvents.buildingQnAList.push_back(events);
    }
}

// A catalogue that passes every check: principals own 1..340 as plain events.
ContentSet GoodSet() {
    // The principals own 2 to 340 and the ArtsCraftTeacher owns number 1, so each of the 340
    // numbers has an owner on staff from the start. Every call builds new records, which lets a
    // test change its set without touching another's.
    ContentSet s;
    // Only a prefix for messages, as in "assets/catalogue.json: ..."; the art test replaces it
    // with a folder that exists.
    s.dir = "assets";
    // Nothing is read from disk here, so the flags that mark the five parts as present are set by
    // hand.
    s.hasCatalogue = s.hasPeople = s.hasAvatars = s.hasScene = s.hasBuildingEvents = true;
    // Two rules bear on this value: it must lie within 0.01 to 1, and the days must pass quickly
    // enough for the twelfth grade to open. A value of 5 breaks the first rule, while 1 is within
    // the range but breaks the second.
    s.scene.dateTimeManager.incrementFrequency = 0.375f;
    // A single row covers every mean stat from -100 to 100.
    s.scene.teacherManager.hireAndEnrollValues = {{-100, 100, 1, 1}};
    // Two principals alike but for their stats and descriptions.
    for (int p = 0; p < 2; ++p) {
        // The catalogue needs at least two principal records. Their events and replacement chains
        // must be the same, while their stats and descriptions must differ.
        auto k = Kind(Teacher::principal, SchoolCatagory::ELEMENTARY_SCHOOL, true);
        k->iQ = float(70 + p);
        k->decriptions = p == 0 ? "Leads with a steady hand." : "Leads with warmth.";
        // Starting at 2 puts number n at index n - 2: QnAList[8] is #10, QnAList[19] is #21 and
        // QnAList[338] is #340. The rows below use this throughout.
        for (int n = 2; n <= 340; ++n) k->QnAList.push_back(Event(n));
        s.catalogue.ElementarySchool.push_back(k);
    }
    // Kinds 1 to 5 go to the elementary list, 6 to 13 to the junior and 14 to 22 to the senior
    // one, in enum order as the checker demands. The elementary list opens with the two
    // principals, so kind t stands at index t + 1: [2] is the MathTeacher and [3] the
    // ArtsCraftTeacher.
    for (int t = 1; t <= 22; ++t) {
        auto c = t <= 5 ? SchoolCatagory::ELEMENTARY_SCHOOL
                        : t <= 13 ? SchoolCatagory::JUNIOR_HIGH : SchoolCatagory::SENIOR_HIGH;
        auto k = Kind(static_cast<Teacher>(t), c);
        if (t == int(Teacher::ArtsCraftTeacher)) k->QnAList.push_back(Event(1));  // the tutorial's event
        (t <= 5 ? s.catalogue.ElementarySchool
                : t <= 13 ? s.catalogue.JuniorHighSchool : s.catalogue.SeniorHighSchool)
            .push_back(k);
    }
    // One person of each gender, since both are required; removing the last leaves only one
    // gender. The age of 30 lies within the allowed 22 to 58.
    for (int g = 0; g < 2; ++g)
        s.people.characterDetails.push_back(
            std::make_shared<CharacterDetails>(CharacterDetails{"P" + std::to_string(g), 30, Gender(g)}));
    // Every avatar names the same picture. CheckAll does not call CheckArt, so the file need not
    // exist unless a test checks the art itself.
    auto avatar = [](int id, Gender g) {
        auto a = std::make_shared<AvatarEntry>();
        a->avatarId = id;
        a->gender = g;
        a->avatarSprites = {"art/a.svg"};
        return a;
    };
    // Ids must be unique within a list only: teachers and builders both use 1 and 2. Each list has
    // a male and a female avatar, as the checker requires.
    s.avatars.allAvatars = {avatar(1, Gender::Male), avatar(2, Gender::Female)};
    s.avatars.allBuilderAvatar = {avatar(1, Gender::Male), avatar(2, Gender::Female)};
    // The principals' ids must not name a teacher avatar, so they lie well apart from 1 and 2.
    s.avatars.principaMaleAvater = avatar(100, Gender::Male);
    s.avatars.principaFemaleAvater = avatar(101, Gender::Female);
    AddGoodCampus(s);
    return s;
}

// Runs the checks that need nothing but the set itself, gathering into one list. The checks of
// art, text fit and the outline take further input and have tests of their own. One broken rule
// can be noticed by more than one check, so the list may hold more than the problem a row is
// about.
std::vector<Problem> CheckAll(const ContentSet& s) {
    std::vector<Problem> p;
    CheckCatalogue(s, p);
    CheckPeopleAndAvatars(s, p);
    CheckSceneValues(s, p);
    CheckCampus(s, p);
    WalkStory(s, p);
    return p;
}

// Searches the formatted line rather than the bare message, so a fragment can span the record's
// name and the reason, as in "#5: title is empty".
bool Mentions(const std::vector<Problem>& problems, const std::string& fragment) {
    for (auto& p : problems)
        if (FormatProblem(p).find(fragment) != std::string::npos) return true;
    return false;
}

// Each problem ends in a line break. That matters beyond failure messages: the test of files that
// do not parse compares this text with what the command prints.
std::string All(const std::vector<Problem>& problems) {
    std::string out;
    for (auto& p : problems) out += FormatProblem(p) + "\n";
    return out;
}

TEST(ValidateTest, TheGoodFixturePasses) {
    // The table tests lean on this one: if the unbroken set had problems, a row could find its
    // fragment without its change having caused it.
    auto problems = CheckAll(GoodSet());
    EXPECT_TRUE(problems.empty()) << All(problems);
}

// Covers who must be in the catalogue, how numbers and hire conversations link up, the people, the
// avatars and the scene's single values.
TEST(ValidateTest, EachBrokenRuleIsReportedWithItsRecord) {
    struct Case {
        const char* name;
        std::function<void(ContentSet&)> breakIt;
        const char* fragment;
    };
    // The return type is spelt out because a lambda would otherwise return a copy of the list, and
    // the rows' changes would be lost.
    auto E = [](ContentSet& s) -> KindList& { return s.catalogue.ElementarySchool; };
    const Case cases[] = {
        {"second record of a kind",
         [&](ContentSet& s) { E(s).push_back(Kind(Teacher::MathTeacher, SchoolCatagory::ELEMENTARY_SCHOOL)); },
         "ElementarySchool[7] MathTeacher: a second record of this kind"},
        {"one principal", [&](ContentSet& s) { E(s).erase(E(s).begin()); }, "at least two principal records"},
        {"starting kind missing",
         [&](ContentSet& s) { std::erase_if(E(s), [](auto& k) { return k->teacher == Teacher::LanguageTeacher; }); },
         "starting kind LanguageTeacher is missing"},
        {"kind missing", [](ContentSet& s) { s.catalogue.SeniorHighSchool.pop_back(); },
         "no record for CounselorStudentCareerSR"},
        {"kind in the wrong list",
         [](ContentSet& s) { s.catalogue.JuniorHighSchool[0]->schoolCatagory = SchoolCatagory::SENIOR_HIGH; },
         "schoolCatagory does not match"},
        {"number out of range", [&](ContentSet& s) { E(s)[2]->QnAList.push_back(Event(341)); },
         "#341: sequence number outside 1 to 340"},
        {"number shared by two teacher kinds",
         [&](ContentSet& s) {
             // Gives #300 to the MathTeacher and, on the next line, to the first junior kind as
             // well, so two teacher kinds own the same number.
             E(s)[2]->QnAList.push_back(Event(400 - 100));
             s.catalogue.JuniorHighSchool[0]->QnAList.push_back(Event(300));
         },
         "number also owned by"},
        {"fewer outcomes than answers", [&](ContentSet& s) { E(s)[0]->QnAList[3] = Event(5, 3, 2); },
         "fewer outcomes (2) than answers (3)"},
        {"hire question with two candidates",
         [&](ContentSet& s) {
             // Indexes 8 and 9 are #10 and #11. The question loses one candidate but is still
             // followed by a proper final step, so the missing candidate is what the row tests.
             E(s)[0]->QnAList[8] = HireStep(10, false, true, Teacher::MathTeacher);
             E(s)[0]->QnAList[8]->answers.pop_back();
             E(s)[0]->QnAList[9] = HireStep(11, false, false);
         },
         "needs three candidate answers"},
        {"candidate without four numbers",
         [&](ContentSet& s) {
             E(s)[0]->QnAList[8] = HireStep(10, false, true, Teacher::MathTeacher);
             // This text holds only two numbers, 80 and 900, where the checker needs four.
             // Candidates are counted from 0, so the message speaks of answer 1.
             E(s)[0]->QnAList[8]->answers[1] = "a calm teacher, IQ 80, salary 900";
             E(s)[0]->QnAList[9] = HireStep(11, false, false);
         },
         "candidate answer 1 must name IQ, skill, reputation and salary"},
        {"hire question without its step",
         [&](ContentSet& s) { E(s)[0]->QnAList[8] = HireStep(10, false, true, Teacher::MathTeacher); },
         "needs a hire step at #11"},
        {"hire step leading nowhere",
         [&](ContentSet& s) {
             E(s)[0]->QnAList[8] = HireStep(10, false, true, Teacher::MathTeacher);
             // A step flagged as a follow-up at #11 leads on to #12, which is still the plain
             // event that GoodSet put there.
             E(s)[0]->QnAList[9] = HireStep(11, true, false);
         },
         "hire step leads on to #12, which is not a hire step"},
        {"follow-up at 340", [&](ContentSet& s) { E(s)[0]->QnAList[338]->isFollowUpQna = true; },
         "leads on past 340"},
        {"short replacement chain", [&](ContentSet& s) { E(s)[3]->HireQnAList.pop_back(); },
         "HireQnAList: needs exactly three steps"},
        {"replacement offers another kind",
         [&](ContentSet& s) { E(s)[3]->HireQnAList[0]->hireTeacher = Teacher::PhyEdTeacher; },
         "offers PhyEdTeacher as the replacement of"},
        {"replacement step not a follow-up",
         [&](ContentSet& s) { E(s)[3]->HireQnAList[1]->isFollowUpQna = false; },
         "HireQnAList[1]: must be a follow-up hire step"},
        {"people of one gender", [](ContentSet& s) { s.people.characterDetails.pop_back(); },
         "needs people of both genders"},
        {"person too old", [](ContentSet& s) { s.people.characterDetails[0]->age = 61; },
         "age outside 22 to 58"},
        {"avatar without sprites", [](ContentSet& s) { s.avatars.allAvatars[0]->avatarSprites.clear(); },
         "allAvatars[0] id 1: has no sprites"},
        {"avatar id twice", [](ContentSet& s) { s.avatars.allBuilderAvatar[1]->avatarId = 1; },
         "allBuilderAvatar[1] id 1: id used twice"},
        {"no female teacher avatar", [](ContentSet& s) { s.avatars.allAvatars.pop_back(); },
         "allAvatars: no female avatar"},
        {"principal avatar missing", [](ContentSet& s) { s.avatars.principaFemaleAvater.reset(); },
         "principaFemaleAvater: missing"},
        {"principal id of a teacher", [](ContentSet& s) { s.avatars.principaMaleAvater->avatarId = 2; },
         "also names a teacher avatar"},
        {"follow-up into nothing",
         [&](ContentSet& s) {
             // Both principals are changed alike, so the walk meets the gap whichever of them is
             // chosen. Index 19 is #21, made a follow-up; index 20 is #22, which is then removed,
             // so #21 leads to a number without an owner.
             for (auto* k : {E(s)[0].get(), E(s)[1].get()}) {
                 k->QnAList[19]->isFollowUpQna = true;
                 k->QnAList.erase(k->QnAList.begin() + 20);
             }
         },
         "#21: follow-up leads to #22, which nobody on staff owns"},
        {"junior hire at grade 1",
         [&](ContentSet& s) {
             // ScienceTeacherJR has enum value 7 and so the title "Kind 7" in the message. It
             // belongs to the junior school, which cannot exist yet when #10 comes up in grade 1.
             for (auto* k : {E(s)[0].get(), E(s)[1].get()}) {
                 k->QnAList[8] = HireStep(10, false, true, Teacher::ScienceTeacherJR);
                 k->QnAList[9] = HireStep(11, false, false);
             }
         },
         "#10: hires Kind 7 at grade 1, before its school category can exist"},
        {"day too long", [](ContentSet& s) { s.scene.dateTimeManager.incrementFrequency = 5; },
         "incrementFrequency must lie within 0.01 to 1"},
        {"zoom limits crossed", [](ContentSet& s) { s.scene.cameraController.minZoom = 40; },
         "minZoom must be above 0 and at most maxZoom"},
        {"map zoom beyond the zoom limits", [](ContentSet& s) { s.scene.cameraController.mapMaxZoom = 50; },
         "mapMinZoom to mapMaxZoom must lie within minZoom to maxZoom"},
        {"school view outside the limits", [](ContentSet& s) { s.scene.cameraController.lastMainGameZoom = 1; },
         "lastMainGameZoom must lie within"},
        {"map view outside the map's limits", [](ContentSet& s) { s.scene.cameraController.lastMapZoom = 12; },
         "lastMapZoom must lie within"},
        {"no damping", [](ContentSet& s) { s.scene.cameraController.dragSmoothTime = 0; },
         "must be above 0"},
        {"plain web site", [](ContentSet& s) { s.scene.constants.webSite = "http://school.example"; },
         "webSite must be a secure web address"},
        {"web site with a path", [](ContentSet& s) { s.scene.constants.webSite = "https://school.example/en"; },
         "webSite must be a secure web address"},
        {"support address without @", [](ContentSet& s) { s.scene.constants.supportMail = "support"; },
         "supportMail must be a mail address"},
        {"year too slow for grade 12", [](ContentSet& s) { s.scene.dateTimeManager.incrementFrequency = 1; },
         "the twelfth grade should open within it"},
    };
    for (const auto& c : cases) {
        // A new set for each row keeps one row's damage out of the next.
        ContentSet s = GoodSet();
        // Deep enough: the fixture's records are fresh per call.
        c.breakIt(s);
        auto problems = CheckAll(s);
        // Only the expected fragment is looked for, since a change may lead to further problems;
        // on failure the whole list is printed.
        EXPECT_TRUE(Mentions(problems, c.fragment)) << c.name << "\n" << All(problems);
    }
}

// The writers' format, one small breakage per rule. Events are changed in both principal
// records alike, so that only the rule under test is broken.
TEST(ValidateTest, EachRuleOfTheWritersFormatIsReported) {
    // breakIt makes one change to a good set, and fragment is a piece of the formatted problem
    // that must follow from it.
    struct Case {
        const char* name;
        std::function<void(ContentSet&)> breakIt;
        const char* fragment;
    };
    auto E = [](ContentSet& s) -> KindList& { return s.catalogue.ElementarySchool; };
    // Number n of both principals.
    auto Each = [](ContentSet& s, int n, const std::function<void(QnA&)>& change) {
        // Number 5 is at index 3. Nothing checks the range, so n must lie within 2 to 340 and the
        // lists must still be as GoodSet made them.
        for (int p = 0; p < 2; ++p) change(*s.catalogue.ElementarySchool[std::size_t(p)]->QnAList[std::size_t(n - 2)]);
    };
    auto Outcome = [&](int n, const std::function<void(ResultnReward&)>& change) {
        // The returned function runs long after Outcome has returned, so it must hold copies of n
        // and change; references to the parameters would dangle. Only the first outcome is
        // changed.
        return [=](ContentSet& s) { Each(s, n, [&](QnA& q) { change(*q.resultsNrewards[0]); }); };
    };
    // Sets the text and the cash change of the same outcome together, because the checker compares
    // them. "Paint it (-$1,500)" with -1500 agrees in value, so what remains to report is the
    // separator; -$300 with -200 is the row where the two disagree.
    auto Answer = [&](int n, std::string text, int cash = 0) {
        return [=](ContentSet& s) {
            Each(s, n, [&](QnA& q) {
                q.answers[0] = text;
                q.resultsNrewards[0]->cashTotalImpact = cash;
            });
        };
    };
    auto Question = [&](std::string text) {
        // Number 5 stands for any regular event here, which is why the expected messages of these
        // rows speak of #5.
        return [=](ContentSet& s) { Each(s, 5, [&](QnA& q) { q.question = text; }); };
    };
    // A hire conversation at 10 to 12 offering the math teacher, changed by `change`.
    auto Hire = [&](const std::function<void(QnA& question, QnA& step, QnA& last)>& change) {
        // Puts a complete, valid conversation at #10 to #12 of both principals: the question, a
        // step that leads on, and the final step. The change is applied last, so it damages a
        // conversation that would otherwise pass.
        return [=](ContentSet& s) {
            for (int p = 0; p < 2; ++p) {
                auto& list = s.catalogue.ElementarySchool[std::size_t(p)]->QnAList;
                list[8] = HireStep(10, false, true, Teacher::MathTeacher);
                list[9] = HireStep(11, true, false, Teacher::MathTeacher);
                list[10] = HireStep(12, false, false, Teacher::MathTeacher);
                change(*list[8], *list[9], *list[10]);
            }
        };
    };
    const Case cases[] = {
        // The record
        {"stat of 0", [&](ContentSet& s) { E(s)[2]->iQ = 0; }, "MathTeacher: iQ 0 is outside 1 to 100"},
        {"no income", [&](ContentSet& s) { E(s)[2]->incomePerSec = 0; }, "incomePerSec 0 must lie above 0"},
        {"salary with cents", [&](ContentSet& s) { E(s)[2]->salaryPerMonth = 100.5f; },
         "salaryPerMonth 100.5 must be a whole number"},
        {"taken record", [&](ContentSet& s) { E(s)[2]->isTaken = true; }, "isTaken must be false"},
        {"index set", [&](ContentSet& s) { E(s)[2]->curruntQnAIndex = 3; }, "curruntQnAIndex and teacherHireQnAIndex must be 0"},
        {"kind outside the enum", [&](ContentSet& s) { E(s)[6]->teacher = static_cast<Teacher>(40); },
         "teacher 40 is no teacher kind"},
        {"category outside the enum", [&](ContentSet& s) { E(s)[6]->schoolCatagory = static_cast<SchoolCatagory>(5); },
         "schoolCatagory 5 is none of 0 to 2"},
        {"job title with a comma", [&](ContentSet& s) { E(s)[2]->jobTitle = "Math Teacher, Elementary"; },
         "jobTitle holds a comma"},
        {"job title twice", [&](ContentSet& s) { E(s)[3]->jobTitle = E(s)[2]->jobTitle; }, "is also the title of"},
        {"principal's job title", [&](ContentSet& s) { E(s)[0]->jobTitle = "Head"; }, "jobTitle is Principal"},
        {"job title too long", [&](ContentSet& s) { E(s)[2]->jobTitle = std::string(31, 'a'); },
         "jobTitle has 31 characters; at most 30"},
        {"no description", [&](ContentSet& s) { E(s)[2]->decriptions = ""; }, "decriptions is empty"},
        {"kinds out of order", [&](ContentSet& s) { std::swap(E(s)[2], E(s)[3]); },
         "ElementarySchool[3] MathTeacher: comes after ArtsCraftTeacher"},
        {"principal stories differ", [&](ContentSet& s) { E(s)[1]->QnAList[4]->title = "Other"; },
         "principal record 2: its QnAList differs"},
        {"principal chains differ", [&](ContentSet& s) { E(s)[1]->HireQnAList[2]->title = "Other"; },
         "principal record 2: its HireQnAList differs"},
        {"principals alike", [&](ContentSet& s) { E(s)[1]->iQ = E(s)[0]->iQ; },
         "has the first principal record's stats"},
        {"principals described alike", [&](ContentSet& s) { E(s)[1]->decriptions = E(s)[0]->decriptions; },
         "has the first principal record's description"},
        {"events unsorted",
         [&](ContentSet& s) {
             // Swaps #5 and #6 in both lists, so #6 stands first and #5 is reported as coming
             // after it.
             for (int p = 0; p < 2; ++p) std::swap(E(s)[std::size_t(p)]->QnAList[3], E(s)[std::size_t(p)]->QnAList[4]);
         },
         "#5: comes after #6; QnAList is sorted"},
        // The event
        {"regular event naming a kind", [&](ContentSet& s) { Each(s, 5, [](QnA& q) { q.hireTeacher = Teacher::MathTeacher; }); },
         "#5: hireTeacher must be 0 outside a hire conversation"},
        {"hire step of another kind", Hire([](QnA&, QnA& step, QnA&) { step.hireTeacher = Teacher::ScienceTeacher; }),
         "#11: hireTeacher ScienceTeacher differs from its hire question's MathTeacher"},
        {"no title", [&](ContentSet& s) { Each(s, 5, [](QnA& q) { q.title = " "; }); }, "#5: title is empty"},
        {"long title", [&](ContentSet& s) { Each(s, 5, [](QnA& q) { q.title = std::string(31, 'T'); }); },
         "title has 31 characters; at most 30"},
        {"no question", Question(""), "#5: question is empty"},
        {"long question", Question(std::string(241, 'q')), "question has 241 characters; at most 240"},
        {"four answers",
         [&](ContentSet& s) { Each(s, 5, [](QnA& q) { q = *Event(5, 4, 4); }); }, "has 2 or 3 answers, not 4"},
        {"empty answer", Answer(5, ""), "#5: answer 0 is empty"},
        {"long answer", Answer(5, std::string(81, 'a')), "answer 0 has 81 characters; at most 80"},
        {"more outcomes than answers",
         [&](ContentSet& s) { Each(s, 5, [](QnA& q) { q.answers.pop_back(); }); }, "more outcomes (2) than answers (1)"},
        {"typographic apostrophe", Question("The teacher\u2019s plan?"), "typographic quote or apostrophe"},
        {"double quote", Question("A \"plan\"?"), "holds a double quote"},
        {"angle bracket", Question("A <b>plan</b>?"), "holds < or >"},
        {"colour tag", Answer(5, "<color=#E04848>Pay</color>"), "holds a colour tag"},
        {"line break", Question("A plan?\nOr not?"), "tab, line break or other control character"},
        {"emoji", Question("A plan? \U0001F600"), "emoji or symbol U+1F600"},
        {"blank at the start", Question(" A plan?"), "begins or ends with a blank"},
        {"a teacher's gender", Question("The teacher says she needs a plan."), "question says \"she\"; teachers are of either gender"},
        {"a first time", Answer(5, "Hold our first open day"), "answer 0 says \"our first\"; the event comes round again"},
        {"a thing just opened", Outcome(5, [](ResultnReward& r) { r.result = "The garden had just opened."; }),
         "says \"just opened\""},
        // Amounts in answers
        {"amount not the cash change", Answer(5, "Paint it (-$300)", -200), "names -$300 but its outcome changes the cash by -200"},
        {"amount with a separator", Answer(5, "Paint it (-$1,500)", -1500), "thousands separator"},
        {"amount with a blank", Answer(5, "Paint it (- $300)", -300), "blank inside an amount"},
        {"two amounts", Answer(5, "Pay $5 or $10", 5), "names 2 amounts"},
        {"amount with cents", Answer(5, "Pay $5.50", 5), "the cash changes by whole amounts"},
        {"amount in a follow-up",
         [&](ContentSet& s) {
             // Number 20 becomes a follow-up to #21, which is still owned. Its outcomes are
             // cleared because a follow-up may carry no numbers, which leaves the amount in the
             // answer as the thing to find.
             Each(s, 20, [](QnA& q) {
                 q.isFollowUpQna = true;
                 q.answers[0] = "Pay (-$20)";
                 for (auto& r : q.resultsNrewards) *r = ResultnReward{};
             });
         },
         "#20: answer 0 names an amount; a follow-up event names none"},
        // Outcomes by the event's shape
        {"emoji 4", Outcome(5, [](ResultnReward& r) { r.resultEmoji = static_cast<ResultEmoji>(4); }),
         "outcome 0: resultEmoji 4 is none of 0 to 3"},
        {"regular outcome without emoji", Outcome(5, [](ResultnReward& r) { r.resultEmoji = ResultEmoji::none; }),
         "outcome 0: a regular outcome needs resultEmoji"},
        {"regular outcome that changes nothing", Outcome(5, [](ResultnReward& r) { r.skillReward = 0; }),
         "outcome 0: a regular outcome changes nothing"},
        {"empty outcome text", Outcome(5, [](ResultnReward& r) { r.result = ""; }), "outcome 0 result is empty"},
        {"long outcome text", Outcome(5, [](ResultnReward& r) { r.result = std::string(201, 'r'); }),
         "result has 201 characters; at most 200"},
        {"stat reward of 7", Outcome(5, [](ResultnReward& r) { r.personaReward = -7; }), "personaReward -7 is outside -6 to 6"},
        {"rate in tenths", Outcome(5, [](ResultnReward& r) { r.incomePerSec = 0.1f; }), "incomePerSec 0.1 is not a multiple of 0.125"},
        {"rate of 2", Outcome(5, [](ResultnReward& r) { r.enrollPerSec = 2; }), "enrollPerSec 2 is outside -1 to 1"},
        {"prestige of 4", Outcome(5, [](ResultnReward& r) { r.prestigeTotalImpact = 4; }), "prestigeTotalImpact 4 is outside"},
        {"enrolment of 1001", Outcome(5, [](ResultnReward& r) { r.enrollTotalImpact = 1001; }), "enrollTotalImpact 1001 is outside"},
        {"cash of -60001", Outcome(5, [](ResultnReward& r) { r.cashTotalImpact = -60001; }), "cashTotalImpact -60001 is outside"},
        {"follow-up with numbers", [&](ContentSet& s) { Each(s, 20, [](QnA& q) { q.isFollowUpQna = true; }); },
         "#20: outcome 0: a follow-up event's outcome is never applied; every number must be 0"},
        {"follow-up with a text",
         [&](ContentSet& s) {
             Each(s, 20, [](QnA& q) {
                 q.isFollowUpQna = true;
                 // Only the text is filled in; the numbers keep their defaults of 0, so the rule
                 // under test is the one about a text that is never shown.
                 for (auto& r : q.resultsNrewards) *r = ResultnReward{ResultEmoji::none, false, "Shown?"};
             });
         },
         "follow-up event's outcome is never shown; result must be \"\""},
        {"hire step without its text", Hire([](QnA&, QnA& step, QnA&) { step.resultsNrewards[1]->result = ""; }),
         "#11: outcome 1 result is empty"},
        {"hire step with numbers", Hire([](QnA&, QnA&, QnA& last) { last.resultsNrewards[0]->cashTotalImpact = 5; }),
         "#12: outcome 0: a final hire step's outcome is never applied"},
        {"hire question with a text", Hire([](QnA& q, QnA&, QnA&) { q.resultsNrewards[2]->result = "Welcome"; }),
         "#10: outcome 2: a hire question's outcome is never shown"},
        {"replacement step with wrong flags", [&](ContentSet& s) { E(s)[3]->HireQnAList[2]->isSpecialQna = false; },
         "HireQnAList[2]: the flags of a final hire step are isSpecialQna true and isFollowUpQna false"},
        // Candidate answers
        {"candidate not in form", Hire([](QnA& q, QnA&, QnA&) { q.answers[0] = "IQ 84, Skill 80, Rep 78, Salary 130"; }),
         "candidate answer 0 is not written as"},
        {"candidate with a point", Hire([](QnA& q, QnA&, QnA&) { q.answers[1] = "IQ 70, Skill 68.5, Reputation 66, Salary 100"; }),
         "candidate answer 1 is not written as"},
        {"candidate stat of 0", Hire([](QnA& q, QnA&, QnA&) { q.answers[2] = "IQ 0, Skill 55, Reputation 60, Salary 75"; }),
         "candidate answer 2 gives a stat of 0; stats are 1 to 100"},
        {"strong candidate too weak",
         Hire([](QnA& q, QnA&, QnA&) { q.answers[0] = "IQ 70, Skill 80, Reputation 78, Salary 130"; }),
         "gives the strong candidate a stat of 70; its band is 78 to 92"},
        {"green candidate too dear",
         Hire([](QnA& q, QnA&, QnA&) { q.answers[2] = "IQ 58, Skill 55, Reputation 60, Salary 100"; }),
         "gives the green candidate a salary of 100; its band is 70 to 90"},
        {"candidate described as she",
         Hire([](QnA& q, QnA&, QnA&) { q.answers[1] += " whom she trained"; }), "says \"she\"; teachers are of either gender"},
        {"four candidates", Hire([](QnA& q, QnA&, QnA&) {
             // The fourth candidate is a copy of the steady one, and an outcome is added with it.
             // Answers and outcomes stay equal in number, so the count of candidates is what is
             // wrong.
             q.answers.push_back(q.answers[1]);
             q.resultsNrewards.push_back(std::make_shared<ResultnReward>());
         }),
         "a hire question has exactly three candidate answers"},
        // The replacement chain
        {"numbered replacement step", [&](ContentSet& s) { E(s)[3]->HireQnAList[1]->qnaSequenceNo = 7; },
         "HireQnAList[1]: qnaSequenceNo must be 0"},
        {"replacement step of another kind", [&](ContentSet& s) { E(s)[3]->HireQnAList[2]->hireTeacher = Teacher::MathTeacher; },
         "HireQnAList[2]: hireTeacher must be the kind itself, ArtsCraftTeacher"},
        // The first numbers of the story
        {"number 1 without a stat change",
         [&](ContentSet& s) { E(s)[3]->QnAList[0]->resultsNrewards[1]->skillReward = 0; },
         "ArtsCraftTeacher #1: outcome 1 changes no stat"},
        {"number 1 a follow-up",
         [&](ContentSet& s) {
             // Makes number 1 a follow-up. Number 2 moves from both principals to the
             // ArtsCraftTeacher, so the follow-up still leads to a number that its own kind owns,
             // and #2 does not end up with two owners.
             E(s)[3]->QnAList[0]->isFollowUpQna = true;
             E(s)[3]->QnAList.push_back(Event(2));
             for (int p = 0; p < 2; ++p) E(s)[std::size_t(p)]->QnAList.erase(E(s)[std::size_t(p)]->QnAList.begin());
         },
         "number 1 must be a regular event"},
        {"number 1 the principal's",
         [&](ContentSet& s) {
             // Takes number 1 from the ArtsCraftTeacher and puts it at the front of both
             // principals' lists, where it keeps them sorted.
             E(s)[3]->QnAList.clear();
             for (int p = 0; p < 2; ++p)
                 E(s)[std::size_t(p)]->QnAList.insert(E(s)[std::size_t(p)]->QnAList.begin(), Event(1));
         },
         "the principal must not own it"},
        {"number owned before its owner comes",
         [&](ContentSet& s) {
             // Index 3 is #5. It goes from both principals to the MathTeacher, who has a record
             // but is not among the kinds that start on staff, so the number comes up with an
             // owner who is not there yet.
             for (int p = 0; p < 2; ++p) E(s)[std::size_t(p)]->QnAList.erase(E(s)[std::size_t(p)]->QnAList.begin() + 3);
             E(s)[2]->QnAList.push_back(Event(5));
         },
         "#5 comes up before its owner is on staff"},
    };
    for (const auto& c : cases) {
        ContentSet s = GoodSet();
        c.breakIt(s);
        auto problems = CheckAll(s);
        EXPECT_TRUE(Mentions(problems, c.fragment)) << c.name << "\n" << All(problems);
    }
}

// Covers the campus side: building records, builders, head templates, price rows and building
// events, and after them the last few rules for people and avatars.
TEST(ValidateTest, EachBrokenCampusRuleIsReportedWithItsBuilding) {
    struct Case {
        const char* name;
        std::function<void(ContentSet&)> breakIt;
        const char* fragment;
    };
    // Finds a record by type rather than by index, so these rows do not depend on the order of the
    // sites. It returns a reference, because the rows change what they get.
    auto record = [](ContentSet& s, BuildingType t) -> BuildingData& {
        for (auto& r : s.scene.mapManager.buildingDatas)
            if (r->buildingType == t) return *r;
        // A type the fixture does not have ends the test with an exception instead of letting a
        // row go on without its change.
        throw std::logic_error("no record");
    };
    // The buildings are held by value, so the reference points into the vector itself and holds
    // only until that vector grows or shrinks. The rows use it at once.
    auto building = [](ContentSet& s, BuildingType t) -> BuildingHandlerValues& {
        for (auto& b : s.scene.mapManager.buildings)
            if (b.buildingType == t) return b;
        throw std::logic_error("no building");
    };
    auto map = [](ContentSet& s) -> MapManagerValues& { return s.scene.mapManager; };
    const Case cases[] = {
        {"building without a record",
         [&](ContentSet& s) {
             // Removes the record but leaves the building itself, its builders and its events, so
             // the checker must notice the gap by going through the map's sites.
             std::erase_if(map(s).buildingDatas, [](auto& r) { return r->buildingType == BuildingType::library; });
         },
         "mapManager.buildingDatas: no record for the map's library"},
        {"building without builders",
         [&](ContentSet& s) {
             std::erase_if(map(s).buildings, [](auto& b) { return b.buildingType == BuildingType::cafe; });
         },
         "mapManager.buildings: no builders for the map's cafe"},
        {"builder without a person", [&](ContentSet& s) { record(s, BuildingType::hospital).builder->Info.reset(); },
         "hospital: needs a builder with a person"},
        {"placeholder builder with an age", [&](ContentSet& s) { record(s, BuildingType::library).builder->Info->age = 30; },
         "library: a building for sale needs a placeholder builder of age 0"},
        {"bought building without its builder",
         [&](ContentSet& s) { record(s, BuildingType::elementarySchool).builder->Info->age = 0; },
         "elementarySchool: a building that starts bought needs its builder"},
        {"bought building still under construction",
         [&](ContentSet& s) { record(s, BuildingType::elementarySchool).isTimerRunning = true; },
         "must start built"},
        {"record and building disagree on bought",
         [&](ContentSet& s) { building(s, BuildingType::auditorium).isBought = true; },
         "auditorium: isBought differs"},
        {"two builder prices", [&](ContentSet& s) { record(s, BuildingType::scinceLab).cost = {1, 2}; },
         "scinceLab: cost needs 3 entries"},
        {"slot price missing below the top level",
         [&](ContentSet& s) { record(s, BuildingType::scinceLab).facaltyCount = 4; },
         "scinceLab: cost needs 4 entries"},
        {"income missing for the top level",
         [&](ContentSet& s) { record(s, BuildingType::techBuilding).incomePerSec.pop_back(); },
         "techBuilding: incomePerSec needs an entry for every level"},
        {"level above the faculty", [&](ContentSet& s) { record(s, BuildingType::cafe).level = 4; },
         "cafe: level must lie within 1 to facaltyCount"},
        {"free unlock", [&](ContentSet& s) { record(s, BuildingType::playGround).unlockCost = 0; },
         "playGround: unlockCost must be above 0"},
        {"no head popup title", [&](ContentSet& s) { record(s, BuildingType::swimmingPool).builderTitle.clear(); },
         "swimmingPool: has no builderTitle"},
        {"two builders", [&](ContentSet& s) { building(s, BuildingType::footballGround).builderList.pop_back(); },
         "footballGround: builderList needs three builder templates"},
        {"two build times", [&](ContentSet& s) { building(s, BuildingType::footballGround).buildTimeList.pop_back(); },
         "footballGround: buildTimeList needs three build times"},
        {"no unlock message", [&](ContentSet& s) { building(s, BuildingType::swimmingPool).unlockMessage.clear(); },
         "swimmingPool: needs an unlockMessage"},
        {"the placeholder for a message",
         [&](ContentSet& s) { building(s, BuildingType::footballGround).unlockMessage = "Null"; },
         "footballGround: needs an unlockMessage"},
        {"builder answer with three numbers",
         [&](ContentSet& s) {
             // Three numbers instead of four: the persona value of the fixture's text is left out.
             building(s, BuildingType::sportsComplex).builderList[1]->subjectStatdnQnAData->QnAList[0]->answers[0] =
                 "IQ 60, skill 70, salary 300";
         },
         "sportsComplex builderList[1]: the first answer must hold four numbers"},
        {"builder without an event",
         [&](ContentSet& s) { building(s, BuildingType::sportsComplex).builderList[2]->subjectStatdnQnAData->QnAList.clear(); },
         "sportsComplex builderList[2]: needs a stats record whose first event has an answer"},
        {"building without a head template",
         [&](ContentSet& s) {
             // Only the head template goes; the site keeps its record, builders and events.
             std::erase_if(map(s).buildingManager,
                           [](auto& t) { return t->buildingHead == BuildingType::juniorSchool; });
         },
         "buildingManager juniorSchool: no head candidate template"},
        {"price table with a gap", [&](ContentSet& s) { map(s).hireAndPrestigeValues[1].minRange = 5; },
         "hireAndPrestigeValues: no row covers the mean stat 1 to 4"},
        {"building without events",
         [&](ContentSet& s) {
             std::erase_if(s.buildingEvents.buildingQnAList,
                           [](auto& l) { return l->buildingType == BuildingType::seniorSchool; });
         },
         "building_events.json: no event list for seniorSchool"},
        {"empty event list", [&](ContentSet& s) { s.buildingEvents.buildingQnAList[4]->QnAList.clear(); },
         "the event list is empty"},
        {"second list of a type",
         [&](ContentSet& s) {
             // Adds the same pointer again, so the two lists are equal in content and the repeated
             // type is the only thing to report.
             s.buildingEvents.buildingQnAList.push_back(s.buildingEvents.buildingQnAList[0]);
         },
         "a second list for this type; only the first is used"},
        {"answer without an outcome",
         [&](ContentSet& s) { s.buildingEvents.buildingQnAList[3]->QnAList[0]->resultsNrewards.pop_back(); },
         "buildingQnAList[3] cafe, QnAList[0]: fewer outcomes (1) than answers (2)"},
        {"answer naming another amount",
         [&](ContentSet& s) {
             // The amount is written without a separator and in the accepted form, so the mismatch
             // between 1200 and 1000 is what remains. It is in answer 1, which shows that answers
             // after the first are compared too.
             auto& q = *s.buildingEvents.buildingQnAList[5]->QnAList[0];
             q.answers[1] = "Sell the old shelves (+$1200)";
             q.resultsNrewards[1]->cashTotalImpact = 1000;
         },
         "answer 1 names +$1200 but its outcome changes the cash by 1000"},
        {"building event without a title", [&](ContentSet& s) { s.buildingEvents.buildingQnAList[2]->QnAList[0]->title = ""; },
         "QnAList[0]: title is empty"},
        {"building event with one answer",
         [&](ContentSet& s) {
             // An answer and its outcome are removed together. The counts stay equal at one each,
             // so the rule about fewer outcomes than answers keeps quiet.
             auto& q = *s.buildingEvents.buildingQnAList[2]->QnAList[0];
             q.answers.pop_back();
             q.resultsNrewards.pop_back();
         },
         "a building event has 2 or 3 answers, not 1"},
        {"building answer with a colour tag",
         [&](ContentSet& s) { s.buildingEvents.buildingQnAList[2]->QnAList[0]->answers[0] = "<color=red>Go</color>"; },
         "answer 0 holds a colour tag"},
        {"building outcome without emoji",
         [&](ContentSet& s) { s.buildingEvents.buildingQnAList[2]->QnAList[0]->resultsNrewards[0]->resultEmoji = ResultEmoji::none; },
         "outcome 0: a regular outcome needs resultEmoji"},
        {"building outcome in tenths",
         [&](ContentSet& s) { s.buildingEvents.buildingQnAList[2]->QnAList[0]->resultsNrewards[1]->enrollPerSec = 0.3f; },
         "outcome 1: enrollPerSec 0.3 is not a multiple of 0.125"},
        {"head template without stats",
         [&](ContentSet& s) { map(s).buildingManager[4]->subjectStatdnQnAData->skill = 0; },
         "buildingManager playGround: skill 0 is outside 1 to 100"},
        {"head template without a salary",
         [&](ContentSet& s) { map(s).buildingManager[4]->subjectStatdnQnAData->salaryPerMonth = 0; },
         "the head template needs a salaryPerMonth of at least 1"},
        {"head template without a job title",
         [&](ContentSet& s) { map(s).buildingManager[4]->subjectStatdnQnAData->jobTitle = ""; }, "jobTitle is empty"},
        {"builder answer with a stat of 140",
         [&](ContentSet& s) {
             // All four numbers are there, so the text can be read; the 140 then lies above the
             // highest stat of 100.
             building(s, BuildingType::library).builderList[0]->subjectStatdnQnAData->QnAList[0]->answers[0] =
                 "IQ 140, Skill 70, Reputation 65, Salary 300";
         },
         "library builderList[0]: the first answer gives a stat of 140"},
        {"builder answer without a salary",
         [&](ContentSet& s) {
             // Again four numbers, this time with stats in range and a salary of 0.
             building(s, BuildingType::library).builderList[1]->subjectStatdnQnAData->QnAList[0]->answers[0] =
                 "IQ 40, Skill 70, Reputation 65, Salary 0";
         },
         "library builderList[1]: the first answer gives a salary of 0"},
        {"builder of gender 2",
         [&](ContentSet& s) { record(s, BuildingType::cafe).builder->Info->gender = static_cast<Gender>(2); },
         "buildingDatas cafe: gender 2 is neither 0 nor 1"},
        {"person's name with a quote",
         [](ContentSet& s) { s.people.characterDetails[0]->name = "Ann \"Nan\" Lee"; }, "name holds a double quote"},
        {"avatar of gender 3", [](ContentSet& s) { s.avatars.allAvatars[0]->gender = static_cast<Gender>(3); },
         "allAvatars[0] id 1: gender 3 is neither 0 nor 1"},
        {"avatar with a negative id", [](ContentSet& s) { s.avatars.allBuilderAvatar[0]->avatarId = -4; },
         "allBuilderAvatar[0] id -4: a negative id"},
    };
    for (const auto& c : cases) {
        // The rows erase records and overwrite shared ones, so each needs a set of its own.
        ContentSet s = GoodSet();
        c.breakIt(s);
        auto problems = CheckAll(s);
        EXPECT_TRUE(Mentions(problems, c.fragment)) << c.name << "\n" << All(problems);
    }
}

TEST(ValidateTest, StoryWalkCountsSkipsAndAddsHiredKinds) {
    // Unlike the table tests, this one compares the complete list of messages and the walk's own
    // counts, so an extra problem fails it as well.
    ContentSet s = GoodSet();
    // The principals give numbers 50..100 away to the math teacher, hired at 10.
    for (auto* k : {s.catalogue.ElementarySchool[0].get(), s.catalogue.ElementarySchool[1].get()}) {
        // Numbers below 50 keep their places, so the indexes 8 to 10 used next are still #10 to
        // #12.
        std::erase_if(k->QnAList, [](auto& q) { return q->qnaSequenceNo >= 50 && q->qnaSequenceNo <= 100; });
        k->QnAList[8] = HireStep(10, true, true, Teacher::MathTeacher);
        // Together with the line above this gives the same step as HireStep(10, false, true): a
        // question that is not flagged as a follow-up.
        k->QnAList[8]->isFollowUpQna = false;
        k->QnAList[9] = HireStep(11, true, false, Teacher::MathTeacher);
        k->QnAList[10] = HireStep(12, false, false, Teacher::MathTeacher);
    }
    auto* math = s.catalogue.ElementarySchool[2].get();
    ASSERT_EQ(math->teacher, Teacher::MathTeacher);
    // Forty-one events, 50 to 90. The MathTeacher is hired at #10, well before the first of them
    // comes up, so they count as owned.
    for (int n = 50; n <= 90; ++n) math->QnAList.push_back(Event(n));  // 91..100 owned by nobody
    std::vector<Problem> problems;
    // Both checks add to the same list, so the comparison below also shows that the catalogue
    // check has nothing against numbers without an owner.
    CheckCatalogue(s, problems);
    StoryReport r = WalkStory(s, problems);
    // 91 to 100 come up with nobody owning them; 50 to 90 after the math teacher joined.
    std::vector<std::string> messages;
    for (const auto& p : problems) messages.push_back(p.message);
    // Ten skipped numbers in a row are reported as one range, not as ten problems.
    EXPECT_EQ(messages, std::vector<std::string>{"no kind owns #91 to 100; the calendar skips it"}) << All(problems);
    EXPECT_EQ(r.numbersSkipped, 10);
    // Of the 340 numbers, the ten from 91 to 100 have no owner, which leaves 330.
    EXPECT_EQ(r.numbersOwned, 330);
    ASSERT_EQ(r.hires.size(), 1u);
    // An entry gives the number at which the hire happens and the job title of the kind;
    // MathTeacher is kind 1.
    EXPECT_EQ(r.hires[0], "10: Kind 1");
    EXPECT_EQ(r.gradeAtEnd, 12);
}

TEST(ValidateTest, StoryIsWalkedForEveryPrincipalTheChoiceCanOffer) {
    // The first-start choice may hand out either principal record, so a fault in the
    // second one's story counts as much as one in the first.
    ContentSet s = GoodSet();
    // Only the second record is damaged. WalkStory is called alone here, because the catalogue
    // check would also report that the two principals' stories differ.
    auto* second = s.catalogue.ElementarySchool[1].get();
    second->QnAList[19]->isFollowUpQna = true;
    // Index 20 is #22, the number that the follow-up at #21 leads to.
    second->QnAList.erase(second->QnAList.begin() + 20);
    std::vector<Problem> problems;
    WalkStory(s, problems);
    EXPECT_TRUE(Mentions(problems, "#21: follow-up leads to #22, which nobody on staff owns"))
        << All(problems);
    // Both principals sharing one fault report it once: the dead end, and #22 as a skip.
    ContentSet both = GoodSet();
    for (auto* k : {both.catalogue.ElementarySchool[0].get(), both.catalogue.ElementarySchool[1].get()}) {
        k->QnAList[19]->isFollowUpQna = true;
        k->QnAList.erase(k->QnAList.begin() + 20);
    }
    std::vector<Problem> once;
    WalkStory(both, once);
    // Each principal's walk meets the same two problems. Reporting them once per principal would
    // give four.
    EXPECT_EQ(once.size(), 2u) << All(once);
}

TEST(ValidateTest, FilesThatDoNotParseAreReportedOnceAtTheirLineAndColumnAndNothingFollows) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run side by side out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("school-validate-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // A text where a number belongs, and a trailing comma.
    std::ofstream(dir / "catalogue.json") << "{\n  \"ElementarySchool\": [\n    {\"teacher\": \"x\"}\n  ]\n}\n";
    std::ofstream(dir / "people.json") << "{\n  \"characterDetails\": [\n    {\"name\": \"Ann\"},\n  ]\n}\n";
    std::vector<Problem> problems;
    // The other three files are never written, so the same call also shows how a missing file is
    // reported.
    auto set = ReadContent(dir.string(), problems);
    EXPECT_TRUE(set.unreadable);
    const std::string catalogue = (dir / "catalogue.json").string(), people = (dir / "people.json").string();
    const std::string missing = ": the file is missing or cannot be read\n";
    // The order is part of the test: catalogue, people, avatars, scene, building events. A missing
    // file has no place to name, so its path is followed by the reason alone.
    EXPECT_EQ(All(problems), catalogue + ":3:17: expected a number\n" + people +
                                 ":4:3: a comma before the closing bracket\n" + (dir / "avatars.json").string() +
                                 missing + (dir / "scene.json").string() + missing +
                                 (dir / "building_events.json").string() + missing)
        << All(problems);
    // The command prints those reasons and stops: no checks of the empty parts, no summary.
    testing::internal::CaptureStdout();
    EXPECT_EQ(ValidateCommand({dir.string()}), kFailed);
    // The command gets the same folder string as ReadContent did, so the paths in both texts agree
    // and the output can be compared whole.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), All(problems));
    fs::remove_all(dir);
}

TEST(ValidateTest, ArtThatIsMissingOrDoesNotLoadIsReported) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("school-art-" + std::to_string(::getpid()));
    fs::create_directories(dir / "art");
    // The fixture's avatars all name art/a.svg, so it must exist for the last expectation to hold.
    std::ofstream(dir / "art/a.svg") << "<svg/>";
    // No record names this picture. That it is reported anyway shows that CheckArt also goes
    // through the files in the art folder.
    std::ofstream(dir / "art/bad.svg") << "not svg";
    ContentSet s = GoodSet();
    s.dir = dir.string();
    s.avatars.allAvatars[1]->avatarSprites = {"art/missing.svg"};
    std::vector<Problem> problems;
    // The loader is passed in as a function, so the test decides what loads: a path with bad.svg
    // fails with the reason "broken", and the rest succeed. What the files contain plays no part.
    CheckArt(s, [](const std::string& path, std::string& error) {
        bool ok = path.find("bad.svg") == std::string::npos;
        if (!ok) error = "broken";
        return ok;
    }, problems);
    EXPECT_TRUE(Mentions(problems, "art file art/missing.svg does not exist"));
    EXPECT_TRUE(Mentions(problems, "art file art/bad.svg does not load: broken"));
    // The good picture must not turn up in any problem, neither as missing nor as one that does
    // not load.
    EXPECT_FALSE(Mentions(problems, "art/a.svg"));
    fs::remove_all(dir);
}

}  // namespace

namespace {

TEST(ValidateTest, TheSectionHeadTableMustCoverEveryMeanStat) {
    // Starts from default scene values rather than GoodSet. The table is empty there, and the
    // count of exactly one problem shows that the other defaults pass.
    ContentSet s;
    s.hasScene = true;
    std::vector<Problem> problems;
    CheckSceneValues(s, problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(Mentions(problems, "no row covers the mean stat -100 to 100")) << All(problems);
    // The rows leave out 10, between 9 and 11, and 100, after 99. A gap of a single value is named
    // without "to".
    s.scene.teacherManager.hireAndEnrollValues = {{-100, 9, 1, 1}, {11, 99, 1, 1}};
    // The check adds to the list it is given, so the first run's problem must go before the second
    // run is compared.
    problems.clear();
    CheckSceneValues(s, problems);
    std::vector<std::string> messages;
    for (const auto& p : problems) messages.push_back(p.message);
    EXPECT_EQ(messages, (std::vector<std::string>{"no row covers the mean stat 10", "no row covers the mean stat 100"}));
}

TEST(ValidateTest, TheSectionHeadAreaNeedsOneSlotPerSection) {
    ContentSet s;
    s.hasScene = true;
    s.scene.teacherManager.hireAndEnrollValues = {{-100, 100, 1, 1}};
    std::vector<Problem> problems;
    CheckSceneValues(s, problems);
    EXPECT_TRUE(problems.empty()) << All(problems);
    // A reference to the scene's own slots, which start with one for each of the three sections,
    // as the clean run above shows.
    auto& slots = s.scene.sectionHeadManager.sectionHeads;
    // Turns the third section's slot into a second one for the first section, so one change gives
    // two problems: section 1 has two slots and section 3 has none.
    slots[2].sectionHead = game::SectionHeadType::elementrySectionHead;
    slots[1].unlockThreshold = -1;
    // The new slot has index 3 and names no section, so it is reported by its index and does not
    // count towards any section.
    slots.push_back({game::SectionHeadType::none, game::Teacher::principal, 0});
    CheckSceneValues(s, problems);
    std::vector<std::string> messages;
    for (const auto& p : problems) messages.push_back(p.message);
    EXPECT_EQ(messages, (std::vector<std::string>{"section 1 has 2 slots, not one", "section 3 has 0 slots, not one",
                                                  "slot 1 has a negative unlockThreshold",
                                                  "slot 3 names no section (0)"}));
}

}  // namespace

namespace {

TEST(ValidateTest, TheCatalogueFollowsItsOutline) {
    const std::string outline =
        "## 2. The teacher kinds\n"
        "| Enum | Name | School category | Job title | On staff from | Numbers owned |\n"
        "|---:|---|---|---|---|---:|\n"
        "| 1 | `MathTeacher` | `JUNIOR_HIGH` (1) | Kind 1 | hire at 6 | 28 |\n"
        "| 2 | `ArtsCraftTeacher` | `ELEMENTARY_SCHOOL` (0) | Arts Teacher | the start | 27 |\n"
        "## 6. The 340 numbers\n"
        "| No. | Timer | Owner | Type | Brings in | Gist |\n"
        "|---:|---:|---|---|---|---|\n"
        "| 1 | 1 | 2 ArtsCraftTeacher | E |  | Paint |\n"
        "| 2 | 2 | 0 principal | F |  | A talk |\n"
        "| 3 | 3 | 1 MathTeacher | E |  | Sums |\n"
        "| 4 | 4 | 0 principal | E |  | Fine |\n"
        "| 10 | 9 | 0 principal | H | 3 ScienceTeacher | A hire |\n"
        "| 11 | - | principal | S1 |  | unreadable owner |\n";
    // In this set the MathTeacher is an elementary kind, the ArtsCraftTeacher is titled "Kind 2"
    // and the principals own #2 and #3 as regular events, which is what the outline contradicts.
    ContentSet s = GoodSet();
    for (int p = 0; p < 2; ++p) {
        auto& list = s.catalogue.ElementarySchool[std::size_t(p)]->QnAList;
        // The conversation offers the MathTeacher, while the outline's row for #10 brings in the
        // ScienceTeacher.
        list[8] = HireStep(10, false, true, Teacher::MathTeacher);
        list[9] = HireStep(11, true, false, Teacher::MathTeacher);
        list[10] = HireStep(12, false, false, Teacher::MathTeacher);
    }
    std::vector<Problem> problems;
    // ReadOutline is an argument, so it finishes before the comparison starts, and its unreadable
    // row comes first in the list.
    CheckAgainstOutline(s, ReadOutline(outline, "outline.md", problems), problems);
    std::vector<std::string> lines;
    for (const auto& p : problems) lines.push_back(FormatProblem(p));
    // The whole list is compared, so what is absent counts too: numbers without a row in the
    // outline are not reported, and neither are the 28 and 27 under "Numbers owned", though these
    // kinds own none and one here.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "outline.md:14: a row of the numbers' table that cannot be read",
                         "assets/catalogue.json: ElementarySchool[2] MathTeacher: schoolCatagory 0 is not the outline's 1",
                         "assets/catalogue.json: ElementarySchool[3] ArtsCraftTeacher: jobTitle \"Kind 2\" is not the "
                         "outline's \"Arts Teacher\"",
                         "assets/catalogue.json: #2: a regular event; the outline has a follow-up event here",
                         "assets/catalogue.json: #3: owned by principal; the outline gives it to MathTeacher",
                         "assets/catalogue.json: #10: offers MathTeacher; the outline brings in ScienceTeacher"}));
}

}  // namespace
