// The school's yearly growth: one more grade each year, a new category when the
// current one is full, each change mirrored at once in the principal's record.
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/camera/CameraController.h"
#include "game/interface/PopupManager.h"
#include "game/shell/Finder.h"
#include "game/shell/Require.h"
#include "game/shell/TutorialCalls.h"
#include "game/shell/TutorialFlags.h"
#include "game/staff/GradeTag.h"
#include "game/staff/TeacherManager.h"
#include "game/staff/model/SchoolGrowth.h"
#include "engine/ui/Text.h"

namespace game {

using namespace engine;

namespace {
// Compared with the newest category's count from before this year's growth, plus one: a count of
// 10 gives 11 and is announced, a count of 11 gives 12 and is not.
constexpr int kLastAnnouncedGrade = 11;
}

// The steps depend on their order: a category must exist before a grade can join it, the chart is
// redrawn before the camera reads the grade's position, and the save comes last so that it
// includes the new grade.
void TeacherManager::AddNewGradeEachYear() {
    if (!schoolHierarchy)
        schoolHierarchy = SpawnPrinciple(Require(objectParent, "TeacherManager.objectParent"), "Principal");
    auto category = GetCurrentSchoolCategory();
    if (!category) category = CreateSchool(*schoolHierarchy, std::string(kElementaryName));
    // Taken before a new category can replace this one, so the announcement test below still works
    // from the old category's count.
    const int currentCount = category->gradeCount;
    if (IsNewSchoolRequired(*category, currentCount)) {
        category = CreateNextSchoolCategory();
        if (!category) {
            // No grade to open, but the year has aged the staff: that is kept all the same.
            saveCharacterData.Raise();
            return;
        }
        // CreateGrade adds one to this count, so the value set here has to be one below the first
        // grade the category opens with.
        category->gradeCount = NewCategoryGradeCount(category->Name.value_or(""));
    }
    // Grade 12, and a grade that opens under a popup, come without the announcement;
    // without a tutorial to show it, nothing is marked showing.
    if (currentCount + 1 <= kLastAnnouncedGrade && PopupManager::PupupCount == 0 &&
        tutorial_calls::ShowNewGradePopup.HasSubscribers()) {
        // The flag is raised before the event so that the subscribers already find it set.
        tutorial_flags::isShowingGrade = true;
        tutorial_calls::ShowNewGradePopup.Raise();
    }
    CreateGrade(category);
    Redraw();
    if (auto* camera = Finder::cameraController)
        if (auto grade = GetCurrentSchoolGrade(); grade && grade->Representation)
            camera->FocusOnTeacher(grade->Representation->Position());
    saveCharacterData.Raise();
}

// The game:: qualifier is needed: inside the class the plain name finds this member, which hides
// the free function of the same name.
bool TeacherManager::IsNewSchoolRequired(const SchoolHierarchy& currentSchool, int currentGradeCount) const {
    return game::IsNewSchoolRequired(currentSchool.Name.value_or(""), currentGradeCount);
}

// Collects the names already in the chart and lets NextSchoolCategory pick from them; nodes
// without a name are left out. schoolHierarchy must exist. Null means nothing is left to open, and
// the chart is unchanged.
std::shared_ptr<SchoolHierarchy> TeacherManager::CreateNextSchoolCategory() {
    std::vector<std::string> existing;
    for (const auto& c : schoolHierarchy->Children)
        if (c && c->Name) existing.push_back(*c->Name);
    const auto next = NextSchoolCategory(existing);
    if (!next) {
        Log::Error("No further school categories available!");
        return nullptr;
    }
    return CreateSchool(*schoolHierarchy, std::string(*next));
}

// A category filled here keeps a single grade node whose name spans its grades: the first call
// makes the node, later calls rename it and raise the number on its tag. The parent should be the
// newest category, because the principal's entry is looked up under the newest one's name.
void TeacherManager::CreateGrade(const std::shared_ptr<SchoolHierarchy>& parent) {
    parent->gradeCount += 1;
    const int start = SchoolGradeStartRangeCount(*parent);
    const std::string name = GradeBinder(start, parent->gradeCount);
    const auto newest = GetCurrentSchoolCategory();
    const auto entry = newest && newest->Name ? AddGradeToPricipalData(*newest->Name) : nullptr;
    if (parent->Children.empty()) {
        auto node = std::make_shared<SchoolHierarchy>();
        node->Name = name;
        node->Representation = SchoolGrade(Require(parent->Representation, "category tag"), name, 1);
        if (entry) {
            entry->grades.push_back(name);
            entry->gradeCount = parent->gradeCount;
        }
        parent->Children.push_back(std::move(node));
        return;
    }
    SchoolHierarchy& grade = *parent->Children.front();
    grade.Name = name;
    SceneObject& tag = Require(grade.Representation, "grade tag");
    tag.SetName(name);
    // The tag gets how many grades the span holds, both ends included: a start of 6 and a count of
    // 8 give 3.
    Require(tag.GetComponent<GradeTag>(), "grade tag's GradeTag").Init(name, parent->gradeCount - start + 1, true);
    if (entry) {
        // The entry mirrors the single node, so its first name is overwritten and not added to; an
        // entry still without grades gets its first one.
        if (entry->grades.empty())
            entry->grades.push_back(name);
        else
            entry->grades[0] = name;
        entry->gradeCount = parent->gradeCount;
    }
}

int TeacherManager::SchoolGradeStartRangeCount(const SchoolHierarchy& currentSchool) const {
    return game::SchoolGradeStartRangeCount(currentSchool.Name.value_or(""));
}

std::string TeacherManager::GradeBinder(int startGrade, int endGrade) const {
    return game::GradeBinder(startGrade, endGrade);
}

SceneObject* TeacherManager::SchoolGrade(SceneObject& parent, const std::string& name, int gradeCount) {
    if (!gradeTemplate) throw MissingReference("TeacherManager.gradeTemplate");
    SceneObject* object = Owner().GetRuntime().Instantiate(gradeTemplate, &parent);
    Require(object->GetComponent<GradeTag>(), "gradeTemplate's GradeTag").Init(name, gradeCount, true);
    object->SetName(name);
    return object;
}

SceneObject* TeacherManager::SchoolLevel(SceneObject& parent, const std::string& name) {
    if (!schoolTemplate) throw MissingReference("TeacherManager.schoolTemplate");
    SceneObject* object = Owner().GetRuntime().Instantiate(schoolTemplate, &parent);
    Require(object->GetComponent<SchoolTag>(), "schoolTemplate's SchoolTag").Show(name);
    object->SetName(name);
    return object;
}

// The tag is made first, so a missing schoolTemplate throws before the principal's record or the
// chart has changed.
std::shared_ptr<SchoolHierarchy> TeacherManager::CreateSchool(SchoolHierarchy& parent, const std::string& name) {
    auto node = std::make_shared<SchoolHierarchy>();
    node->Name = name;
    node->Representation = SchoolLevel(Require(parent.Representation, "parent node's object"), name);
    // With isSaveState set the principal's record is left as it is; otherwise the category would
    // get another entry there.
    if (!isSaveState)
        if (auto principal = GetPrincipalData()) {
            // Qualified because the member function SchoolLevel hides the type of that name inside
            // this class.
            auto level = std::make_shared<game::SchoolLevel>();
            level->schoolLevel = name;
            principal->schoolLevel.push_back(std::move(level));
        }
    parent.Children.push_back(node);
    return node;
}

// Here gradeCount is the number of the highest grade, not how many there are. The principal's
// record is not touched.
void TeacherManager::CreateGradeForSaveInit(SchoolHierarchy& category, const std::string& name, int gradeCount) {
    category.gradeCount = gradeCount;
    auto node = std::make_shared<SchoolHierarchy>();
    node->Name = name;
    node->Representation = SchoolGrade(Require(category.Representation, "category tag"), name, gradeCount);
    const int grades = gradeCount - SchoolGradeStartRangeCount(category) + 1;
    // SchoolGrade has already passed the highest grade's number to the tag; this second Init
    // replaces it with the size of the span. A start of 6 and a gradeCount of 8 give 3.
    Require(node->Representation->GetComponent<GradeTag>(), "grade tag's GradeTag").Init(name, grades, false);
    category.Children.push_back(std::move(node));
}

// Only looks the entry up; the caller does the writing. The entry is shared with the principal's
// record, so a change made through the result lands there directly. The first match wins, and null
// means no principal or no such category.
std::shared_ptr<game::SchoolLevel> TeacherManager::AddGradeToPricipalData(const std::string& schoolLevel) const {
    if (auto principal = GetPrincipalData())
        for (const auto& entry : principal->schoolLevel)
            if (entry && entry->schoolLevel == schoolLevel) return entry;
    return nullptr;
}

// Null while there is no category or the newest has no grade yet, so callers must test the result.
std::shared_ptr<SchoolHierarchy> TeacherManager::GetCurrentSchoolGrade() const {
    const auto category = GetCurrentSchoolCategory();
    if (!category || category->Children.empty()) return nullptr;
    return category->Children.back();
}

}  // namespace game
