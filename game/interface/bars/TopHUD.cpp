/*
 * Repaints the cash, enrolment and prestige counters when their events are raised, and opens the
 * settings popup. The events do more than repaint: each cash event also adds the current rate to
 * the stored cash, and an enrolment event can move the tutorial on by one phase. Between OnEnable
 * and OnDisable it also listens to the preference store and shows a notice while writes are
 * failing.
 */
#include "game/interface/bars/TopHUD.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/calendar/DateTimeManager.h"
#include "game/campus/MapManager.h"
#include "game/interface/PopupManager.h"
#include "game/interface/bars/HudTexts.h"
#include "game/persistence/DBRepo.h"
#include "game/persistence/PrefsData.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Require.h"
#include "game/shell/TutorialCalls.h"
#include "game/shell/Utils.h"
#include "game/staff/TeacherManager.h"

namespace game {

namespace {

// Null while there is no gameplay screen or it has no roster; the callers then count the roster's
// share as 0.
const TeacherManager* Roster() {
    return Finder::gameplayScreenHandler ? Finder::gameplayScreenHandler->teacherManager : nullptr;
}

// The campus's income per second; none before the campus has started.
float CampusRate() {
    const MapManager* campus = Finder::gameplayScreenHandler ? Finder::gameplayScreenHandler->mapManager : nullptr;
    return campus ? campus->PerSecMoneyCalcualtion() : 0;
}

}  // namespace

void TopHUD::OnEnable() {
    cashConnection_ = GameplayScreenHandler::OnCashUpdate.Connect([this] { OnCoinUpdate(); });
    enrollConnection_ = GameplayScreenHandler::OnEnrollUpdate.Connect([this] { OnEnrollUpdate(); });
    prestigeConnection_ =
        GameplayScreenHandler::OnPrestigeUpdate.Connect([this] { OnPrestigeUpdate(); });
    settingConnection_ = Require(settingButton, "TopHUD.settingButton").onClick.Connect([this] {
        ShowSettingsPopup();
    });
    // This second settings button is optional, unlike the one above, and DeclareReferences does
    // not list it.
    if (sectionHeadSettingBtn)
        sectionSettingConnection_ =
            sectionHeadSettingBtn->onClick.Connect([this] { ShowSettingsPopup(); });
    // The store is remembered so that OnDisable can tell whether it is still the installed one.
    if ((watchedStore_ = engine::Services::Current().prefs)) {
        writeStatusListener_ = watchedStore_->SubscribeWriteStatus(
            [this](const engine::WriteStatus& status) { ShowWriteStatus(status); });
        // Shows the present state at once, so a store that is already failing does not wait for
        // its next report.
        ShowWriteStatus(watchedStore_->GetWriteStatus());
    }
}

void TopHUD::OnDisable() {
    cashConnection_.Reset();
    enrollConnection_.Reset();
    prestigeConnection_.Reset();
    settingConnection_.Reset();
    sectionSettingConnection_.Reset();
    // Only the store still installed is still alive to be told.
    if (watchedStore_ && watchedStore_ == engine::Services::Current().prefs)
        watchedStore_->UnsubscribeWriteStatus(writeStatusListener_);
    // Cleared so that a second disable cannot unsubscribe the same listener twice.
    watchedStore_ = nullptr;
}

void TopHUD::ShowWriteStatus(const engine::WriteStatus& status) {
    Require(saveNotice, "TopHUD.saveNotice").SetActive(status.failing);
}

// A rate of 0 takes the positive colour, matching the plus sign the rate texts give it.
void TopHUD::ShowRate(engine::Text& label, const std::string& text, float rate) const {
    label.SetText(text);
    label.SetColor(rate < 0 ? negativeColor : positiveColor);
}

void TopHUD::OnCoinUpdate() {
    // A read changes nothing (a damaged amount is moved aside at once), so the amount
    // is read again only after it was set.
    double shown = DBRepo::GetCash();
    // With a negative rate the credit at the end of this method can pass a sum below zero, so such
    // an amount is put back to 0 before it is shown.
    if (shown < 0) {
        DBRepo::SetCash(0);
        shown = DBRepo::GetCash();
    }
    Require(coinText, "TopHUD.coinText").SetText(coinShown_.Get(shown, Utils::FormatNumberWithSuffix));
    // Income is the roster's share plus the campus's, each 0 when its manager is absent. With 100
    // stored and a rate of 2.5, this event shows 100 and stores 102.5.
    const float rate = (Roster() ? Roster()->PerSecCashCalculation() : 0) + CampusRate();
    ShowRate(Require(perSecCoinText, "TopHUD.perSecCoinText"), coinRateShown_.Get(rate, CashRateText), rate);
    coinPop_.Play(coinText->Owner());
    // The counter shows the amount before this credit; the next event shows it.
    DBRepo::SetCash(shown + rate);
}

// Unlike the cash event, this adds nothing to the stored amount; it shows the rate and checks the
// lessons.
void TopHUD::OnEnrollUpdate() {
    double stored = DBRepo::GetEnroll();
    if (stored < 0) {
        DBRepo::SetEnroll(0);
        stored = DBRepo::GetEnroll();
    }
    Require(enrollText, "TopHUD.enrollText").SetText(enrollShown_.Get(stored, Utils::FormatNumberWithSuffix));
    const float rate = Roster() ? Roster()->PerSecEnrollCalculation() : 0;
    ShowRate(Require(perSecEnrollText, "TopHUD.perSecEnrollText"), enrollRateShown_.Get(rate, EnrollRateText), rate);
    // The map's lesson is tested first, so one event moves the phase one step at most.
    if (LessonsMayStart()) {
        // The phase is stored before the event is raised, so a listener that sets off another
        // enrolment update finds this lesson already taken.
        if (PrefsData::TutorialPhase.Get() == 2 && stored >= kMapTutorialEnroll) {
            PrefsData::TutorialPhase.Set(3);
            tutorial_calls::ShowMapTutorial.Raise();
        }
        if (PrefsData::TutorialPhase.Get() == 1 && stored >= kSectionTutorialEnroll) {
            PrefsData::TutorialPhase.Set(2);
            tutorial_calls::ShowSectionTutorial.Raise();
        }
    }
    enrollPop_.Play(enrollText->Owner());
}

// Keeps lessons from starting in the last unit of the calendar's timer: with a timer of 30, an
// elapsed 28.9 allows one and 29 does not.
bool TopHUD::LessonsMayStart() const {
    const auto& calendar = Require(dateTimeManager, "TopHUD.dateTimeManager");
    return calendar.elapsedTime < calendar.timer - 1;
}

// The section heads' share is added for display only; the stored prestige is not written. The memo
// is keyed on the clamped whole number, so changes in the fraction alone do not remake the text.
void TopHUD::OnPrestigeUpdate() {
    const int heads = Roster() ? Roster()->PerstigeCalculation() : 0;
    const int shown = ShownPrestige(DBRepo::GetPrestige(), heads);
    Require(prestigeText, "TopHUD.prestigeText").SetText(prestigeShown_.Get(shown, [](int n) { return Utils::FormatNumberWithSuffix(n); }));
    prestigePop_.Play(prestigeText->Owner());
}

// Both settings buttons come through here, so the guard on taps holds for each.
void TopHUD::ShowSettingsPopup() {
    if (!DBRepo::CanInterectButton()) return;
    Require(Finder::popupManager, "Finder.popupManager").ShowPopup(PopupType::settings, true);
}

void TopHUD::DeclareReferences(ReferenceList& list) const {
    list.Add("coinText", coinText);
    list.Add("perSecCoinText", perSecCoinText);
    list.Add("enrollText", enrollText);
    list.Add("perSecEnrollText", perSecEnrollText);
    list.Add("prestigeText", prestigeText);
    list.Add("cash", cash);
    list.Add("enroll", enroll);
    list.Add("prestige", prestige);
    list.Add("settingButton", settingButton);
    list.Add("dateTimeManager", dateTimeManager);
    list.Add("saveNotice", saveNotice);
}

}  // namespace game
