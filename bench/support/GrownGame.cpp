/*
 * Grows a full game in a headless app, lets it save as it quits, and hands back the stored
 * entries. WriteGrownSave copies those entries into a database on disk, while GrownGame copies
 * them into its own in-memory store and opens a second app on them. The game keeps part of its
 * state in globals, so Settle has to run between one app and the next. The store must be filled
 * before the scene is built, and the counts at the end read the live scene through Finder.
 */
#include "bench/support/GrownGame.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "engine/ui/Button.h"
#include "game/calendar/model/CalendarEvents.h"
#include "game/calendar/model/CalendarState.h"
#include "game/campus/BuildingHandler.h"
#include "game/campus/MapManager.h"
#include "game/content/CharacterAvatarAsset.h"
#include "game/content/CharacterListAssets.h"
#include "game/interface/PopupManager.h"
#include "game/interface/bars/BottomHUD.h"
#include "game/persistence/DBRepo.h"
#include "game/persistence/PrefsData.h"
#include "game/shell/AreaFlags.h"
#include "tests/game/scene/SchoolFixture.h"

namespace bench {

namespace {

constexpr int kTeachersPerCategory = 14;
// Enough that every tab is open and the campus can be paid for.
constexpr double kCash = 5'000'000;
constexpr double kEnroll = 200'000;

// These globals outlive an app, so their values would carry over into the next one. The GrownGame
// constructor, for one, waits until curruntState equals the new scene's gamePlayState.
void Settle() {
    game::StateManager::curruntState = nullptr;
    game::area_flags::isMainGameArea = false;
    game::area_flags::isonMapArea = false;
    game::area_flags::isOnSectionArea = false;
    game::calendar_state::isPaused = true;
}

// Missing Info counts as not female and gets a male avatar; when no avatar is found the id is 0.
std::shared_ptr<game::TeachersData> Person(const game::TeachersData& kindOf) {
    auto p = std::make_shared<game::TeachersData>();
    p->Info = game::Finder::characterListAsset->GetRandomAnyGenderName();
    const bool female = p->Info && p->Info->gender == game::Gender::Female;
    const auto& avatars = *game::Finder::characterAvatarAsset;
    auto avatar = female ? avatars.GetAvatarRandomFemaleAvatar() : avatars.GetAvatarRandomMaleAvatar();
    p->avatarID = avatar ? avatar->avatarId : 0;
    p->subjectStatdnQnAData = kindOf.subjectStatdnQnAData;
    return p;
}

// Every building bought, its builder hired and the building finished, a head in each post.
void BuildCampus(game::MapManager& map) {
    for (game::BuildingHandler* building : map.buildingLists) {
        if (!building || !building->buildingData) continue;
        // A reference, so the changes below go straight into the building's own record.
        game::BuildingData& record = *building->buildingData;
        const game::TeachersData* kind = nullptr;
        for (const auto& t : map.buildingManager)
            if (t && t->buildingHead == record.buildingType) kind = t.get();
        // A building whose type matches no entry in buildingManager stays as it was, and
        // BuiltCount then leaves it out.
        if (!kind) continue;
        record.isBought = true;
        record.isUnlockPopupShown = true;
        record.isTimerRunning = false;
        record.buildTimer = 0;
        record.builder = Person(*kind);
        // Emptied first so that the new heads replace the old ones. The loop stops at the smaller
        // of level and facaltyCount: level 3 with facaltyCount 2 gives two heads.
        record.buildingHead.clear();
        for (int i = 0; i < record.level && i < record.facaltyCount; ++i) {
            auto head = Person(*kind);
            head->buildingHead = record.buildingType;
            record.buildingHead.push_back(head);
        }
        // canBuy belongs to the building and not to its record. UIUpdate comes last, when the
        // record has its final values.
        building->canBuy = false;
        building->UIUpdate();
    }
}

}  // namespace

StoreEntries GrownSave() {
    // Declared outside the inner block so that the store outlives the app: its entries are read
    // after the app is gone.
    engine::ScopedServices services;
    engine::Log::SetStderrEnabled(false);
    {
        engine::HeadlessApp app;
        game::TeacherManager* roster = school_test::StartGameplay(app);
        if (!roster) throw std::runtime_error("the game scene did not reach gameplay");
        school_test::GrowSchool(*roster, 11, kTeachersPerCategory);
        game::DBRepo::SetCanSaveData(true);  // as the first-start choice does once made
        game::DBRepo::SetCash(kCash);
        game::DBRepo::SetEnroll(kEnroll);
        game::PrefsData::IsSectionHead.Set(true);
        game::PrefsData::IsMapOnBoarding.Set(true);
        game::PrefsData::TutorialPhase.Set(3);
        BuildCampus(*game::Finder::gameplayScreenHandler->mapManager);
        // A few days on the calendar, so that the date is saved too.
        game::calendar_events::startDateTimer.Raise();
        // Seconds of game time: about 300 frames at the app's default step of 0.01.
        app.Advance(3);
        // Quitting saves every record as the game does on its way out.
        app.GetRuntime().SendApplicationQuit();
    }
    // Runs once the inner block has destroyed the app, so that nothing in that run can change the
    // globals afterwards.
    Settle();
    engine::Log::SetStderrEnabled(true);
    return services.Prefs().Entries();
}

// A value that is not an std::int32_t is taken to be a string; std::get would throw on a third
// kind.
void CopyEntries(const StoreEntries& entries, engine::PreferenceStore& store) {
    for (const auto& [key, value] : entries) {
        if (const auto* i = std::get_if<std::int32_t>(&value))
            store.SetInt(key, *i);
        else
            store.SetString(key, std::get<std::string>(value));
    }
}

bool WriteGrownSave(const std::filesystem::path& dir, std::string& error) {
    const auto file = dir / "progress.db";
    std::error_code ec;
    // Checked before GrownSave, so that an existing file is refused without first growing a whole
    // game.
    if (std::filesystem::exists(file, ec)) {
        error = file.string() + " exists already";
        return false;
    }
    const StoreEntries entries = GrownSave();
    auto opened = engine::SqlitePreferenceStore::Open(file);
    if (!opened) {
        error = opened.error;
        return false;
    }
    CopyEntries(entries, *opened.store);
    opened.store->Flush();
    // The Set calls report nothing here, so a failed write shows only in the status read after the
    // flush.
    if (opened.store->GetWriteStatus().failing) {
        error = "cannot write " + file.string() + ": " + opened.store->GetWriteStatus().cause;
        return false;
    }
    return true;
}

GrownGame::GrownGame(int width, int height) {
    // Must come before BuildGameScene, so that the game starts on the grown save and not on an
    // empty store.
    CopyEntries(GrownSave(), services_.Prefs());
    // GrownSave has just switched this output on again; the destructor restores it for good.
    engine::Log::SetStderrEnabled(false);
    Settle();
    app_.emplace(0.01, width, height);
    game::BuildGameScene(app_->GetRuntime());
    // Gives up after 30 seconds of game time. gameState is tested first because it can still be
    // null in the early frames.
    const bool reached = app_->AdvanceUntil(
        [] { return game::Finder::gameState && game::StateManager::curruntState == game::Finder::gameState->gamePlayState; },
        30);
    if (!reached) throw std::runtime_error("the grown game did not reach gameplay");
    // Settle left the calendar paused. The 300 frames that follow make 3 seconds at 0.01 each.
    game::calendar_state::isPaused = false;
    // Every figure is in its per-second loop.
    for (int i = 0; i < 300; ++i) Step();
}

GrownGame::~GrownGame() {
    // The app goes first, while services_ still exists and before Settle resets the globals its
    // teardown could touch.
    app_.reset();
    Settle();
    engine::Log::SetStderrEnabled(true);
}

void GrownGame::ShowMap() {
    // Calls the button's listeners directly, with no pointer event, then runs 100 frames, one
    // second of game time.
    game::Finder::bottomHUD->map->onClick.Invoke();
    for (int i = 0; i < 100; ++i) Step();  // the map's tweens and first checks have run
}

void GrownGame::ShowSchool() {
    game::Finder::bottomHUD->mainMenu->onClick.Invoke();
    for (int i = 0; i < 100; ++i) Step();
}

void GrownGame::ClosePopups() {
    auto& open = game::Finder::popupManager->popupsOpened;
    // Without this return, the event at the end would be raised on each frame that had no popup.
    if (open.empty()) return;
    while (!open.empty()) {
        game::PopupBase* top = open.back().Get();
        // Goes from the last popup opened to the first. The loop ends only if HidePopup takes the
        // popup out of popupsOpened, which `open` refers to.
        game::Finder::popupManager->HidePopup(top);
        engine::Destroy(&top->Owner());
    }
    game::calendar_events::startDateTimer.Raise();
}

void GrownGame::Step() {
    app_->Step();
    ClosePopups();
}

int GrownGame::TeacherCount() const {
    return int(game::Finder::gameplayScreenHandler->teacherManager->inGameTeachers.size());
}

int GrownGame::GradeCount() const {
    // Grades are numbered on through the categories: the last category's count is the school's.
    int grades = 0;
    // Counts of 4, 8 and 12 give 12 and not their sum of 24. Without a hierarchy the result stays
    // 0.
    if (const auto& root = game::Finder::gameplayScreenHandler->teacherManager->schoolHierarchy)
        for (const auto& category : root->Children)
            if (category) grades = std::max(grades, int(category->gradeCount));
    return grades;
}

int GrownGame::BuiltCount() const {
    int built = 0;
    // Tests the same fields that BuildCampus sets: bought, timer stopped and no build time left.
    for (const auto& record : game::Finder::gameplayScreenHandler->mapManager->buildingDatas)
        if (record && record->isBought && !record->isTimerRunning && record->buildTimer == 0) ++built;
    return built;
}

}  // namespace bench
