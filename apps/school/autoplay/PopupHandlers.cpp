#include "apps/school/autoplay/PopupHandlers.h"

#include "apps/school/autoplay/CampusHandlers.h"
#include "apps/school/autoplay/SceneReader.h"
#include "engine/core/SceneObject.h"

namespace app::autoplay {

namespace {

// The first-start choice: a card by the policy, then continue once it can be pressed.
std::optional<engine::Vec2> ChoosePrincipal(PopupContext& c) {
    if (auto next = PressableCentre(c.popup, "Card/ContinueButton")) return next;
    const char* cards[] = {"Card/MaleTeacher", "Card/FemaleTeacher"};
    // Both candidates read the same to a player: an age and a face.
    const std::size_t pick = Choose(c.policy == Policy::random ? Policy::random : Policy::first, {0, 0}, c.random);
    return PressableCentre(c.popup, cards[pick]);
}

// An alert: its one button.
std::optional<engine::Vec2> CloseAlert(PopupContext& c) { return PressableCentre(c.popup, "Card/CloseButton"); }

// What a player reads of a candidate: the mean of its three stats.
double CandidateScore(engine::SceneObject& strip) {
    double sum = 0;
    for (const char* stat : {"IQ", "Persona", "Skill"}) {
        const auto numbers = NumbersIn(LabelText(strip, stat));
        if (!numbers.empty()) sum += numbers.front();
    }
    return sum / 3;
}

// What a player reads of an answer: the money it names, a cost below nothing.
double AnswerScore(engine::SceneObject& strip) {
    double sum = 0;
    for (double n : NumbersIn(LabelText(strip, "Message"))) sum += n;
    return sum;
}

// A life event or a step of a hire: one of its strips by the policy, an answer strip by
// the strip itself, a candidate by its hire button.
std::optional<engine::Vec2> AnswerLifeEvent(PopupContext& c) {
    engine::SceneObject* strips = c.popup.Find("Card/Strips");
    if (!strips) return std::nullopt;
    std::vector<std::optional<engine::Vec2>> presses;
    std::vector<double> scores;
    for (const auto& child : strips->Children()) {
        if (!child->ActiveInHierarchy()) continue;
        if (child->Name().starts_with("CandidateStrip")) {
            presses.push_back(PressableCentre(*child, "HireButton"));
            scores.push_back(CandidateScore(*child));
        } else {
            presses.push_back(PressableCentre(*child, ""));
            scores.push_back(AnswerScore(*child));
        }
    }
    if (presses.empty()) return std::nullopt;
    return presses[Choose(c.policy, scores, c.random)];
}

std::optional<engine::Vec2> AcceptOutcome(PopupContext& c) { return PressableCentre(c.popup, "Card/OkButton"); }
std::optional<engine::Vec2> ReadRetirement(PopupContext& c) { return PressableCentre(c.popup, "Card/ContinueButton"); }
std::optional<engine::Vec2> CloseProfile(PopupContext& c) { return PressableCentre(c.popup, "Card/CloseButton"); }

}  // namespace

const std::vector<PopupKind>& PopupKinds() {
    static const std::vector<PopupKind> kinds = [] {
        std::vector<PopupKind> all = {
        {"TeacherSelectionPopup", ChoosePrincipal, "", false},
        {"MessagePopup", CloseAlert, "first_alert", false},
        {"TeacherLifeEventPopup", AnswerLifeEvent, "first_event", true},
        {"TeacherQnARewardPopup", AcceptOutcome, "first_outcome", false},
        {"TeacherRetirePopup", ReadRetirement, "first_retirement", false},
        {"TeacherProfilePopup", CloseProfile, "", false},
        };
        for (auto& kind : CampusPopupKinds()) all.push_back(std::move(kind));
        return all;
    }();
    return kinds;
}

const PopupKind* KindOf(const std::string& popupName) {
    for (const auto& kind : PopupKinds())
        if (kind.name == popupName) return &kind;
    return nullptr;
}

}  // namespace app::autoplay
