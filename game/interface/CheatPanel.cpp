/*
 * Adds fixed amounts to the stored cash, enrolment and prestige. Each add button reads a value
 * through DBRepo, writes back the sum and redraws the text, so the panel keeps no totals of its
 * own. Handlers are bound when the panel is enabled and cleared when it is disabled; Back loads
 * the scene named on the component.
 */
#include "game/interface/CheatPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/persistence/DBRepo.h"
#include "game/shell/Require.h"
#include "game/shell/Utils.h"

namespace game {

void CheatPanel::OnEnable() {
    bindings_.Bind(addCashButton, "addCashButton", [this] { AddCash(); });
    bindings_.Bind(addEnrollButton, "addEnrollButton", [this] { AddEnroll(); });
    bindings_.Bind(addPrestigeButton, "addPrestigeButton", [this] { AddPrestige(); });
    bindings_.Bind(backButton, "backButton", [this] { Back(); });
    ShowResources();
}

void CheatPanel::AddCash() {
    // With 250000 stored, one press writes 250000 + 100000 = 350000.
    DBRepo::SetCash(DBRepo::GetCash() + kCash);
    ShowResources();
}

void CheatPanel::AddEnroll() {
    DBRepo::SetEnroll(DBRepo::GetEnroll() + kEnroll);
    ShowResources();
}

void CheatPanel::AddPrestige() {
    DBRepo::SetPrestige(DBRepo::GetPrestige() + kPrestige);
    ShowResources();
}

void CheatPanel::Back() {
    engine::Log::Info("Cheat panel: back to " + gameSceneName);
    Owner().GetRuntime().LoadScene(gameSceneName);
}

// Reads the three values back from DBRepo, so the text shows what is stored rather than what a
// handler computed.
void CheatPanel::ShowResources() {
    Require(resourcesText, "resourcesText")
        .SetText("Cash " + Utils::FormatNumberWithSuffix(DBRepo::GetCash()) + "\nEnrollment " +
                 Utils::FormatNumberWithSuffix(DBRepo::GetEnroll()) + "\nPrestige " +
                 Utils::FormatNumberWithSuffix(DBRepo::GetPrestige()));
}

void CheatPanel::DeclareReferences(ReferenceList& list) const {
    list.Add("addCashButton", addCashButton);
    list.Add("addEnrollButton", addEnrollButton);
    list.Add("addPrestigeButton", addPrestigeButton);
    list.Add("backButton", backButton);
    list.Add("resourcesText", resourcesText);
}

}  // namespace game
