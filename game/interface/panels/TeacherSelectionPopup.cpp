/*
 * Offers two candidates for principal and hands the chosen one to the roster. Init fills both
 * records and passes them to the cards, a tap reaches Select, and Update carries the choice to the
 * continue button. OnClickContinue then adds the record, sets up the hierarchy, closes the popup,
 * starts the tutorial and allows saving. The cards share their records with this popup, so the
 * roster gets the very person the player saw.
 */
#include "game/interface/panels/TeacherSelectionPopup.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "game/content/CharacterAvatarAsset.h"
#include "game/content/CharacterListAssets.h"
#include "game/shell/TutorialCalls.h"
#include "game/content/SubjectStatdnQnADataAsset.h"
#include "game/interface/PopupManager.h"
#include "game/interface/panels/ChooseCharacter.h"
#include "game/persistence/DBRepo.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Require.h"
#include "game/staff/TeacherManager.h"

namespace game {

using namespace engine;

namespace {

// Writes into the existing record instead of replacing it, so everyone who shares the pointer sees
// the new candidate. Without an avatar the id is 0.
void Fill(TeachersData& record, std::shared_ptr<CharacterDetails> person, const AvatarRef& avatar) {
    record.Info = std::move(person);
    record.avatarID = avatar ? avatar->avatarId : 0;
    record.subjectStatdnQnAData =
        Require(Finder::subjectStatdnQnADataAsset, "Finder.subjectStatdnQnADataAsset")
            .GetRandomSELEMENTARY_SCHOOLPrincipleQnAData();
    // The principal heads the roster; -1 can be no position in a list.
    record.parentIndex = -1;
}

}  // namespace

void TeacherSelectionPopup::OnEnable() {
    maleConnection_ = Require(maleTeachersButton, "maleTeachersButton").onClick.Connect([this] { OnClickMale(); });
    femaleConnection_ =
        Require(femaleTeachersButton, "femaleTeachersButton").onClick.Connect([this] { OnClickFemale(); });
    continueConnection_ = Require(continueBtn, "continueBtn").onClick.Connect([this] { OnClickContinue(); });
}

void TeacherSelectionPopup::OnDisable() {
    maleConnection_.Reset();
    femaleConnection_.Reset();
    continueConnection_.Reset();
}

void TeacherSelectionPopup::Start() {
    // Init has no guard of its own: a second run would draw other people into the same records.
    // The check keeps the candidates of a caller that ran it earlier.
    if (!initialised_) Init();
}

void TeacherSelectionPopup::Init() {
    initialised_ = true;
    const auto& people = Require(Finder::characterListAsset, "Finder.characterListAsset");
    const auto& avatars = Require(Finder::characterAvatarAsset, "Finder.characterAvatarAsset");
    Fill(*maleTeachersData, people.GetRandomMaleName(), avatars.principaMaleAvater);
    Fill(*femaleTeachersData, people.GetRandomFemaleName(), avatars.principaFemaleAvater);
    // The cards read age and portrait once, during their Init, so the records must be filled by
    // now.
    Require(maleTeacher, "maleTeacher").Init(maleTeachersData);
    Require(femaleTeacher, "femaleTeacher").Init(femaleTeachersData);
}

// Runs each frame and derives the button's state from isTeacherSelected alone, so Select need not
// touch the button.
void TeacherSelectionPopup::Update() {
    Button& button = Require(continueBtn, "continueBtn");
    button.SetInteractable(isTeacherSelected);
    Require(continueBtnSprite, "continueBtnSprite").SetSprite(isTeacherSelected ? btnActiveSprite : btnInActiveSprite);
    Require(continueBtnOutLine, "continueBtnOutLine").SetEnabled(isTeacherSelected);
}

void TeacherSelectionPopup::OnClickMale() { Select(Gender::Male); }
void TeacherSelectionPopup::OnClickFemale() { Select(Gender::Female); }

// The last tap wins. Both backgrounds are set on each call, so going from male to female also
// takes the highlight off the male card.
void TeacherSelectionPopup::Select(Gender gender) {
    isTeacherSelected = true;
    selectedTeacherGender = gender;
    Require(maleBgImage, "maleBgImage").SetSprite(gender == Gender::Male ? activeBg : inActiveBg);
    Require(femaleBgImage, "femaleBgImage").SetSprite(gender == Gender::Female ? activeBg : inActiveBg);
}

void TeacherSelectionPopup::OnClickContinue() {
    // The button is not interactable before a choice; a call from elsewhere changes nothing.
    if (!isTeacherSelected) return;
    auto& screen = Require(Finder::gameplayScreenHandler, "Finder.gameplayScreenHandler");
    TeacherManager& roster = Require(screen.teacherManager, "GameplayScreenHandler.teacherManager");
    // Appends, so the principal comes first only if the list is empty here. The record goes in
    // before the hierarchy is set up, so that the setup finds it.
    roster.inGameTeachers.push_back(selectedTeacherGender == Gender::Female ? femaleTeachersData : maleTeachersData);
    roster.InitTeachersHierarchyFirstTime();
    Hide();
    Log::Info("---TUTORIAL");
    tutorial_calls::ShowMainTutorial.Raise();
    // Comes last: allowed earlier, a save that checks this flag could catch a roster without its
    // principal.
    DBRepo::SetCanSaveData(true);
}

void TeacherSelectionPopup::Hide() {
    Require(Finder::popupManager, "Finder.popupManager").HidePopup(this);
    engine::Destroy(&Owner());
}

void TeacherSelectionPopup::DeclareReferences(ReferenceList& list) const {
    list.Add("maleTeacher", maleTeacher);
    list.Add("femaleTeacher", femaleTeacher);
    list.Add("maleBgImage", maleBgImage);
    list.Add("femaleBgImage", femaleBgImage);
    list.Add("maleTeachersButton", maleTeachersButton);
    list.Add("femaleTeachersButton", femaleTeachersButton);
    list.Add("continueBtn", continueBtn);
    list.Add("continueBtnOutLine", continueBtnOutLine);
    list.Add("continueBtnSprite", continueBtnSprite);
    list.Add("btnActiveSprite", btnActiveSprite.get());
    list.Add("btnInActiveSprite", btnInActiveSprite.get());
    list.Add("activeBg", activeBg.get());
    list.Add("inActiveBg", inActiveBg.get());
}

}  // namespace game
