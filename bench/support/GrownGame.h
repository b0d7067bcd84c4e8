#pragma once
// The full-grown game the figures measure: twelve grades, about forty teachers, and every
// campus building bought and built, with its builder and a head in each of its posts.
// It is grown on the real scene as the years and the player would grow it, saved by the
// game itself, and opened again from that save as a player's next start opens it.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/ScopedServices.h"

namespace bench {

using StoreEntries = std::map<std::string, engine::MemoryPreferenceStore::Value, std::less<>>;

// The store as the game left it after growing the full game and quitting.
StoreEntries GrownSave();

void CopyEntries(const StoreEntries& entries, engine::PreferenceStore& store);

// Writes the grown save into DIR/progress.db (a new file); false with `error` set.
bool WriteGrownSave(const std::filesystem::path& dir, std::string& error);

// The real scene opened on the grown save (in memory) and run into gameplay, with the
// calendar running. `width` x `height` is the screen in pixels.
class GrownGame {
public:
    explicit GrownGame(int width = 1080, int height = 1920);
    ~GrownGame();

    engine::HeadlessApp& App() { return *app_; }
    engine::MemoryPreferenceStore& Store() { return services_.Prefs(); }
    // The bottom bar's tabs, as the player presses them.
    void ShowMap();
    void ShowSchool();

    // The figures measure the screens at rest: a life event that came up is put away
    // unanswered, and the calendar goes on.
    void ClosePopups();
    // One frame with whatever popup it opened put away.
    void Step();

    int TeacherCount() const;
    int GradeCount() const;
    int BuiltCount() const;

private:
    engine::ScopedServices services_;
    std::optional<engine::HeadlessApp> app_;
};

}  // namespace bench
