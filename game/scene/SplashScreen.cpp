/*
 * Builds the splash canvas: two full-screen panels, one with the maker's logo and one with the
 * game's title art and loading bar. BuildSplashScreen makes the canvas and puts the handler on its
 * root, then passes that handler to each panel's builder, which stores the canvas groups and the
 * slider in it. The handler is left with direct pointers and need not search for objects by name.
 * Panels and root are all left inactive, so the root and a panel must both be switched on before
 * anything shows.
 */
#include "game/scene/SplashScreen.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/SpriteLoader.h"
#include "game/interface/CanvasHandler.h"
#include "game/interface/Style.h"
#include "game/scene/Art.h"
#include "game/shell/flow/SplashScreenHandler.h"

namespace game {

using namespace engine;

namespace {

// Text in a style, centred in its box.
Text& StyledText(SceneObject& parent, const char* name, const char* text,
                 const style::TextStyle& look) {
    Text& label = CreateText(parent, name, text);
    style::Apply(label, look);
    label.SetAlignment(HAlign::Center, VAlign::Middle);
    return label;
}

// A full-screen panel with a canvas group, hidden until the sequence shows it.
CanvasGroup& Panel(SceneObject& parent, const char* name, Color color) {
    // The image, its stretched rect and the canvas group share one object, so callers get back to
    // it with group.Owner() and hang the panel's content there.
    Image& bg = CreateImage(parent, name, color);
    RectTransform::Of(bg.Owner()).Stretch();
    auto& group = bg.Owner().AddComponent<CanvasGroup>();
    bg.Owner().SetActive(false);
    return group;
}

// The logo gets a canvas group of its own besides the panel's, so it can fade while the panel's
// background stays as it is.
void BuildMakerPanel(SceneObject& panel, SplashScreenHandler& splash) {
    SceneObject& logo = CreateUiObject(panel, "Logo");
    RectTransform::Of(logo).Place({0.5f, 0.5f}, {620, 760}, {0, 60});
    splash.organizationLogoCanvasGroup = &logo.AddComponent<CanvasGroup>();
    // The children hang from the logo box's top and bottom edges. The mark is centred 260 below
    // the top, half its height of 520, so its upper edge meets the box's.
    Image& mark = CreateImage(logo, "Mark", Color::White(), LoadSprite("art/splash/maker_logo.svg"));
    RectTransform::Of(mark.Owner()).Place({0.5f, 1}, {520, 520}, {0, -260});
    Text& name = StyledText(logo, "MakerName", "Pinecone Play",
                            style::titleText.Sized(84).Colored(style::brownColor));
    RectTransform::Of(name.Owner()).Place({0.5f, 0}, {900, 120}, {0, 110});
    Text& presents = StyledText(logo, "Presents", "presents",
                                style::bodyText.Sized(44).Colored(style::secondaryColor));
    RectTransform::Of(presents.Owner()).Place({0.5f, 0}, {900, 70}, {0, 20});
}

void BuildGamePanel(SceneObject& panel, SplashScreenHandler& splash) {
    // Made first so that the title, the tagline and the bar draw over it.
    Image& art = CreateImage(panel, "TitleArt", Color::White(), LoadSprite("art/splash/title_art.svg"));
    RectTransform::Of(art.Owner()).Stretch();
    art.SetRaycastTarget(false);

    Text& title = StyledText(panel, "Title", "Head of School",
                             style::titleText.Sized(132).Colored(Color::White()));
    auto& outline = title.Owner().AddComponent<Outline>();
    outline.SetEffectColor(style::textColor);
    outline.SetEffectDistance({6, -6});
    RectTransform::Of(title.Owner()).Place({0.5f, 1}, {1000, 200}, {0, -300});
    Text& tagline = StyledText(panel, "Tagline", "Run the school. Shape the future.",
                               style::TextStyle{48, FontWeight::Bold, style::textColor});
    RectTransform::Of(tagline.Owner()).Place({0.5f, 1}, {1000, 80}, {0, -440});

    SliderParts bar = CreateSlider(panel, "LoadingBar");
    RectTransform::Of(bar.slider->Owner()).Place({0.5f, 0}, {760, 56}, {0, 260});
    // The bar only displays progress, so it takes no input and its handle is switched off below.
    bar.slider->SetInteractable(false);
    for (Image* image : {bar.background, bar.fill}) {
        image->SetSprite(art::Pill());
        image->SetType(ImageType::Sliced);
        // The divisor is the bar's height given to Place above, so the two have to change
        // together.
        image->SetPixelsPerUnitMultiplier(64.f / 56.f);
    }
    // A copy of the panel colour, so that lowering the alpha leaves the shared style alone and
    // lets the art show through the track.
    Color track = style::panelColor;
    track.a = 0.85f;
    bar.background->SetColor(track);
    bar.fill->SetColor(style::accentColor);
    bar.handleArea->SetActive(false);
    splash.loadingSlider = bar.slider;
    Text& loading = StyledText(panel, "Loading", "Loading...", style::bodyText);
    RectTransform::Of(loading.Owner()).Place({0.5f, 0}, {760, 70}, {0, 180});
}

}  // namespace

SplashScreenHandler& BuildSplashScreen(SceneObject& parent) {
    Canvas& canvas = CreateCanvas(parent.GetRuntime(), "SplashScreen", &parent);
    canvas.Owner().AddComponent<CanvasHandler>();  // tablets scale by height
    canvas.SetSortingOrder(50);
    SceneObject& root = canvas.Owner();
    auto& splash = root.AddComponent<SplashScreenHandler>();

    // Made before the game's panel, so the game's panel draws on top if both are active at once.
    CanvasGroup& maker = Panel(root, "OrganizationSplash", style::panelColor);
    splash.organizationSplashCanvasGroup = &maker;
    BuildMakerPanel(maker.Owner(), splash);

    CanvasGroup& game = Panel(root, "GameSplash", style::skyColor);
    splash.gameSplashCanvasGroup = &game;
    BuildGamePanel(game.Owner(), splash);

    // Switching the root on later is not enough by itself, since Panel has switched each panel off
    // too.
    root.SetActive(false);
    return splash;
}

}  // namespace game
