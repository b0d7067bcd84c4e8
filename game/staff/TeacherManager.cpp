/*
 * Builds and grows the school's staff chart and answers questions about it. inGameTeachers is the
 * roster that is saved, schoolHierarchy the tree of principal, categories, grades and teachers
 * that is drawn, and teacherObjects the figures, which the sums and story lookups walk. Init
 * restores a saved roster or offers the first-start choice; InitTeachersHierarchyFirstTime builds
 * a new school and AddNewTeacher adds to an existing one. The lines are separate objects, so a
 * change to the tree has to be followed by drawing them again.
 */
#include "game/staff/TeacherManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/serial/Fields.h"
#include "game/staff/ConnectionLine.h"
#include "game/calendar/model/CalendarEvents.h"
#include "game/content/CharacterAvatarAsset.h"
#include "game/content/CharacterListAssets.h"
#include "game/content/values/SceneValues.h"
#include "game/content/SubjectStatdnQnADataAsset.h"
#include "game/interface/PopupAsset.h"
#include "game/interface/PopupManager.h"
#include "game/persistence/DBRepo.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Require.h"
#include "game/staff/TeacherProfile.h"
#include "game/staff/model/CategoryPlacement.h"
#include "game/staff/model/SchoolGrowth.h"
#include "game/staff/model/StoryOwner.h"

