/*
 * Runs one drawn figure of the staff chart, taking its figures from the shared teacher record.
 * Init picks the portrait, fills the labels and, a second later, starts an endless routine that
 * floats the income and credits cash and enrolment in one-second steps. Calendar events drive the
 * rest while the figure is enabled: the monthly salary, and the yearly ageing that can ask for the
 * retirement popup. The earnings routine and the salary share one test of whether the school
 * earns, and one helper that floats their amounts. The record must be set before Init, as the
 * other methods read it without a test.
 */
#include "game/staff/TeacherProfile.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"
#include "game/calendar/model/CalendarEvents.h"
#include "game/calendar/model/CalendarState.h"
#include "game/calendar/model/LifeEventRequests.h"
#include "game/camera/CameraController.h"
#include "game/content/CharacterAvatarAsset.h"
#include "game/interface/PopupManager.h"
#include "game/persistence/DBRepo.h"
#include "game/shell/AreaFlags.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Require.h"
#include "game/staff/model/FigureTexts.h"
#include "game/staff/model/TeacherPortrait.h"

namespace game {

using namespace engine;

namespace {

// The fade leaves a floating text at alpha 0, so each new float has to start from full alpha
// again.
Color Opaque(Color c) {
    c.a = 1;
    return c;
}

bool EarningsRun() { return !calendar_state::isPaused && area_flags::isMainGameArea; }

}  // namespace

// A figure without a record or without stats counts as the principal. FloatingSalaryText relies on
// this: past its test the stats are known to exist.
bool TeacherProfile::IsPrincipal() const {
    return !teacher || !teacher->subjectStatdnQnAData ||
           teacher->subjectStatdnQnAData->teacher == Teacher::principal;
}

void TeacherProfile::OnEnable() {
    ageConnection_ = calendar_events::yearChangeTrigger.Connect([this] { AgeUpdate(); });
    salaryConnection_ = calendar_events::monthlySalaryDeduct.Connect([this] { FloatingSalaryText(); });
}

void TeacherProfile::OnDisable() {
    ageConnection_.Reset();
    salaryConnection_.Reset();
}

void TeacherProfile::Init() {
    auto& avatars = Require(Finder::characterAvatarAsset, "Finder.characterAvatarAsset");
    myAvatar = avatars.GetAvatarById(Require(teacher.get(), "TeacherProfile.teacher").avatarID);
    ProfileUpdate();
    UpdateUI();
    if (teacher->subjectStatdnQnAData) Owner().SetName(teacher->subjectStatdnQnAData->jobTitle);
    Invoke(1, [this] { FloatingTextUpdate(); });
}

void TeacherProfile::ProfileUpdate() {
    auto& avatars = Require(Finder::characterAvatarAsset, "Finder.characterAvatarAsset");
    Require(iconRenderer, "TeacherProfile.iconRenderer").sprite = TeacherPortrait(avatars, *teacher);
    Require(nameText, "TeacherProfile.nameText").text = FigureNameText(*teacher, IsPrincipal());
    auto& ring = Require(ringRenderer, "TeacherProfile.ringRenderer");
    // Category 0 is only a stand-by: without stats IsPrincipal is true and the principal's colour
    // is used. A category beyond the end of the colour list leaves the ring as it was.
    const auto category = teacher->subjectStatdnQnAData ? std::size_t(teacher->subjectStatdnQnAData->schoolCatagory) : 0;
    if (IsPrincipal())
        ring.color = principalRingColor;
    else if (category < categoryRingColors.size())
        ring.color = categoryRingColors[category];
}

void TeacherProfile::UpdateUI() {
    // Every frame while the calendar waits: the labels (written only here) are touched
    // only when their text changes.
    const float income = teacher->subjectStatdnQnAData ? teacher->subjectStatdnQnAData->incomePerSec : 0;
    const int age = teacher->Info ? teacher->Info->age : 0;
    if (!ageShown_.Holds(age))
        Require(ageText, "TeacherProfile.ageText").text =
            ageShown_.Get(age, [](int years) { return std::to_string(years); });
    // The resting label and the floating one show the same amount, so one memo serves both and
    // they are written together.
    if (!earningShown_.Holds(income)) {
        const std::string& earning = earningShown_.Get(income, EarningText);
        Require(earningText, "TeacherProfile.earningText").text = earning;
        Require(floatingText, "TeacherProfile.floatingText").text = earning;
    }
    Require(sectionHeadBadge, "TeacherProfile.sectionHeadBadge")
        .SetActive(teacher->sectionHead != SectionHeadType::none);
}

void TeacherProfile::ActiveFloatingText() {
    Invoke(1, [this] { FloatingTextUpdate(); });
}

// The running routine is stopped first; two of them side by side would credit the income twice.
void TeacherProfile::FloatingTextUpdate() {
    floatingTextSequence.Stop();
    floatingTextSequence = StartRoutine(PerSecondSequence());
}

// Running tweens are killed before the text is moved and recoloured, since they would go on
// writing the position and alpha set here. The text starts at the earnings label and rises by
// kFloatRise: from a height of 3 to 5.
void TeacherProfile::Float(WorldText& text, FloatTweens& tweens, Color color) {
    SceneObject* object = &text.Owner();
    KillTweens(object);
    KillTweens(&text);
    object->SetPosition(Require(earningText, "TeacherProfile.earningText").Owner().Position());
    text.color = Opaque(color);
    const Vec2 top = object->Position() + Vec2{0, kFloatRise};
    const double seconds = tweens.seconds;
    ReplayOrMake<Vec2>(tweens.rise, object, top, [&] {
        // The completion runs after this call has returned, so it captures the object and the flag
        // by value.
        return TweenPosition(object, top, seconds).OnComplete([object, hide = tweens.hideAtEnd] {
            if (hide) object->SetActive(false);
        });
    });
    // Fades in its last part, so the amount can be read while it rises.
    ReplayOrMake(tweens.fade, &text, [&] {
        // With the quadratic ease, half the time takes away only a quarter of the alpha: it is
        // still 0.75 then.
        return TweenFloat(
                   &text, [t = &text] { return t->color.a; }, [t = &text](float a) { t->color.a = a; }, 0.f, seconds)
            .SetEase(Ease::InQuad);
    });
}

Routine TeacherProfile::PerSecondSequence() {
    for (;;) {
        // While the school does not earn, the routine checks again each frame and keeps the labels
        // up to date.
        while (!EarningsRun()) {
            co_await NextFrame();
            UpdateUI();
        }
        // A record without stats (a damaged save) earns nothing but keeps its place.
        const float income = teacher->subjectStatdnQnAData ? teacher->subjectStatdnQnAData->incomePerSec : 0;
        // An income of 0 takes the positive colour.
        Float(Require(floatingText, "TeacherProfile.floatingText"), earningFloat_,
              income < 0 ? negativeColor : positiveColor);
        // The amount is credited after its second has passed, so a routine stopped during the wait
        // credits nothing for it.
        co_await Wait(1);
        // Read again: a retirement may have given the record its successor's stats.
        const auto stats = teacher->subjectStatdnQnAData;
        DBRepo::SetCash(DBRepo::GetCash() + (stats ? stats->incomePerSec : 0));
        GameplayScreenHandler::OnCashUpdate.Raise();
        DBRepo::SetEnroll(DBRepo::GetEnroll() + (stats ? stats->enrollPerSec : 0));
        GameplayScreenHandler::OnEnrollUpdate.Raise();
        GameplayScreenHandler::OnPrestigeUpdate.Raise();
        UpdateUI();
    }
}

void TeacherProfile::FloatingSalaryText() {
    if (!IsPrincipal() && EarningsRun()) {
        const float salary = teacher->subjectStatdnQnAData->salaryPerMonth;
        WorldText& text = Require(floatingSalaryText, "TeacherProfile.floatingSalaryText");
        text.text = SalaryText(salary);
        // The previous float hid this object when it ended, so it has to be shown again.
        text.Owner().SetActive(true);
        Float(text, salaryFloat_, negativeColor);
        const double cash = DBRepo::GetCash();
        // The salary is taken only if some cash remains: 500 less 200 leaves 300, while 200 less
        // 200 leaves the cash at 200. The amount floats up in both cases.
        if (cash - salary > 0) DBRepo::SetCash(cash - salary);
    }
    UpdateUI();
}

// Works on the record itself, so the new age is there for everyone who shares it. The test is at
// or above the limit, so the request is raised again each new year while the record stays that
// old.
void TeacherProfile::AgeUpdate() {
    if (!teacher->Info) return;
    teacher->Info->age += 1;
    UpdateUI();
    ProfileUpdate();
    // The notice pauses the calendar when it shows; a figure it cannot take now waits
    // its turn on the roster.
    if (teacher->Info->age >= kRetirementAge) figure_requests::showRetirePopup.Raise(*this);
}

void TeacherProfile::PlayEmoji(ResultEmoji resultEmoji) {
    for (std::size_t i = 0; i < happyEmojiList.size(); ++i)
        for (auto* list : {&happyEmojiList, &nutralEmojiList, &sadEmojiList})
            if (i < list->size() && (*list)[i]) (*list)[i]->SetActive(false);
    const std::vector<SceneObject*>* pick = nullptr;
    if (resultEmoji == ResultEmoji::sad) pick = &sadEmojiList;
    if (resultEmoji == ResultEmoji::neutral) pick = &nutralEmojiList;
    if (resultEmoji == ResultEmoji::happy) pick = &happyEmojiList;
    // An empty list or an empty slot shows no emoji.
    if (pick && !pick->empty())
        if (SceneObject* e = (*pick)[std::size_t(Random::Range(0, int(pick->size())))]) e->SetActive(true);
    // Without the cancel, an earlier timer would cut the new emoji short: one shown at 0 s and
    // another at 1 s would both vanish at 1.5 s.
    emojiClear_.Cancel();
    emojiClear_ = Invoke(kEmojiSeconds, [this] { DeactivateEmoji(); });
}

void TeacherProfile::DeactivateEmoji() {
    for (auto* list : {&happyEmojiList, &nutralEmojiList, &sadEmojiList})
        for (SceneObject* e : *list)
            if (e) e->SetActive(false);
}

void TeacherProfile::HireAfterRetire() { StartRoutine(HireSequence()); }

// Needs a record with stats. The popup comes after about half a second for a record named
// "Principal", and after about a second for others, which pulse first.
Routine TeacherProfile::HireSequence() {
    calendar_events::pauseDateTimer.Raise();
    const auto& chain = teacher->subjectStatdnQnAData->HireQnAList;
    // Held as a shared pointer, so the question stays alive across the waits even if the record's
    // stats are replaced meanwhile.
    std::shared_ptr<QnA> question = chain.empty() ? nullptr : chain.front();
    // Also halts the figures' earnings, since EarningsRun reads this flag.
    calendar_state::isPaused = true;
    Require(Finder::cameraController, "Finder.cameraController").FocusOnTeacher(Owner().Position());
    co_await Wait(0.5);
    if (!teacher->Info || teacher->Info->name != "Principal") {
        SceneObject* self = &Owner();
        // Growing and shrinking take 0.2 s each, so the pulse ends within the half-second wait
        // below.
        TweenScale(self, 1.2f, 0.2).SetEase(Ease::OutQuad).OnComplete([self] {
            TweenScale(self, 1.f, 0.2).SetEase(Ease::OutQuad);
        });
        co_await Wait(0.5);
    }
    figure_requests::showSuccessorHire.Raise(*this, question);
}

void TeacherProfile::OnTapInterection() {
    figure_requests::showProfilePopup.Raise(*this);
    calendar_events::pauseDateTimer.Raise();
}

void TeacherProfile::DeclareReferences(ReferenceList& list) const {
    list.Add("iconRenderer", iconRenderer);
    list.Add("nameText", nameText);
    list.Add("ageText", ageText);
    list.Add("earningText", earningText);
    list.Add("floatingText", floatingText);
    list.Add("floatingSalaryText", floatingSalaryText);
    list.Add("sectionHeadBadge", sectionHeadBadge);
    list.Add("ringRenderer", ringRenderer);
    // An empty emoji list is reported as a null reference; a filled one adds nothing, and its
    // slots are not checked here.
    for (auto* l : {&happyEmojiList, &nutralEmojiList, &sadEmojiList})
        if (l->empty()) list.Add("emoji", nullptr);
}

}  // namespace game
