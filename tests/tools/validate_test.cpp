#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "game/campus/model/CampusLayout.h"
#include "tools/validate/Checks.h"

using namespace tools;
using namespace game;

namespace {

std::shared_ptr<QnA> Event(int n, int answers = 2, int outcomes = 2) {
    auto q = std::make_shared<QnA>();
    q->qnaSequenceNo = n;
    for (int i = 0; i < answers; ++i) q->answers.push_back("answer");
    for (int i = 0; i < outcomes; ++i) q->resultsNrewards.push_back(std::make_shared<ResultnReward>());
    return q;
}

std::shared_ptr<QnA> HireStep(int n, bool followUp, bool question, Teacher kind = Teacher::principal) {
    auto q = Event(n, 3, 3);
    q->isSpecialQna = true;
    q->isFollowUpQna = followUp;
    q->hireTeacher = kind;
    if (question) q->answers = {"IQ 70 skill 60 rep 50 for $900", "80 70 60 1200", "90 80 70 1500"};
    return q;
}

std::shared_ptr<SubjectStatsNQnAData> Kind(Teacher t, SchoolCatagory c, bool principal = false) {
    auto k = std::make_shared<SubjectStatsNQnAData>();
    k->teacher = t;
    k->schoolCatagory = c;
    k->isPrinciple = principal;
    k->jobTitle = principal ? "Principal" : "Kind " + std::to_string(int(t));
    k->HireQnAList = {HireStep(0, false, true, t), HireStep(0, true, false), HireStep(0, false, false)};
    return k;
}

std::shared_ptr<TeachersData> Person(int age, std::shared_ptr<SubjectStatsNQnAData> stats = nullptr) {
    auto t = std::make_shared<TeachersData>();
    t->Info = std::make_shared<CharacterDetails>(CharacterDetails{"Crew", age, Gender::Male});
    t->subjectStatdnQnAData = std::move(stats);
    return t;
}

// Every building of the map for sale but the elementary school, which starts built.
void AddGoodCampus(ContentSet& s) {
    auto& map = s.scene.mapManager;
    map.hireAndPrestigeValues = {{-100, 0, 1, 100}, {1, 100, 2, 200}};
    for (const auto& site : kCampusSites) {
        const bool bought = site.buildingType == BuildingType::elementarySchool;
        auto r = std::make_shared<BuildingData>();
        r->buildingType = site.buildingType;
        r->builder = Person(bought ? 40 : 0);
        r->buildingName = r->builderTitle = r->builderQuestion = "text";
        r->facaltyCount = 3;
        r->level = 1;
        r->unlockCost = 100;
        r->isBought = r->isUnlockPopupShown = bought;
        r->cost = {1, 2, 3};
        r->incomePerSec = {1, 2, 3, 4};
        map.buildingDatas.push_back(r);

        BuildingHandlerValues b;
        b.buildingType = site.buildingType;
        b.isBought = bought;
        for (int i = 0; i < 3; ++i) {
            auto stats = std::make_shared<SubjectStatsNQnAData>();
            stats->QnAList = {Event(0, 1, 0)};
            stats->QnAList[0]->answers[0] = "IQ 60, skill 70, persona 65, salary 300";
            b.builderList.push_back(Person(0, stats));
            b.buildTimeList.push_back(30.0f * i);
        }
        b.unlockMessage = "Add one.";
        map.buildings.push_back(b);

        auto head = Person(0, std::make_shared<SubjectStatsNQnAData>());
        head->buildingHead = site.buildingType;
        map.buildingManager.push_back(head);

        auto events = std::make_shared<BuildingQnAData>();
        events->buildingType = site.buildingType;
        auto q = std::make_shared<BuildingQnA>();
        q->answers = {"yes", "no"};
        q->resultsNrewards = {std::make_shared<ResultnReward>(), std::make_shared<ResultnReward>()};
        events->QnAList = {q};
        s.buildingEvents.buildingQnAList.push_back(events);
    }
}

// A catalogue that passes every check: principals own 1..340 as plain events.
ContentSet GoodSet() {
    ContentSet s;
    s.dir = "assets";
    s.hasCatalogue = s.hasPeople = s.hasAvatars = s.hasScene = s.hasBuildingEvents = true;
    s.scene.dateTimeManager.incrementFrequency = 0.375f;
    s.scene.teacherManager.hireAndEnrollValues = {{-100, 100, 1, 1}};
    for (int p = 0; p < 2; ++p) {
        auto k = Kind(Teacher::principal, SchoolCatagory::ELEMENTARY_SCHOOL, true);
        for (int n = 1; n <= 340; ++n) k->QnAList.push_back(Event(n));
        s.catalogue.ElementarySchool.push_back(k);
    }
    for (int t = 1; t <= 22; ++t) {
        auto c = t <= 5 ? SchoolCatagory::ELEMENTARY_SCHOOL
                        : t <= 13 ? SchoolCatagory::JUNIOR_HIGH : SchoolCatagory::SENIOR_HIGH;
        auto k = Kind(static_cast<Teacher>(t), c);
        (t <= 5 ? s.catalogue.ElementarySchool
                : t <= 13 ? s.catalogue.JuniorHighSchool : s.catalogue.SeniorHighSchool)
            .push_back(k);
    }
    for (int g = 0; g < 2; ++g)
        s.people.characterDetails.push_back(
            std::make_shared<CharacterDetails>(CharacterDetails{"P" + std::to_string(g), 30, Gender(g)}));
    auto avatar = [](int id, Gender g) {
        auto a = std::make_shared<AvatarEntry>();
        a->avatarId = id;
        a->gender = g;
        a->avatarSprites = {"art/a.svg"};
        return a;
    };
    s.avatars.allAvatars = {avatar(1, Gender::Male), avatar(2, Gender::Female)};
    s.avatars.allBuilderAvatar = {avatar(1, Gender::Male), avatar(2, Gender::Female)};
    s.avatars.principaMaleAvater = avatar(100, Gender::Male);
    s.avatars.principaFemaleAvater = avatar(101, Gender::Female);
    AddGoodCampus(s);
    return s;
}

std::vector<Problem> CheckAll(const ContentSet& s) {
    std::vector<Problem> p;
    CheckCatalogue(s, p);
    CheckPeopleAndAvatars(s, p);
    CheckSceneValues(s, p);
    CheckCampus(s, p);
    WalkStory(s, p);
    return p;
}

bool Mentions(const std::vector<Problem>& problems, const std::string& fragment) {
    for (auto& p : problems)
        if (FormatProblem(p).find(fragment) != std::string::npos) return true;
    return false;
}

std::string All(const std::vector<Problem>& problems) {
    std::string out;
    for (auto& p : problems) out += FormatProblem(p) + "\n";
    return out;
}

TEST(ValidateTest, TheGoodFixturePasses) {
    auto problems = CheckAll(GoodSet());
    EXPECT_TRUE(problems.empty()) << All(problems);
}

TEST(ValidateTest, EachBrokenRuleIsReportedWithItsRecord) {
    struct Case {
        const char* name;
        std::function<void(ContentSet&)> breakIt;
        const char* fragment;
    };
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
             E(s)[2]->QnAList.push_back(Event(400 - 100));
             s.catalogue.JuniorHighSchool[0]->QnAList.push_back(Event(300));
         },
         "number also owned by"},
        {"fewer outcomes than answers", [&](ContentSet& s) { E(s)[0]->QnAList[4] = Event(5, 3, 2); },
         "fewer outcomes (2) than answers (3)"},
        {"hire question with two candidates",
         [&](ContentSet& s) {
             E(s)[0]->QnAList[9] = HireStep(10, false, true, Teacher::MathTeacher);
             E(s)[0]->QnAList[9]->answers.pop_back();
             E(s)[0]->QnAList[10] = HireStep(11, false, false);
         },
         "needs three candidate answers"},
        {"candidate without four numbers",
         [&](ContentSet& s) {
             E(s)[0]->QnAList[9] = HireStep(10, false, true, Teacher::MathTeacher);
             E(s)[0]->QnAList[9]->answers[1] = "a calm teacher, IQ 80, salary 900";
             E(s)[0]->QnAList[10] = HireStep(11, false, false);
         },
         "candidate answer 1 must name IQ, skill, reputation and salary"},
        {"hire question without its step",
         [&](ContentSet& s) { E(s)[0]->QnAList[9] = HireStep(10, false, true, Teacher::MathTeacher); },
         "needs a hire step at #11"},
        {"hire step leading nowhere",
         [&](ContentSet& s) {
             E(s)[0]->QnAList[9] = HireStep(10, false, true, Teacher::MathTeacher);
             E(s)[0]->QnAList[10] = HireStep(11, true, false);
         },
         "hire step leads on to #12, which is not a hire step"},
        {"follow-up at 340", [&](ContentSet& s) { E(s)[0]->QnAList[339]->isFollowUpQna = true; },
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
             for (auto* k : {E(s)[0].get(), E(s)[1].get()}) {
                 k->QnAList[20]->isFollowUpQna = true;
                 k->QnAList.erase(k->QnAList.begin() + 21);
             }
         },
         "#21: follow-up leads to #22, which nobody on staff owns"},
        {"junior hire at grade 1",
         [&](ContentSet& s) {
             for (auto* k : {E(s)[0].get(), E(s)[1].get()}) {
                 k->QnAList[9] = HireStep(10, false, true, Teacher::ScienceTeacherJR);
                 k->QnAList[10] = HireStep(11, false, false);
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
        ContentSet s = GoodSet();
        // Deep enough: the fixture's records are fresh per call.
        c.breakIt(s);
        auto problems = CheckAll(s);
        EXPECT_TRUE(Mentions(problems, c.fragment)) << c.name << "\n" << All(problems);
    }
}

TEST(ValidateTest, EachBrokenCampusRuleIsReportedWithItsBuilding) {
    struct Case {
        const char* name;
        std::function<void(ContentSet&)> breakIt;
        const char* fragment;
    };
    auto record = [](ContentSet& s, BuildingType t) -> BuildingData& {
        for (auto& r : s.scene.mapManager.buildingDatas)
            if (r->buildingType == t) return *r;
        throw std::logic_error("no record");
    };
    auto building = [](ContentSet& s, BuildingType t) -> BuildingHandlerValues& {
        for (auto& b : s.scene.mapManager.buildings)
            if (b.buildingType == t) return b;
        throw std::logic_error("no building");
    };
    auto map = [](ContentSet& s) -> MapManagerValues& { return s.scene.mapManager; };
    const Case cases[] = {
        {"building without a record",
         [&](ContentSet& s) {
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
             building(s, BuildingType::sportsComplex).builderList[1]->subjectStatdnQnAData->QnAList[0]->answers[0] =
                 "IQ 60, skill 70, salary 300";
         },
         "sportsComplex builderList[1]: the first answer must hold four numbers"},
        {"builder without an event",
         [&](ContentSet& s) { building(s, BuildingType::sportsComplex).builderList[2]->subjectStatdnQnAData->QnAList.clear(); },
         "sportsComplex builderList[2]: needs a stats record whose first event has an answer"},
        {"building without a head template",
         [&](ContentSet& s) {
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
             s.buildingEvents.buildingQnAList.push_back(s.buildingEvents.buildingQnAList[0]);
         },
         "a second list for this type; only the first is used"},
        {"answer without an outcome",
         [&](ContentSet& s) { s.buildingEvents.buildingQnAList[3]->QnAList[0]->resultsNrewards.pop_back(); },
         "buildingQnAList[3] cafe, QnAList[0]: fewer outcomes (1) than answers (2)"},
        {"answer naming another amount",
         [&](ContentSet& s) {
             auto& q = *s.buildingEvents.buildingQnAList[5]->QnAList[0];
             q.answers[1] = "Sell the old shelves (+$1200)";
             q.resultsNrewards[1]->cashTotalImpact = 1000;
         },
         "answer 1 names +$1200 but its outcome changes the cash by 1000"},
    };
    for (const auto& c : cases) {
        ContentSet s = GoodSet();
        c.breakIt(s);
        auto problems = CheckAll(s);
        EXPECT_TRUE(Mentions(problems, c.fragment)) << c.name << "\n" << All(problems);
    }
}

TEST(ValidateTest, StoryWalkCountsSkipsAndAddsHiredKinds) {
    ContentSet s = GoodSet();
    // The principals give numbers 50..100 away to the math teacher, hired at 10.
    for (auto* k : {s.catalogue.ElementarySchool[0].get(), s.catalogue.ElementarySchool[1].get()}) {
        std::erase_if(k->QnAList, [](auto& q) { return q->qnaSequenceNo >= 50 && q->qnaSequenceNo <= 100; });
        k->QnAList[9] = HireStep(10, true, true, Teacher::MathTeacher);
        k->QnAList[9]->isFollowUpQna = false;
        k->QnAList[10] = HireStep(11, true, false);
        k->QnAList[11] = HireStep(12, false, false);
    }
    auto* math = s.catalogue.ElementarySchool[2].get();
    ASSERT_EQ(math->teacher, Teacher::MathTeacher);
    for (int n = 50; n <= 90; ++n) math->QnAList.push_back(Event(n));  // 91..100 owned by nobody
    std::vector<Problem> problems;
    CheckCatalogue(s, problems);
    StoryReport r = WalkStory(s, problems);
    EXPECT_TRUE(problems.empty()) << All(problems);
    EXPECT_EQ(r.numbersSkipped, 10);
    EXPECT_EQ(r.numbersOwned, 330);
    ASSERT_EQ(r.hires.size(), 1u);
    EXPECT_EQ(r.hires[0], "10: Kind 1");
    EXPECT_EQ(r.gradeAtEnd, 12);
}

TEST(ValidateTest, StoryIsWalkedForEveryPrincipalTheChoiceCanOffer) {
    // The first-start choice may hand out either principal record, so a fault in the
    // second one's story counts as much as one in the first.
    ContentSet s = GoodSet();
    auto* second = s.catalogue.ElementarySchool[1].get();
    second->QnAList[20]->isFollowUpQna = true;
    second->QnAList.erase(second->QnAList.begin() + 21);
    std::vector<Problem> problems;
    WalkStory(s, problems);
    EXPECT_TRUE(Mentions(problems, "#21: follow-up leads to #22, which nobody on staff owns"))
        << All(problems);
    // Both principals sharing one fault report it once.
    ContentSet both = GoodSet();
    for (auto* k : {both.catalogue.ElementarySchool[0].get(), both.catalogue.ElementarySchool[1].get()}) {
        k->QnAList[20]->isFollowUpQna = true;
        k->QnAList.erase(k->QnAList.begin() + 21);
    }
    std::vector<Problem> once;
    WalkStory(both, once);
    EXPECT_EQ(once.size(), 1u) << All(once);
}

TEST(ValidateTest, UnreadableFilesAreProblemsNamingTheFile) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("school-validate-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "catalogue.json") << "{\"ElementarySchool\": [ {\"teacher\": \"x\"} ]}";
    std::vector<Problem> problems;
    ReadContent(dir.string(), problems);
    EXPECT_TRUE(Mentions(problems, (dir / "catalogue.json").string() + ": "));
    EXPECT_TRUE(Mentions(problems, "cannot read " + (dir / "people.json").string()));
    fs::remove_all(dir);
}

TEST(ValidateTest, ArtThatIsMissingOrDoesNotLoadIsReported) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("school-art-" + std::to_string(::getpid()));
    fs::create_directories(dir / "art");
    std::ofstream(dir / "art/a.svg") << "<svg/>";
    std::ofstream(dir / "art/bad.svg") << "not svg";
    ContentSet s = GoodSet();
    s.dir = dir.string();
    s.avatars.allAvatars[1]->avatarSprites = {"art/missing.svg"};
    std::vector<Problem> problems;
    CheckArt(s, [](const std::string& path, std::string& error) {
        bool ok = path.find("bad.svg") == std::string::npos;
        if (!ok) error = "broken";
        return ok;
    }, problems);
    EXPECT_TRUE(Mentions(problems, "art file art/missing.svg does not exist"));
    EXPECT_TRUE(Mentions(problems, "art file art/bad.svg does not load: broken"));
    EXPECT_FALSE(Mentions(problems, "art/a.svg"));
    fs::remove_all(dir);
}

}  // namespace

namespace {

TEST(ValidateTest, TheSectionHeadTableMustCoverEveryMeanStat) {
    ContentSet s;
    s.hasScene = true;
    std::vector<Problem> problems;
    CheckSceneValues(s, problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(Mentions(problems, "no row covers the mean stat -100 to 100")) << All(problems);
    s.scene.teacherManager.hireAndEnrollValues = {{-100, 9, 1, 1}, {11, 99, 1, 1}};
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
    auto& slots = s.scene.sectionHeadManager.sectionHeads;
    slots[2].sectionHead = game::SectionHeadType::elementrySectionHead;
    slots[1].unlockThreshold = -1;
    slots.push_back({game::SectionHeadType::none, game::Teacher::principal, 0});
    CheckSceneValues(s, problems);
    std::vector<std::string> messages;
    for (const auto& p : problems) messages.push_back(p.message);
    EXPECT_EQ(messages, (std::vector<std::string>{"section 1 has 2 slots, not one", "section 3 has 0 slots, not one",
                                                  "slot 1 has a negative unlockThreshold",
                                                  "slot 3 names no section (0)"}));
}

}  // namespace
