/*
 * Runs one building on the campus map from locked, through a timed construction, to earning money.
 * Init replaces the scene's record with the one MapManager holds, and the panels are then drawn
 * from that shared record. The buy button opens the builder popup, whose strip writes the builder
 * and the seconds into the record and calls StartBuild. The countdown routine works directly on
 * the record, and when it ends it starts the earning routine, which adds the income to the cash
 * pass after pass.
 */
#include "game/campus/BuildingHandler.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/ParticleEffect.h"
#include "engine/world/SpriteRenderer.h"
#include "game/calendar/model/CalendarEvents.h"
#include "game/campus/BuilderHirePopup.h"
#include "game/campus/MapManager.h"
#include "game/campus/MapTeacherSelectionPopup.h"
#include "game/campus/MapTimeManager.h"
#include "game/campus/model/CampusRules.h"
#include "game/content/CharacterAvatarAsset.h"
#include "game/content/MapQnAData.h"
#include "game/interface/MessagePopup.h"
#include "game/interface/PopupManager.h"
#include "game/persistence/DBRepo.h"
#include "game/shell/AreaFlags.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Require.h"
#include "game/shell/TutorialFlags.h"
#include "game/shell/Utils.h"
#include "game/staff/model/FigureTexts.h"
#include "game/staff/model/TeacherPortrait.h"

