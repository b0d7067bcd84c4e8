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
#include "game/scene/Art.h"
#include "game/shell/flow/SplashScreenHandler.h"

namespace game {

using namespace engine;

namespace {

// A full-screen panel with a canvas group, hidden until the sequence shows it.
CanvasGroup& Panel(SceneObject& parent, const char* name, Color color) {
    Image& bg = CreateImage(parent, name, color);
    RectTransform::Of(bg.Owner()).Stretch();
    auto& group = bg.Owner().AddComponent<CanvasGroup>();
    bg.Owner().SetActive(false);
    return group;
}

void BuildMakerPanel(SceneObject& panel, SplashScreenHandler& splash) {
    SceneObject& logo = CreateUiObject(panel, "Logo");
    RectTransform::Of(logo).Place({0.5f, 0.5f}, {620, 760}, {0, 60});
    splash.organizationLogoCanvasGroup = &logo.AddComponent<CanvasGroup>();
    Image& mark = CreateImage(logo, "Mark", Color::White(), LoadSprite("art/splash/maker_logo.svg"));
    RectTransform::Of(mark.Owner()).Place({0.5f, 1}, {520, 520}, {0, -260});
    Text& name = CreateText(logo, "MakerName", "Pinecone Play", 84);
    name.SetWeight(FontWeight::Black);
    name.SetColor(art::kBrown);
    name.SetAlignment(HAlign::Center, VAlign::Middle);
    RectTransform::Of(name.Owner()).Place({0.5f, 0}, {900, 120}, {0, 110});
    Text& presents = CreateText(logo, "Presents", "presents", 44);
    presents.SetColor(art::kSecondaryText);
    presents.SetAlignment(HAlign::Center, VAlign::Middle);
    RectTransform::Of(presents.Owner()).Place({0.5f, 0}, {900, 70}, {0, 20});
}

void BuildGamePanel(SceneObject& panel, SplashScreenHandler& splash) {
    Image& art = CreateImage(panel, "TitleArt", Color::White(), LoadSprite("art/splash/title_art.svg"));
    RectTransform::Of(art.Owner()).Stretch();
    art.SetRaycastTarget(false);

    Text& title = CreateText(panel, "Title", "Head of School", 132);
    title.SetWeight(FontWeight::Black);
    title.SetColor(Color::White());
    title.SetAlignment(HAlign::Center, VAlign::Middle);
    auto& outline = title.Owner().AddComponent<Outline>();
    outline.SetEffectColor(art::kText);
    outline.SetEffectDistance({6, -6});
    RectTransform::Of(title.Owner()).Place({0.5f, 1}, {1000, 200}, {0, -300});
    Text& tagline = CreateText(panel, "Tagline", "Run the school. Shape the future.", 48);
    tagline.SetWeight(FontWeight::Bold);
    tagline.SetColor(art::kText);
    tagline.SetAlignment(HAlign::Center, VAlign::Middle);
    RectTransform::Of(tagline.Owner()).Place({0.5f, 1}, {1000, 80}, {0, -440});

    Slider& bar = CreateSlider(panel, "LoadingBar");
    RectTransform::Of(bar.Owner()).Place({0.5f, 0}, {760, 56}, {0, 260});
    bar.SetInteractable(false);
    for (const char* part : {"Background", "Fill Area/Fill"}) {
        auto* image = bar.Owner().Find(part)->GetComponent<Image>();
        image->SetSprite(art::Pill());
        image->SetType(ImageType::Sliced);
        image->SetPixelsPerUnitMultiplier(64.f / 56.f);
    }
    bar.Owner().Find("Background")->GetComponent<Image>()->SetColor(Color::FromRgb(0xFFFFFF, 0.85f));
    bar.Owner().Find("Handle Slide Area")->SetActive(false);
    splash.loadingSlider = &bar;
    Text& loading = CreateText(panel, "Loading", "Loading...", 40);
    loading.SetColor(art::kText);
    loading.SetAlignment(HAlign::Center, VAlign::Middle);
    RectTransform::Of(loading.Owner()).Place({0.5f, 0}, {760, 70}, {0, 180});
}

}  // namespace

SplashScreenHandler& BuildSplashScreen(SceneObject& parent) {
    Canvas& canvas = CreateCanvas(parent.GetRuntime(), "SplashScreen", &parent);
    canvas.Owner().AddComponent<CanvasHandler>();  // tablets scale by height
    canvas.SetSortingOrder(50);
    SceneObject& root = canvas.Owner();
    auto& splash = root.AddComponent<SplashScreenHandler>();

    CanvasGroup& maker = Panel(root, "OrganizationSplash", Color::White());
    splash.organizationSplashCanvasGroup = &maker;
    BuildMakerPanel(maker.Owner(), splash);

    CanvasGroup& game = Panel(root, "GameSplash", art::kSky);
    splash.gameSplashCanvasGroup = &game;
    BuildGamePanel(game.Owner(), splash);

    root.SetActive(false);
    return splash;
}

}  // namespace game