namespace game {

using namespace engine;

void TeacherManager::SetValues(const TeacherManagerValues& values) {
    horizontalSpacing = values.horizontalSpacing;
    verticalSpacing = values.verticalSpacing;
    ReadLineColor(values.lineColor, "TeacherManager", lineColor);
    hireAndEnrollValues = values.hireAndEnrollValues;
}

// InitTeachersHierarchyFirstTime raises addNewGradeAndSchool and reads the resulting category
// straight afterwards, so it needs this connection to be live, which it is only while the
// component is enabled.
void TeacherManager::OnEnable() {
    saveConnection_ = saveCharacterData.Connect([this] { SaveCharacterData(); });
    growConnection_ = addNewGradeAndSchool.Connect([this] { AddNewGradeEachYear(); });
}

void TeacherManager::OnDisable() {
    saveConnection_.Reset();
    growConnection_.Reset();
}

namespace {

std::string NameOf(const TeachersData& t) { return t.Info && t.Info->name ? *t.Info->name : "?"; }

// An entry of the right type counts only if it can also be built; a missing manager or asset
// counts as no template.
bool HasPopupTemplate(PopupType type) {
    if (!Finder::popupManager || !Finder::popupManager->popupAsset) return false;
    for (const auto& t : Finder::popupManager->popupAsset->popups)
        if (t.popupType == type && t.build) return true;
    return false;
}

}  // namespace

void TeacherManager::Init() {
    auto saved = DBRepo::GetCharacterListData();
    if (saved) {
        // Moved into the member before the check, because GetPrincipalData searches
        // inGameTeachers.
        inGameTeachers = std::move(*saved);
        // A roster without its principal cannot be drawn: kept aside as any damaged text
        // is, and the school starts anew.
        if (!GetPrincipalData()) {
            BackUpDamagedText(CharacterDataListExtensions::kKey, "no principal in it");
            inGameTeachers.clear();
            saved.reset();
        }
    }
    if (saved) {
        // The flag is up for the length of the rebuild only, which sets it apart from growth
        // during play.
        isSaveState = true;
        InitForSavedData();
        isSaveState = false;
    } else {
        // The catalogue is reset before the choice opens, so a new game does not start from
        // entries marked as taken earlier.
        Require(Finder::subjectStatdnQnADataAsset, "Finder.subjectStatdnQnADataAsset").ResetData();
        // The first-start choice builds the school once the player has picked a principal.
        // Until the scene carries the choice's template, a new game waits without it.
        if (HasPopupTemplate(PopupType::teacherSelectionPopup))
            Finder::popupManager->ShowPopup(PopupType::teacherSelectionPopup, true);
        else
            Log::Warning("The first-start choice cannot open: the scene has no template for it");
    }
    // Raised on both paths, once the roster is settled; in a new game the school itself may not be
    // built yet.
    GameplayScreenHandler::OnCashUpdate.Raise();
    GameplayScreenHandler::OnEnrollUpdate.Raise();
    GameplayScreenHandler::OnPrestigeUpdate.Raise();
}

// Rebuilds the tree in the order it depends on: principal, then each category with its grades,
// then the teachers, who need a grade to stand under. The roster must contain a principal, which
// Init has checked.
void TeacherManager::InitForSavedData() {
    teacherObjects.clear();
    schoolHierarchy = SpawnPrinciple(Require(objectParent, "TeacherManager.objectParent"), "Principal");
    if (auto principal = GetPrincipalData())
        for (const auto& entry : principal->schoolLevel) {
            if (!entry || !entry->schoolLevel) continue;
            // The grades below go to GetCurrentSchoolCategory, the last category in the tree, so
            // each school must be filled before the next one is created.
            CreateSchool(*schoolHierarchy, *entry->schoolLevel);
            for (const auto& grade : entry->grades)
                CreateGradeForSaveInit(*GetCurrentSchoolCategory(), grade, entry->gradeCount);
        }
    // Index 0 is taken to be the principal, who is already drawn; a roster of four records places
    // 1, 2 and 3.
    for (std::size_t i = 1; i < inGameTeachers.size(); ++i) {
        const auto& record = inGameTeachers[i];
        if (!record) continue;
        // A record without a parent reference gets an empty one, so that the placement below can
        // read and write it.
        if (!record->teacherParentRefrenc) record->teacherParentRefrenc = std::make_shared<TeacherParentReference>();
        const auto category = PlacementCategory(record->teacherParentRefrenc->schoolLevel, NameOf(*record));
        // The teacher is left off the chart but stays in the roster, and so in the next save.
        if (!category) continue;
        // If another category had to stand in, the record now names that one, and a later save
        // keeps it.
        record->teacherParentRefrenc->schoolLevel = category->Name;
        // PlacementCategory considers only categories that have a grade, so there is a first one
        // to use.
        SpawnTeacherForSaveState(*category->Children.front(), {record});
    }
    DrawConnections(*schoolHierarchy);
    calendar_events::startDateTimer.Raise();
}

// The principal's record must already be in the roster, since the figure is made from it. The
// first category and grade come from raising the yearly growth signal, and two teachers are then
// placed in that category.
void TeacherManager::InitTeachersHierarchyFirstTime() {
    teacherObjects.clear();
    schoolHierarchy = SpawnPrinciple(Require(objectParent, "TeacherManager.objectParent"), "Principal");
    addNewGradeAndSchool.Raise();
    const auto category = GetCurrentSchoolCategory();
    // Each call yields three candidates; no choice is offered here, so the first is taken.
    SpawnNewTeacher(category, {GetNewTeacherData(Teacher::ArtsCraftTeacher)[0]});
    SpawnNewTeacher(category, {GetNewTeacherData(Teacher::LanguageTeacher)[0]});
    // The year step has drawn the lines once already.
    Redraw();
    if (PopupManager::PupupCount == 1) calendar_events::startDateTimer.Raise();
    // Saved last, so that the roster written already holds both teachers.
    saveCharacterData.Raise();
}

// Takes the old lines away, places the teacher and draws the whole chart again, because a new
// figure can shift the layout of the others. A record without stats, or whose category has no
// name, is not placed, yet the lines still come back.
void TeacherManager::AddNewTeacher(std::shared_ptr<TeachersData> teachersData) {
    RemoveLine();
    if (teachersData && teachersData->subjectStatdnQnAData) {
        const std::string_view wanted = CategoryName(teachersData->subjectStatdnQnAData->schoolCatagory);
        if (!wanted.empty())
            if (auto category = PlacementCategory(std::string(wanted), NameOf(*teachersData)))
                SpawnNewTeacher(category, {teachersData});
    }
    if (schoolHierarchy) DrawConnections(*schoolHierarchy);
}

// Finds the category a teacher can really be placed in. Only named categories with at least one
// grade are candidates, as a teacher always hangs under a grade. A substitute is logged and
// returned; null means there was no candidate, and the caller must skip the teacher.
std::shared_ptr<SchoolHierarchy> TeacherManager::PlacementCategory(const std::optional<std::string>& wanted,
                                                                   const std::string& who) const {
    std::vector<std::string> existing;
    if (schoolHierarchy)
        for (const auto& c : schoolHierarchy->Children)
            if (c && c->Name && !c->Children.empty()) existing.push_back(*c->Name);
    const auto choice = ChooseCategory(wanted, existing);
    if (!choice) {
        Log::Error("No school category with a grade exists to place " + who + "; left off the chart");
        return nullptr;
    }
    if (choice->substituted)
        Log::Error("Teacher " + who + " belongs to the school category \"" + wanted.value_or("") +
                   "\", which does not exist yet; placed in \"" + choice->category + "\"");
    return GetSchool(choice->category);
}

// Makes the figure for a record and enters it in teacherObjects, which is what makes it count in
// the sums and story lookups. The list holds plain pointers and does not own the figures.
TeacherProfile& TeacherManager::CreateFigure(SceneObject& parent, std::shared_ptr<TeachersData> record) {
    if (!characterTemplate) throw MissingReference("TeacherManager.characterTemplate");
    SceneObject* object = Owner().GetRuntime().Instantiate(characterTemplate, &parent);
    object->SetActive(true);
    auto& figure = Require(object->GetComponent<TeacherProfile>(), "characterTemplate's TeacherProfile");
    teacherObjects.push_back(&figure);
    // Set before Init runs, so that Init finds the record in place.
    figure.teacher = std::move(record);
    figure.Init();
    return figure;
}

std::shared_ptr<SchoolHierarchy> TeacherManager::SpawnPrinciple(SceneObject& parent, const std::string& name) {
    auto& figure = CreateFigure(parent, GetPrincipalData());
    auto node = std::make_shared<SchoolHierarchy>();
    node->Name = name;
    node->Representation = &figure.Owner();
    figure.Owner().SetName(name);
    return node;
}

// Adds new teachers to the tree and to the roster. One random grade is picked for the whole call,
// so all the records share it; without a category or a grade nothing happens, and a record without
// stats is skipped.
void TeacherManager::SpawnNewTeacher(const std::shared_ptr<SchoolHierarchy>& category,
                                     const std::vector<std::shared_ptr<TeachersData>>& records) {
    const auto grade = GetRandomGrade(category);
    if (!grade) return;
    for (const auto& record : records) {
        if (!record || !record->subjectStatdnQnAData) continue;
        record->subjectStatdnQnAData->isTaken = true;  // the catalogue's own entry
        // The order matters: the mark goes on the shared catalogue entry first, then the teacher
        // gets a copy of their own. Copying first would mark only the copy and leave the entry
        // open, and without a copy, changes to one teacher's stats would reach the catalogue.
        record->subjectStatdnQnAData = std::make_shared<SubjectStatsNQnAData>(DeepCopy(*record->subjectStatdnQnAData));
        record->teacherParentRefrenc = std::make_shared<TeacherParentReference>();
        record->teacherParentRefrenc->schoolLevel = category->Name;
        record->teacherParentRefrenc->gradeLevel = grade->Name;
        inGameTeachers.push_back(record);
        auto& figure = CreateFigure(Require(grade->Representation, "grade node's tag"), record);
        auto node = std::make_shared<SchoolHierarchy>();
        node->Name = record->subjectStatdnQnAData->jobTitle;
        node->Representation = &figure.Owner();
        grade->Children.push_back(std::move(node));
    }
}

// Unlike SpawnNewTeacher, this neither adds to the roster nor copies stats, since the records come
// from the loaded roster. The records must not be null; one without stats gets a node with no job
// title.
void TeacherManager::SpawnTeacherForSaveState(SchoolHierarchy& grade,
                                              const std::vector<std::shared_ptr<TeachersData>>& records) {
    for (const auto& record : records) {
        auto& figure = CreateFigure(Require(grade.Representation, "grade node's tag"), record);
        auto node = std::make_shared<SchoolHierarchy>();
        if (record->subjectStatdnQnAData) node->Name = record->subjectStatdnQnAData->jobTitle;
        node->Representation = &figure.Owner();
        grade.Children.push_back(std::move(node));
    }
}

// Makes three candidates for one post. Name and avatar are drawn for each, but all three point to
// the same stats, which SpawnNewTeacher later copies for the one hired.
std::array<std::shared_ptr<TeachersData>, 3> TeacherManager::NewRecords(Teacher kind, bool principalAvatar) const {
    auto& catalogue = Require(Finder::subjectStatdnQnADataAsset, "Finder.subjectStatdnQnADataAsset");
    auto& people = Require(Finder::characterListAsset, "Finder.characterListAsset");
    auto& avatars = Require(Finder::characterAvatarAsset, "Finder.characterAvatarAsset");
    const auto stats = catalogue.GetSchoolQnAData(kind);
    std::array<std::shared_ptr<TeachersData>, 3> out;
    for (auto& record : out) {
        record = std::make_shared<TeachersData>();
        record->Info = people.GetRandomAnyGenderName();
        record->subjectStatdnQnAData = stats;
        // A record without Info counts as not female and gets a male avatar.
        const bool female = record->Info && record->Info->gender == Gender::Female;
        AvatarRef avatar;
        if (principalAvatar)
            avatar = female ? avatars.principaFemaleAvater : avatars.principaMaleAvater;
        else
            avatar = female ? avatars.GetAvatarRandomFemaleAvatar() : avatars.GetAvatarRandomMaleAvatar();
        // If no avatar is found, avatarID keeps its default.
        if (avatar) record->avatarID = avatar->avatarId;
    }
    return out;
}

std::array<std::shared_ptr<TeachersData>, 3> TeacherManager::GetNewTeacherData(Teacher thisTeacher) const {
    return NewRecords(thisTeacher, false);
}

// Differs from GetNewTeacherData for a principal only, whose candidates get the principal's
// avatars instead of random ones.
std::array<std::shared_ptr<TeachersData>, 3> TeacherManager::GetNewRetiredTeacherData(Teacher thisTeacher) const {
    return NewRecords(thisTeacher, thisTeacher == Teacher::principal);
}

// The first record flagged as principal, wherever it stands in the roster; null tells Init that a
// saved roster cannot be used.
std::shared_ptr<TeachersData> TeacherManager::GetPrincipalData() const {
    for (const auto& t : inGameTeachers)
        if (t && t->subjectStatdnQnAData && t->subjectStatdnQnAData->isPrinciple) return t;
    return nullptr;
}

std::shared_ptr<SchoolHierarchy> TeacherManager::GetSchool(const std::string& schoolName) const {
    if (schoolHierarchy)
        for (const auto& c : schoolHierarchy->Children)
            if (c && c->Name == schoolName) return c;
    return nullptr;
}

// The current category is the last one in the tree; null until the first has been added.
std::shared_ptr<SchoolHierarchy> TeacherManager::GetCurrentSchoolCategory() const {
    if (!schoolHierarchy || schoolHierarchy->Children.empty()) return nullptr;
    return schoolHierarchy->Children.back();
}

std::shared_ptr<SchoolHierarchy> TeacherManager::GetRandomGrade(const std::shared_ptr<SchoolHierarchy>& schoolType) const {
    if (!schoolType || schoolType->Children.empty()) return nullptr;
    // Relies on Range leaving out its upper bound: three grades give index 0, 1 or 2.
    return schoolType->Children[std::size_t(Random::Range(0, int(schoolType->Children.size())))];
}

namespace {

// The owner comes back as an index into the figures, so a figure without a record yields null
// stats instead of being filtered out, which would shift the indices.
std::optional<StoryOwner> FindOwner(const std::vector<TeacherProfile*>& figures, int number) {
    return FindStoryOwner(
        figures,
        [](const TeacherProfile* f) -> const SubjectStatsNQnAData* {
            return f && f->teacher ? f->teacher->subjectStatdnQnAData.get() : nullptr;
        },
        number);
}

}  // namespace

TeacherProfile* TeacherManager::GetTeacherWithMatchedQnASequnce(int qnaSequenceNo) const {
    const auto owner = FindOwner(teacherObjects, qnaSequenceNo);
    return owner ? teacherObjects[owner->teacher] : nullptr;
}

std::shared_ptr<QnA> TeacherManager::GetTeacherMatchedQnASequnce(int qnaSequenceNo) const {
    const auto owner = FindOwner(teacherObjects, qnaSequenceNo);
    if (!owner) return nullptr;
    // The owner holds a plain pointer to the event, so the list is searched for the shared pointer
    // to that same object.
    for (const auto& q : teacherObjects[owner->teacher]->teacher->subjectStatdnQnAData->QnAList)
        if (q.get() == owner->event) return q;
    return nullptr;
}

// Never returns null: if nobody holds the post, the caller gets a fresh, empty record that is not
// in the roster, so changes to it are not saved.
std::shared_ptr<TeachersData> TeacherManager::GetMatchedSectionHead(SectionHeadType sectionHead) const {
    for (const auto& t : inGameTeachers)
        if (t && t->sectionHead == sectionHead) return t;
    return std::make_shared<TeachersData>();
}

namespace {

// Finds the row covering a mean stat; a gap in the table is logged, and the two getters below then
// return 0.
std::optional<HireAndEnroll> TableRow(const std::vector<HireAndEnroll>& table, int range) {
    auto row = FindHireAndEnroll(table, range);
    if (!row) Log::Error("No row of the section-head table covers the mean stat " + std::to_string(range));
    return row;
}

}  // namespace

int TeacherManager::GetPerstige(int range) const {
    const auto row = TableRow(hireAndEnrollValues, range);
    return row ? row->hireCost : 0;
}

int TeacherManager::GetEnrollPerSecValue(int range) const {
    const auto row = TableRow(hireAndEnrollValues, range);
    return row ? row->enrollPerSec : 0;
}

// Sums over the figures, not the roster, so a teacher who was left off the chart earns nothing.
float TeacherManager::PerSecCashCalculation() const {
    float sum = 0;
    for (const TeacherProfile* f : teacherObjects)
        if (f && f->teacher && f->teacher->subjectStatdnQnAData) sum += f->teacher->subjectStatdnQnAData->incomePerSec;
    return sum;
}

float TeacherManager::PerSecEnrollCalculation() const {
    float sum = 0;
    for (const TeacherProfile* f : teacherObjects) {
        if (!f || !f->teacher) continue;
        if (f->teacher->subjectStatdnQnAData) sum += f->teacher->subjectStatdnQnAData->enrollPerSec;
        // A section head adds a second amount on top of their own stats: 0.5 per second with an
        // enrollValue of 3 makes 3.5. It counts even if the stats are missing.
        if (f->teacher->sectionHead != SectionHeadType::none) sum += float(f->teacher->enrollValue);
    }
    return sum;
}

// Only section heads carry prestige; with none appointed the sum is 0.
int TeacherManager::PerstigeCalculation() const {
    int sum = 0;
    for (const TeacherProfile* f : teacherObjects)
        if (f && f->teacher && f->teacher->sectionHead != SectionHeadType::none) sum += f->teacher->perstige;
    return sum;
}

void TeacherManager::SaveCharacterData() {
    // While saving is not allowed the request is dropped, not kept for later.
    if (DBRepo::GetCanSaveData()) DBRepo::SaveCharacterListData(inGameTeachers);
}

void TeacherManager::ActiveObjectParent() {
    Require(objectParent, "TeacherManager.objectParent").SetLocalScale(1.f);
    Require(connectionParent, "TeacherManager.connectionParent").SetActive(true);
}

// The figures are hidden by scaling their parent to nothing, so they stay active and can still be
// laid out; the lines' parent is switched off. ActiveObjectParent undoes both.
void TeacherManager::DeActiveObjectParent() {
    Require(objectParent, "TeacherManager.objectParent").SetLocalScale(0.f);
    Require(connectionParent, "TeacherManager.connectionParent").SetActive(false);
}

void TeacherManager::DeclareReferences(ReferenceList& list) const {
    // For a template only set or not set matters here, so this object's own address stands for a
    // template that is present.
    list.Add("characterTemplate", characterTemplate ? this : nullptr);
    list.Add("gradeTemplate", gradeTemplate ? this : nullptr);
    list.Add("schoolTemplate", schoolTemplate ? this : nullptr);
    list.Add("objectParent", objectParent);
    list.Add("connectionParent", connectionParent);
}

}  // namespace game