namespace game {

using namespace engine;

namespace {

// An age of 0 doubles as "no builder": the earning panel and the floating income both need an age
// of at least 1.
int BuilderAge(const BuildingData& record) { return record.builder && record.builder->Info ? record.builder->Info->age : 0; }

bool MapClockPaused() {
    GameplayScreenHandler& screen = Require(Finder::gameplayScreenHandler, "Finder.gameplayScreenHandler");
    return Require(screen.mapTimeManager, "GameplayScreenHandler.mapTimeManager").IsPaused();
}

PopupManager& Popups() { return Require(Finder::popupManager, "Finder.popupManager"); }

}  // namespace

MapManager& BuildingHandler::Manager() const {
    GameplayScreenHandler& screen = Require(Finder::gameplayScreenHandler, "Finder.gameplayScreenHandler");
    return Require(screen.mapManager, "GameplayScreenHandler.mapManager");
}

// A building with no record yet counts as buyable; only a record already marked as bought turns
// this off.
void BuildingHandler::Awake() { canBuy = !(buildingData && buildingData->isBought); }

void BuildingHandler::OnEnable() {
    buyConnection_ = Require(buyBtn, "BuildingHandler.buyBtn").onClick.Connect([this] { OnClickBuyBuilding(); });
    addConnection_ = Require(addBtn, "BuildingHandler.addBtn").onClick.Connect([this] { OnClickAddHead(); });
    // The add button and the show button lead to the same teacher selection popup.
    showConnection_ = Require(showButton, "BuildingHandler.showButton").onClick.Connect([this] { OnClickAddHead(); });
}

void BuildingHandler::OnDisable() {
    buyConnection_.Reset();
    addConnection_.Reset();
    showConnection_.Reset();
}

void BuildingHandler::Init() {
    // The record present at this point is needed only for its type, which is copied out because
    // the next statement replaces the pointer.
    const BuildingType type = Require(buildingData.get(), "BuildingHandler.buildingData").buildingType;
    buildingData = Manager().GetThisBuildingData(type);
    if (!buildingData) {
        // A data error (logged by the manager): the map leaves the building out.
        Owner().SetActive(false);
        return;
    }
    // Brings the building back if an earlier Init had hidden it.
    Owner().SetActive(true);
    BuildingData& record = *buildingData;
    // The questions are looked up again by type on every Init, replacing whatever the record held.
    record.buildingQnAData = Require(Finder::mapQnAData, "Finder.mapQnAData").GetThisBuildingQnAData(type);
    UIUpdate();
    // Time spent while the game was closed does not count.
    if (record.isTimerRunning && record.isBought) StartBuild();
}

std::string BuildingHandler::TimerFormat(float buildTimert) { return game::TimerFormat(buildTimert); }

// The countdown calls this every frame, so it must stay free of side effects on the record. At
// most one of the locked, timer and earning panels is on: a bought building with a builder aged 30
// shows the timer panel while isTimerRunning is true, and the earning panel once it is false.
void BuildingHandler::UIUpdate() {
    BuildingData& record = Require(buildingData.get(), "BuildingHandler.buildingData");
    EnableBuyButtonState();
    Require(lockedBuyPanel, "BuildingHandler.lockedBuyPanel").SetActive(!record.isBought);
    Require(lockedTitleName, "BuildingHandler.lockedTitleName").SetText(record.buildingName);
    Require(buyCostText, "BuildingHandler.buyCostText").SetText(Utils::FormatNumberWithSuffix(record.unlockCost));
    Require(BuildTimerPanel, "BuildingHandler.BuildTimerPanel").SetActive(record.isBought && record.isTimerRunning);
    Require(buildTimerTitle, "BuildingHandler.buildTimerTitle").SetText(record.buildingName);
    Require(buildTimerText, "BuildingHandler.buildTimerText").SetText(TimerFormat(record.buildTimer));
    Require(buildingEarningPanel, "BuildingHandler.buildingEarningPanel")
        .SetActive(record.isBought && BuilderAge(record) >= 1 && !record.isTimerRunning);
    Log::Debug("-----COUNT ACTIVE");
    Require(buildingTitleName, "BuildingHandler.buildingTitleName").SetText(record.buildingName);
    // Heads assigned against places: two heads with a facaltyCount of 5 read "2/5".
    Require(countText, "BuildingHandler.countText")
        .SetText(std::to_string(record.buildingHead.size()) + "/" + std::to_string(record.facaltyCount));
    EnableBuildingState();
    // Every refresh clears the blip, so during a build it is switched off again each frame.
    Require(blip, "BuildingHandler.blip").SetActive(false);
}

void BuildingHandler::EnableBuildingState() {
    const BuildingData& record = *buildingData;
    // The comparison with 0 is exact. It works because StartBuildTimer writes a plain 0 when it
    // ends; a timer that has slipped below 0 still shows the locked sprite.
    Require(buildingHolder, "BuildingHandler.buildingHolder").sprite =
        record.isBought && record.buildTimer == 0 ? unlockedBuilding : lockedBuilding;
}

void BuildingHandler::Update() {
    if (!buildingData) return;
    // Cash and the list of heads can change without a UIUpdate, so the buy button and the heads
    // panel are checked every frame.
    EnableBuyButtonState();
    Require(BuildingPanel, "BuildingHandler.BuildingPanel")
        .SetActive(buildingData->isBought && !buildingData->buildingHead.empty());
}

void BuildingHandler::EnableBuyButtonState() {
    // Cash equal to the unlock cost is enough.
    const bool affordable = DBRepo::GetCash() >= Require(buildingData.get(), "BuildingHandler.buildingData").unlockCost;
    Require(buyBtn, "BuildingHandler.buyBtn").SetInteractable(affordable);
    Require(buyBtnImage, "BuildingHandler.buyBtnImage").SetSprite(affordable ? activeSprite : inActiveSprite);
}

void BuildingHandler::OnClickBuyBuilding() {
    tutorial_flags::userClicked = true;
    auto* popup = dynamic_cast<BuilderHirePopup*>(Popups().ShowPopup(PopupType::BuilderHirePopup, true));
    // A popup of another class makes the cast null, which Require catches before Init is called.
    Require(popup, "the BuilderHirePopup template").Init(this);
    Manager().selectedBuildingHandler = this;
    // The map clock stands still while the player chooses; hiring a builder starts it again.
    calendar_events::pauseMapTimer.Raise();
}

void BuildingHandler::OnClickAddHead() {
    Log::Debug("----ADD");
    tutorial_flags::userClicked = true;
    auto* popup =
        dynamic_cast<MapTeacherSelectionPopup*>(Popups().ShowPopup(PopupType::MapTeacherSelectionPopup, true));
    Require(popup, "the MapTeacherSelectionPopup template").Init(this);
    Manager().selectedBuildingHandler = this;
    calendar_events::pauseMapTimer.Raise();
}

// Reached both from a fresh hire and from Init, which resumes a build that was still running when
// the record was stored. In either case the countdown goes on from the seconds already in the
// record.
void BuildingHandler::StartBuild() {
    buildingData->isBought = true;
    // A countdown still running has to stop first: two of them would both subtract from the same
    // buildTimer and the build would run at double speed.
    buildTimer_.Stop();
    buildTimer_ = StartRoutine(StartBuildTimer());
    ShowBuilderProfile();
    UIUpdate();
}

void BuildingHandler::ShowBuilderProfile() {
    const BuildingData& record = *buildingData;
    // Without a builder the icon and the name keep what they showed before.
    if (!record.builder) return;
    auto& avatars = Require(Finder::characterAvatarAsset, "Finder.characterAvatarAsset");
    Require(profileIcon, "BuildingHandler.profileIcon").SetSprite(BuilderPortrait(avatars, *record.builder));
    const auto& info = record.builder->Info;
    Require(nameText, "BuildingHandler.nameText").SetText(info && info->name ? *info->name : "");
}

// Counts down in the record itself, so each save captures the seconds left, and isTimerRunning
// tells Init to resume. At 0.02 seconds a frame, a 10 second build takes about 500 frames. A timer
// that starts at 0 skips the loop and goes straight to the finishing steps.
Routine BuildingHandler::StartBuildTimer() {
    BuildingData& record = *buildingData;
    record.isTimerRunning = true;
    // The seconds left are stored once a second, so a game that stops without saving
    // loses at most one second of the build.
    double sinceSave = 0;
    while (record.buildTimer > 0) {
        record.buildTimer -= float(Time::deltaTime);
        UIUpdate();
        sinceSave += Time::deltaTime;
        // The frame that uses up the timer does not save here; the save after the loop stores the
        // zero and the cleared flag together.
        if (sinceSave >= kSaveEverySeconds && record.buildTimer > 0) {
            sinceSave = 0;
            MapManager::saveBuildingData.Raise();
        }
        co_await NextFrame();
    }
    // The last subtraction usually overshoots, for example 0.01 - 0.016 = -0.006, and
    // EnableBuildingState shows the finished sprite only at exactly 0.
    record.buildTimer = 0;
    record.isTimerRunning = false;
    UIUpdate();
    // With a popup open the map clock is left as it is, so a build that ends behind a popup does
    // not lift that popup's pause.
    if (PopupManager::PupupCount == 0) calendar_events::startMapTimer.Raise();
    // Must follow the clearing of isTimerRunning, or the stored record would make Init start the
    // build again.
    MapManager::saveBuildingData.Raise();
    Require(buildConfeti, "BuildingHandler.buildConfeti").Play();
    ActiveFloatingText();
    co_await Wait(1);
    tutorial_flags::userClicked = true;
}

void BuildingHandler::ActiveFloatingText() {
    if (!buildingData || !buildingData->isBought || BuilderAge(*buildingData) <= 0) return;
    // Each earning routine pays the income by itself, so a second one left running would pay it
    // twice.
    earningFloater_.Stop();
    earningFloater_ = StartRoutine(EarningFloater());
}

// One pass waits until the map clock runs and the map is on screen, shows the income rising, and
// then pays it. The loop has no exit of its own and runs until it is stopped from outside. The
// conditions are tested only at the start of a pass, so a pass already under way still pays if a
// pause is requested meanwhile.
Routine BuildingHandler::EarningFloater() {
    Text& label = Require(mainCashText, "BuildingHandler.mainCashText");
    Text& floating = Require(flotingText, "BuildingHandler.flotingText");
    RectTransform& from = RectTransform::Of(label.Owner());
    RectTransform& rect = RectTransform::Of(floating.Owner());
    for (;;) {
        if (MapClockPaused() || !area_flags::isonMapArea) {
            // The risen amount does not hang faded over the map while the floater waits.
            KillTweens(&floating);
            Color hidden = floating.GetColor();
            hidden.a = 0;
            floating.SetColor(hidden);
            while (MapClockPaused() || !area_flags::isonMapArea) co_await NextFrame();
        }
        // Only the first entry of incomePerSec is used, and an empty list counts as 0.
        const float x = buildingData->incomePerSec.empty() ? 0 : buildingData->incomePerSec[0];
        const std::string& text = earningShown_.Get(x, EarningText);
        label.SetText(text);
        floating.SetText(text);
        // Tweens left from the previous pass would go on writing the alpha and the position that
        // are reset just below.
        KillTweens(&floating);
        KillTweens(&rect);
        // The start is read from the fixed label on every pass, so the rise begins at the label
        // even if the label has moved.
        const Vec2 start = from.AnchoredPosition();
        rect.SetAnchoredPosition(start);
        // An income of 0 takes the positive colour. Alpha goes back to 1 here because the last
        // pass faded it to 0.2.
        Color color = x < 0 ? negativeColor : positiveColor;
        color.a = 1;
        floating.SetColor(color);
        // Every second for every building: the last float's tweens are played again.
        ReplayOrMake(floatFade_, &floating, [&floating] {
            return TweenFloat(&floating, [&floating] { return floating.GetColor().a; },
                              [&floating](float a) {
                                  Color c = floating.GetColor();
                                  c.a = a;
                                  floating.SetColor(c);
                              },
                              0.2f, kFloatSeconds);
        });
        // Up is positive y: a start at y 40 with a rise of 30 would end at y 70, with x unchanged.
        const Vec2 top = start + Vec2{0, kFloatRise};
        ReplayOrMake<Vec2>(floatRise_, &rect, top, [&rect, top] {
            return TweenValue<Vec2>(&rect, [&rect] { return rect.AnchoredPosition(); },
                                    [&rect](Vec2 p) { rect.SetAnchoredPosition(p); }, top, kFloatSeconds)
                .SetEase(Ease::OutQuad);
        });
        // The money follows the animation, so a routine stopped during the rise adds nothing for
        // that pass.
        co_await Wait(kFloatSeconds);
        // Read again: the income may have changed while the amount rose.
        DBRepo::SetCash(DBRepo::GetCash() + (buildingData->incomePerSec.empty() ? 0 : buildingData->incomePerSec[0]));
        GameplayScreenHandler::OnCashUpdate.Raise();
    }
}

// The type serves only the log line; the text shown comes from this building's unlockMessage.
void BuildingHandler::ShowPopupMessage(BuildingType type) {
    // A data error, not a message for the player: the building is marked and passed over.
    if (unlockMessage.empty()) {
        Log::Warning("No unlock message for the building " + BuildingTypeName(type));
        return;
    }
    // With another popup open the message is dropped, not queued.
    if (PopupManager::PupupCount != 0) return;
    auto* alert = dynamic_cast<MessagePopup*>(Popups().ShowPopup(PopupType::message, true));
    Require(alert, "the message popup template").InitMessage(unlockMessage, "Alert");
    // This alert stops the date clock as well as the map clock, while the buy and add popups stop
    // only the map clock.
    calendar_events::pauseDateTimer.Raise();
    calendar_events::pauseMapTimer.Raise();
    MapManager::saveBuildingData.Raise();
}

// Lists what the scene has to supply. The record is absent because Init fetches it, and so is
// unlockMessage, whose empty case ShowPopupMessage handles itself.
void BuildingHandler::DeclareReferences(ReferenceList& list) const {
    list.Add("buildingHolder", buildingHolder);
    list.Add("lockedBuilding", lockedBuilding.get());
    list.Add("unlockedBuilding", unlockedBuilding.get());
    list.Add("lockedBuyPanel", lockedBuyPanel);
    list.Add("lockedTitleName", lockedTitleName);
    list.Add("buyCostText", buyCostText);
    list.Add("buyBtn", buyBtn);
    list.Add("buyBtnImage", buyBtnImage);
    list.Add("activeSprite", activeSprite.get());
    list.Add("inActiveSprite", inActiveSprite.get());
    list.Add("BuildTimerPanel", BuildTimerPanel);
    list.Add("buildTimerTitle", buildTimerTitle);
    list.Add("buildTimerText", buildTimerText);
    list.Add("profileIcon", profileIcon);
    list.Add("nameText", nameText);
    list.Add("buildingEarningPanel", buildingEarningPanel);
    list.Add("mainCashText", mainCashText);
    list.Add("flotingText", flotingText);
    list.Add("BuildingPanel", BuildingPanel);
    list.Add("buildingTitleName", buildingTitleName);
    list.Add("countText", countText);
    list.Add("addBtn", addBtn);
    list.Add("showButton", showButton);
    list.Add("blip", blip);
    list.Add("buildConfeti", buildConfeti);
}

}  // namespace game
