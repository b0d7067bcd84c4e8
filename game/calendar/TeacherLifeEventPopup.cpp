/*
 * Shows a life event or a step of a hiring conversation as a card with a question and a stack of
 * strips to tap. Open and OpenSpecial ask the popup manager for a new popup and fill it at once,
 * through Init or InitForSpecial. Init builds answer strips, candidate strips or both;
 * InitForSpecial builds answers about one chosen candidate. The filled strips get a pointer to
 * this popup, and a tap on a candidate closes it before the next step opens. The card is fitted
 * last, when its stack is complete.
 */
#include "game/calendar/TeacherLifeEventPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/calendar/EventHaptics.h"
#include "game/calendar/EventMsgHolder.h"
#include "game/calendar/LifeEventTexts.h"
#include "game/calendar/StoryCursor.h"
#include "game/calendar/TeacherHire.h"
#include "game/interface/PopupManager.h"
#include "game/shell/Finder.h"
#include "game/shell/Require.h"
#include "game/shell/Utils.h"
#include "game/staff/TeacherManager.h"
#include "game/staff/TeacherProfile.h"
#include "game/staff/model/TeachersData.h"

namespace game {

using namespace engine;

namespace {

constexpr float kInsetRegular = 25;
constexpr float kInsetHire = -25;

TeacherLifeEventPopup* ShowNew() {
    PopupBase* popup =
        Require(Finder::popupManager, "Finder.popupManager").ShowPopup(PopupType::teacherLifeEventPopup, true);
    // Null when the manager gives no popup or its object lacks this component; Open and
    // OpenSpecial then skip the filling and return null.
    return popup ? popup->Owner().GetComponent<TeacherLifeEventPopup>() : nullptr;
}

void SetCurrentFigure(TeacherProfile* figure) {
    // A null figure clears the selection, as happens in an ordinary hire, where OpenSpecial gets
    // no figure. Before gameplay there is no roster and nothing is set.
    if (TeacherManager* roster = story::Roster()) roster->curruntSelecetedProfile = figure;
}

}  // namespace

TeacherLifeEventPopup* TeacherLifeEventPopup::Open(TeacherProfile& figure, std::shared_ptr<QnA> event, bool retire) {
    TeacherLifeEventPopup* popup = ShowNew();
    if (popup) popup->Init(&figure, std::move(event), retire);
    return popup;
}

TeacherLifeEventPopup* TeacherLifeEventPopup::OpenSpecial(TeacherProfile* figure,
                                                          std::shared_ptr<TeachersData> candidate,
                                                          std::shared_ptr<QnA> event, bool retire) {
    TeacherLifeEventPopup* popup = ShowNew();
    if (popup) popup->InitForSpecial(figure, std::move(candidate), std::move(event), retire);
    return popup;
}

void TeacherLifeEventPopup::Start() { MediumImpactPulse(); }

void TeacherLifeEventPopup::Init(TeacherProfile* figure, std::shared_ptr<QnA> qNaData, bool retire) {
    SetCurrentFigure(figure);
    // Must be set before the strips are made, since both strip builders read it.
    teacherProfile = figure;
    const QnA& event = Require(qNaData.get(), "the life event");
    const TeachersData& record = *Require(figure, "the figure").teacher;
    ShowHeader(event.title, NameLine(record), record);
    Require(QuestionText, "QuestionText").SetText(Utils::ReplaceWithAsciiApostrophe(event.question));
    if (event.isSpecialQna) MakeCandidateStrips(qNaData, retire);
    // A plain event gets answers only and a special one candidates only; an event that is both
    // special and a follow-up gets the candidates first, then the answers.
    const bool answers = event.isFollowUpQna || !event.isSpecialQna;
    if (answers) MakeAnswerStrips(event, qNaData);
    Require(messageStripHolder, "messageStripHolder").SetPaddingTop(event.isSpecialQna ? kInsetHire : kInsetRegular);
    // FitCard measures the stack's preferred height, so the strips and the padding are put in
    // place before it.
    FitCard(card, cardHeightAboveStrips, messageStripHolder, cardMarginBelowStrips);
}

void TeacherLifeEventPopup::InitForSpecial(TeacherProfile* figure, std::shared_ptr<TeachersData> teachersData,
                                           std::shared_ptr<QnA> qNaData, bool retire) {
    SetCurrentFigure(figure);
    teacherProfile = figure;
    // The candidate is kept in the popup and shared with each answer strip. Unlike in Init, the
    // figure may be null here, so the header is drawn from the candidate.
    teacher = std::move(teachersData);
    isRetire = retire;
    const QnA& event = Require(qNaData.get(), "the hire step");
    const TeachersData& candidate = Require(teacher.get(), "the candidate");
    ShowHeader(event.title, PersonName(candidate), candidate);
    Require(QuestionText, "QuestionText").SetText(Utils::ReplaceWithAsciiApostrophe(event.question));
    if (event.isSpecialQna)
        for (std::size_t i = 0; i < event.answers.size(); ++i) {
            auto& strip = Require(NewStrip(evenMsgTemplate, "answer strip").GetComponent<EventMsgHolder>(),
                                  "evenMsgTemplate's EventMsgHolder");
            // Answers and results are paired by index. With three answers and two results, the
            // third strip gets a null result instead of a read past the end.
            strip.SpcialQnAInit(event.answers[i], i < event.resultsNrewards.size() ? event.resultsNrewards[i] : nullptr,
                                figure, teacher, qNaData, this, retire);
        }
    FitCard(card, cardHeightAboveStrips, messageStripHolder, cardMarginBelowStrips);
}

SceneObject& TeacherLifeEventPopup::NewStrip(const Template& strip, const char* name) {
    // Checked by hand because a template is not a plain pointer; the message names the strip that
    // is missing.
    if (!strip) throw MissingReference(std::string("TeacherLifeEventPopup's ") + name + " template");
    SceneObject* object = Owner().GetRuntime().Instantiate(strip, &Require(messageStripHolder, "messageStripHolder").Owner());
    // Makes the strip show even if its template is kept inactive.
    object->SetActive(true);
    return *object;
}

void TeacherLifeEventPopup::MakeAnswerStrips(const QnA& event, const std::shared_ptr<QnA>& shared) {
    for (std::size_t i = 0; i < event.answers.size(); ++i) {
        auto& strip = Require(NewStrip(evenMsgTemplate, "answer strip").GetComponent<EventMsgHolder>(),
                              "evenMsgTemplate's EventMsgHolder");
        // The teacher's record is read through teacherProfile, which Init has already required to
        // be non-null.
        strip.Init(event.answers[i], i < event.resultsNrewards.size() ? event.resultsNrewards[i] : nullptr,
                   teacherProfile->teacher, shared, this);
    }
}

void TeacherLifeEventPopup::MakeCandidateStrips(const std::shared_ptr<QnA>& event, bool retire) {
    TeacherManager& roster = Require(story::Roster(), "the roster");
    // The retire flag picks the roster call that supplies the candidates; the rest of the loop is
    // the same for both until the strip is filled.
    const auto made = retire ? roster.GetNewRetiredTeacherData(event->hireTeacher)
                             : roster.GetNewTeacherData(event->hireTeacher);
    const std::vector<std::shared_ptr<TeachersData>> candidates(made.begin(), made.end());
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        auto& strip = Require(NewStrip(hireTeacherTemplate, "candidate strip").GetComponent<TeacherHire>(),
                              "hireTeacherTemplate's TeacherHire");
        // The answer names the candidate's IQ, skill, persona and salary, in that order.
        const auto numbers = ReadNumbers(i < event->answers.size() ? event->answers[i] : std::string());
        // An answer with the numbers 120, 85, 60 and 3000 sets iQ 120, skill 85, persona 60 and
        // salary 3000. With fewer numbers the remaining fields keep what they held. ReadNumbers
        // splits at every non-digit, so 7.5 would fill two fields, with 7 and 5.
        if (auto* stats = candidates[i] ? candidates[i]->subjectStatdnQnAData.get() : nullptr) {
            if (numbers.size() > 0) stats->iQ = float(numbers[0]);
            if (numbers.size() > 1) stats->skill = float(numbers[1]);
            if (numbers.size() > 2) stats->persona = float(numbers[2]);
            if (numbers.size() > 3) stats->salaryPerMonth = float(numbers[3]);
        }
        // The strip has to be filled in the same pass that wrote the numbers: it takes its copy
        // now, and the next pass may overwrite a shared stats record.
        if (retire)
            strip.InitRetire(teacherProfile, candidates[i], event, this, candidates, true);
        else
            strip.Init(candidates[i], event, this, candidates, false);
    }
}

void TeacherLifeEventPopup::DeclareReferences(ReferenceList& list) const {
    TeacherCardPopup::DeclareReferences(list);
    // The list takes pointers, so this stands in for a template that is set and null reports one
    // that is not.
    list.Add("evenMsgTemplate", evenMsgTemplate ? this : nullptr);
    list.Add("hireTeacherTemplate", hireTeacherTemplate ? this : nullptr);
    list.Add("QuestionText", QuestionText);
    list.Add("messageStripHolder", messageStripHolder);
    list.Add("card", card);
}

}  // namespace game
