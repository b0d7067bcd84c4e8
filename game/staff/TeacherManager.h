#pragma once
// The school's staff: the roster of records, the figures drawn for them and the chart
// that joins them. Builds a new school or rebuilds the saved one, places hired teachers,
// opens a grade every school year, answers the look-ups of the calendar, the popups and
// the bars, and saves the roster.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "game/interface/Style.h"
#include "game/persistence/RecordSavers.h"
#include "game/shell/SceneReferences.h"
#include "game/staff/model/HireAndEnroll.h"
#include "game/staff/model/SchoolHierarchy.h"
#include "game/staff/model/TeachersData.h"

namespace game {

class TeacherProfile;
struct TeacherManagerValues;

class TeacherManager : public engine::Behaviour, public HasSceneReferences {
public:
    // Set on the scene.
    engine::Template characterTemplate;  // a teacher figure (TeacherProfile)
    engine::Template gradeTemplate;      // a grade tag (GradeTag)
    engine::Template schoolTemplate;     // a category tag (SchoolTag)
    engine::SceneObject* objectParent = nullptr;
    engine::SceneObject* connectionParent = nullptr;
    std::vector<engine::SceneObject*> lineList;
    float horizontalSpacing = 3;
    float verticalSpacing = 4;
    TeacherList inGameTeachers;  // the principal first
    std::vector<TeacherProfile*> teacherObjects;
    static inline engine::Event<> saveCharacterData;
    static inline engine::Event<> addNewGradeAndSchool;
    TeacherProfile* curruntSelecetedProfile = nullptr;
    std::shared_ptr<SchoolHierarchy> schoolHierarchy;
    std::vector<HireAndEnroll> hireAndEnrollValues;  // set on the scene
    bool isSaveState = false;
    engine::Color lineColor = style::lineColor;  // set on the scene

    const TeacherList& InGameTeachers() const { return inGameTeachers; }
    const std::vector<TeacherProfile*>& TeacherObjects() const { return teacherObjects; }
    // The spacing, the line colour and the section-head table from the scene values.
    void SetValues(const TeacherManagerValues& values);

    void Init();
    void InitTeachersHierarchyFirstTime();
    void AddNewTeacher(std::shared_ptr<TeachersData> teachersData);
    std::array<std::shared_ptr<TeachersData>, 3> GetNewTeacherData(Teacher thisTeacher) const;
    std::array<std::shared_ptr<TeachersData>, 3> GetNewRetiredTeacherData(Teacher thisTeacher) const;

    // Look-ups; null when nothing matches.
    std::shared_ptr<TeachersData> GetPrincipalData() const;
    std::shared_ptr<SchoolHierarchy> GetSchool(const std::string& schoolName) const;
    std::shared_ptr<SchoolHierarchy> GetCurrentSchoolCategory() const;
    std::shared_ptr<SchoolHierarchy> GetRandomGrade(const std::shared_ptr<SchoolHierarchy>& schoolType) const;
    TeacherProfile* GetTeacherWithMatchedQnASequnce(int qnaSequenceNo) const;
    std::shared_ptr<QnA> GetTeacherMatchedQnASequnce(int qnaSequenceNo) const;
    // A fresh record, not on the roster, when nobody heads that section.
    std::shared_ptr<TeachersData> GetMatchedSectionHead(SectionHeadType sectionHead) const;
    // The section-head table's values for a mean stat; 0 (and a data error in the log)
    // for a mean that no row covers.
    int GetPerstige(int range) const;
    int GetEnrollPerSecValue(int range) const;

    // The school's rates, every figure counted, the principal's included.
    float PerSecCashCalculation() const;
    float PerSecEnrollCalculation() const;
    int PerstigeCalculation() const;

    void SaveCharacterData();
    // Shows or hides the whole chart (the map is drawn in its place).
    void ActiveObjectParent();
    void DeActiveObjectParent();

    // Growth: one more grade each school year, and a new category when one fills up.
    void AddNewGradeEachYear();
    bool IsNewSchoolRequired(const SchoolHierarchy& currentSchool, int currentGradeCount) const;
    std::shared_ptr<SchoolHierarchy> CreateNextSchoolCategory();
    void CreateGrade(const std::shared_ptr<SchoolHierarchy>& parent);
    int SchoolGradeStartRangeCount(const SchoolHierarchy& currentSchool) const;
    std::string GradeBinder(int startGrade, int endGrade) const;
    engine::SceneObject* SchoolGrade(engine::SceneObject& parent, const std::string& name, int gradeCount);
    engine::SceneObject* SchoolLevel(engine::SceneObject& parent, const std::string& name);
    std::shared_ptr<game::SchoolLevel> AddGradeToPricipalData(const std::string& schoolLevel) const;
    std::shared_ptr<SchoolHierarchy> GetCurrentSchoolGrade() const;

    // The chart's layout and elbow lines.
    void DrawConnections(const SchoolHierarchy& node);
    void PositionHierarchy(const SchoolHierarchy& root);
    void DrawConnection(const engine::SceneObject& parent, const engine::SceneObject& child);
    void RemoveLine();

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitForSavedData();
    std::shared_ptr<SchoolHierarchy> SpawnPrinciple(engine::SceneObject& parent, const std::string& name);
    void SpawnNewTeacher(const std::shared_ptr<SchoolHierarchy>& category,
                         const std::vector<std::shared_ptr<TeachersData>>& records);
    void SpawnTeacherForSaveState(SchoolHierarchy& grade,
                                  const std::vector<std::shared_ptr<TeachersData>>& records);
    TeacherProfile& CreateFigure(engine::SceneObject& parent, std::shared_ptr<TeachersData> record);
    std::shared_ptr<SchoolHierarchy> CreateSchool(SchoolHierarchy& parent, const std::string& name);
    void CreateGradeForSaveInit(SchoolHierarchy& category, const std::string& name, int gradeCount);
    // The category a teacher joins: the one named, or the newest when that one does not
    // exist yet (logged).
    std::shared_ptr<SchoolHierarchy> PlacementCategory(const std::optional<std::string>& wanted,
                                                       const std::string& who) const;
    std::array<std::shared_ptr<TeachersData>, 3> NewRecords(Teacher kind, bool principalAvatar) const;
    void Redraw();

    engine::Connection saveConnection_;
    engine::Connection growConnection_;
};

}  // namespace game
