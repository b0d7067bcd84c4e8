/*
 * Shows one teacher as a selectable row and acts on the click. For the section-head picker, Init
 * marks the row as such, stores the slot and section, shows the candidate and rates it; a click
 * then goes to AppointSectionHead, which writes the post into the shared teacher record, saves,
 * redraws the slot and closes the picker. A row not marked this way runs its stored callback
 * instead. Rows are reused, so Init has to set everything a click depends on.
 */
#include "game/sections/TeacherSelection.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/content/CharacterAvatarAsset.h"
#include "game/sections/SectionHead.h"
#include "game/sections/SectionHeadRating.h"
#include "game/sections/TeacherSelectPopup.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Require.h"
#include "game/shell/TutorialFlags.h"
#include "game/shell/Utils.h"
#include "game/staff/TeacherManager.h"
#include "game/staff/model/FigureTexts.h"
#include "game/staff/model/TeacherPortrait.h"

namespace game {

// Keeps shared ownership of the record, since the click that uses it comes later. The record
// itself is required, but its parts may be missing: without stats the mean and the three figures
// are 0, without personal info the name is empty and the age 0.
void TeacherSelection::ShowCandidate(std::shared_ptr<TeachersData> candidate) {
    teacher = std::move(candidate);
    TeachersData& t = Require(teacher.get(), "TeacherSelection.teacher");
    const SubjectStatsNQnAData* stats = t.subjectStatdnQnAData.get();
    Require(profileIcon, "profileIcon")
        .SetSprite(TeacherPortrait(Require(Finder::characterAvatarAsset, "Finder.characterAvatarAsset"), t));
    meanValue = stats ? MeanStat(*stats) : 0;
    Require(teacherNameText, "teacherNameText").SetText(t.Info && t.Info->name ? *t.Info->name : "");
    Require(teacherAgeText, "teacherAgeText").SetText(std::to_string(t.Info ? t.Info->age : 0));
    Require(teacherIQText, "teacherIQText").SetText(ShortNumberText(stats ? stats->iQ : 0));
    Require(teacherPersonaText, "teacherPersonaText").SetText(ShortNumberText(stats ? stats->persona : 0));
    Require(teacherSkillText, "teacherSkillText").SetText(ShortNumberText(stats ? stats->skill : 0));
}

void TeacherSelection::Init(TeacherSelectPopup* picker, std::shared_ptr<TeachersData> candidate, SectionHead* slot,
                            SectionHeadType type) {
    isSectionHead = true;
    teacherSelectPopup = picker;
    sectionHead = slot;
    sectionHeadType = type;
    // Drops any callback from an earlier use of the row; clicks now follow the section-head path.
    onSelect_ = nullptr;
    ShowCandidate(std::move(candidate));
    // Written for every listed candidate; the values count only once it heads a section.
    GameplayScreenHandler& screen = Require(Finder::gameplayScreenHandler, "Finder.gameplayScreenHandler");
    // Reads `teacher` because `candidate` was moved from in the call above, and ShowCandidate has
    // already required it to be non-null. A candidate without stats keeps its earlier prestige,
    // which is then what the row displays.
    RateAsSectionHead(Require(screen.teacherManager, "GameplayScreenHandler.teacherManager"), *teacher);
    const int prestige = teacher->perstige;
    Require(teacherEarningText, "teacherEarningText")
        .SetText("Perstige: <color=" + engine::ToHexRgb(SignColor(prestige, positiveColor, negativeColor)) + ">" +
                 SignedAmountText(prestige) + "</color>");
    // A section head costs nothing.
    Require(hireCash, "hireCash").Owner().SetActive(false);
    Require(btnImag, "btnImag").SetSprite(activeBtn);
}

// The section-head mark takes precedence over a callback. With neither set, the click does
// nothing.
void TeacherSelection::OnSelectThisTeacher() {
    if (isSectionHead)
        AppointSectionHead();
    else if (onSelect_)
        onSelect_();
}

// The post is written before the save event and before the slot's Init. Init looks up the head by
// section in the roster, so without the post on the record it would not find this teacher and
// would draw the slot without its new head.
void TeacherSelection::AppointSectionHead() {
    SectionHead& slot = Require(sectionHead, "TeacherSelection.sectionHead");
    TeachersData& t = Require(teacher.get(), "TeacherSelection.teacher");
    slot.TeachersData(teacher);
    t.sectionHead = sectionHeadType;
    // Kept at once, as a removal is: a game that stops later keeps its head.
    TeacherManager::saveCharacterData.Raise();
    slot.Init();
    // Uses the unconditional close, because OnClose could leave the picker open while the tutorial
    // holds the buttons.
    Require(teacherSelectPopup, "TeacherSelection.teacherSelectPopup").OnCloseFormSectionHeadSelection();
    tutorial_flags::userClicked = true;
}

void TeacherSelection::OnEnable() {
    selectConnection_ = Require(selectBtn, "selectBtn").onClick.Connect([this] { OnSelectThisTeacher(); });
}

// Pooled rows are switched off and on repeatedly; dropping the connection here and making it again
// in OnEnable leaves one handler per active row.
void TeacherSelection::OnDisable() { selectConnection_.Reset(); }

void TeacherSelection::DeclareReferences(ReferenceList& list) const {
    list.Add("profileIcon", profileIcon);
    list.Add("teacherNameText", teacherNameText);
    list.Add("teacherAgeText", teacherAgeText);
    list.Add("teacherEarningText", teacherEarningText);
    list.Add("teacherIQText", teacherIQText);
    list.Add("teacherPersonaText", teacherPersonaText);
    list.Add("teacherSkillText", teacherSkillText);
    list.Add("hireCash", hireCash);
    list.Add("selectBtn", selectBtn);
    list.Add("btnImag", btnImag);
    list.Add("activeBtn", activeBtn.get());
    list.Add("inActiveBtn", inActiveBtn.get());
}

}  // namespace game
