/*
 * Builds the developer's scene: a full-screen canvas with a sky behind one card of buttons. The
 * building function puts the panel component on the card and gives it the buttons, the resources
 * text and the name of the scene to go back to; what a press does is left to that component. The
 * runtime calls the function with a staging parent and gets the canvas object back as the root.
 */
#include "game/scene/CheatScene.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/interface/CheatPanel.h"
#include "game/interface/CanvasHandler.h"
#include "game/interface/Style.h"
#include "game/scene/GameScene.h"
#include "game/scene/PopupCard.h"
#include "game/scene/PopupControls.h"

namespace game {

using namespace engine;

namespace {

SceneObject* BuildPanel(SceneObject& staging) {
    Canvas& canvas = CreateCanvas(staging.GetRuntime(), "CheatScene", &staging);
    canvas.Owner().AddComponent<CanvasHandler>();
    // Made before the card so that it is drawn behind it.
    Image& sky = CreateImage(canvas.Owner(), "Background", style::skyColor);
    RectTransform::Of(sky.Owner()).Stretch();

    PopupCard card = BuildPopupCard(canvas.Owner(), "CheatPanel", 1060, "Developer tools");
    auto& panel = card.root->AddComponent<CheatPanel>();
    panel.gameSceneName = kGameSceneName;

    Text& note = CreateText(*card.card, "Note",
                            "For testing only: each button adds to the stored school.", 32);
    note.SetColor(style::secondaryColor);
    note.SetAlignment(HAlign::Center, VAlign::Middle);
    note.SetWrap(true);
    // Anchored to the card's top edge, so distances down are negative. The text's centre is 50
    // below the title bar, and the resources line is centred 190 below it.
    RectTransform::Of(note.Owner()).Place({0.5f, 1}, {800, 60}, {0, -(kPopupTitleBarHeight + 50)});
    Text& resources = CreateText(*card.card, "Resources", "", 40);
    resources.SetColor(style::textColor);
    resources.SetWeight(FontWeight::Bold);
    resources.SetAlignment(HAlign::Center, VAlign::Middle);
    RectTransform::Of(resources.Owner()).Place({0.5f, 1}, {800, 180}, {0, -(kPopupTitleBarHeight + 190)});
    panel.resourcesText = &resources;

    // The three buttons are 125 apart and 110 high, which leaves 15 between them; a fourth would
    // go at -885.
    panel.addCashButton = &AddLinkButton(*card.card, "AddCash", "Add $100K cash", {0, -510}, {620, 110});
    panel.addEnrollButton =
        &AddLinkButton(*card.card, "AddEnroll", "Add 10K enrollment", {0, -635}, {620, 110});
    panel.addPrestigeButton =
        &AddLinkButton(*card.card, "AddPrestige", "Add 10 prestige", {0, -760}, {620, 110});
    panel.backButton = &AddCardButton(*card.card, "Back", "Back to the school", 50);
    RectTransform::Of(panel.backButton->Owner()).SetSizeDelta({560, 120});
    // The canvas is the root of all that was made here, so the background and the card come along
    // with it.
    return &canvas.Owner();
}

}  // namespace

void BuildCheatScene(Runtime& runtime) {
    // Built out of the scene and attached whole, so the panel's OnEnable sees its buttons.
    runtime.Instantiate(BuildPanel);
}

}  // namespace game
