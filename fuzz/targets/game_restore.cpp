// A saved school restored by the whole game: the roster with its section and building
// heads, the campus with its builders, heads and countdowns, the date, the story's
// number, the tutorial phase and the flags. The store holds a small grown school
// (fuzz/restore_base.json); the input's first byte picks one of its keys and the rest
// is what that key holds. The game builds its scene on it and plays into gameplay.
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Log.h"
#include "engine/platform/ScopedServices.h"
#include "fuzz/Checks.h"
#include "fuzz/RestoreBase.h"
#include "game/interface/PopupManager.h"
#include "game/scene/GameScene.h"
#include "game/shell/Finder.h"
#include "game/shell/StateManager.h"
#include "game/shell/flow/GameState.h"

FUZZ_TARGET(game_restore) {
    static const bool quiet = (engine::Log::SetStderrEnabled(false), true);
    (void)quiet;
    static const std::vector<fuzz::StoredKey> base = fuzz::RestoreBase();
    if (input.empty() || base.empty()) return;
    engine::ScopedServices services;
    auto& prefs = services.Prefs();
    for (const auto& entry : base) {
        if (entry.text)
            prefs.SetString(entry.key, *entry.text);
        else
            prefs.SetInt(entry.key, entry.value);
    }
    const fuzz::StoredKey& picked = base[std::size_t(static_cast<unsigned char>(input[0])) % base.size()];
    const std::string_view payload = input.substr(1);
    if (picked.text) {
        prefs.SetString(picked.key, payload);
    } else {
        std::int32_t value = 0;
        std::memcpy(&value, payload.data(), std::min(payload.size(), sizeof value));
        prefs.SetInt(picked.key, value);
    }
    game::StateManager::curruntState = nullptr;
    game::StateManager::OnStateChanged.Clear();
    game::PopupManager::PupupCount = 0;
    {
        engine::HeadlessApp app;
        game::BuildGameScene(app.GetRuntime());
        // Through the splash into a few seconds of play.
        app.AdvanceUntil([] { return game::StateManager::curruntState && game::Finder::gameState &&
                                     game::StateManager::curruntState == game::Finder::gameState->gamePlayState; },
                         20);
        app.Advance(3);
    }
    game::StateManager::curruntState = nullptr;
    game::PopupManager::PupupCount = 0;
}
