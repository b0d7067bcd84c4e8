/*
 * Builds the campus map once, at scene setup, and hands back its manager, clock and ground. The
 * entry function lays the ground, then makes one building for each campus site and lists it with
 * the manager, then adds the clock with its pill. The panel builders don't decide what a building
 * shows: they make the widgets and store pointers to them in the building's handler. The objects
 * belong to the scene tree, so the stored pointers are plain references that own nothing.
 */
#include "game/scene/CampusMap.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/ParticleEffect.h"
#include "engine/world/SpriteLoader.h"
#include "engine/world/SpriteRenderer.h"
#include "game/campus/BuildingHandler.h"
#include "game/campus/MapManager.h"
#include "game/campus/MapTimeManager.h"
#include "game/campus/model/CampusLayout.h"
#include "game/content/BuildingType.h"
#include "game/content/values/SceneValues.h"
#include "game/interface/Style.h"
#include "game/scene/Art.h"
#include "game/scene/PanelParts.h"
#include "game/scene/PopupCard.h"

namespace game {

using namespace engine;

namespace {

// The building's art is 6.8 x 5.1 world units; its panels float above it on a world-space
// canvas about as large as the school's (1.02 world units per 100 canvas units), as
// wide as the column leaves them.
constexpr Vec2 kBuildingSize{6.8f, 5.1f};
// The art's top edge is at 5.1 / 2 = 2.55, so a canvas at 2.8 starts 0.25 units above it.
constexpr float kPanelsY = 2.8f;
// At the panel scale this is 620 * 0.0102 = 6.32 world units, just inside the 6.8 of the art.
constexpr float kPanelWidth = 620;
constexpr float kPanelScale = 0.0102f;
// The map's layers hang on these two orders: ground -100, shadow -91, building -90, blip -88,
// panels 10, confetti 15. Keep the gaps when changing one, or a building may slip under the ground
// or over its own panels.
constexpr int kBuildingOrder = -90;
constexpr int kPanelOrder = 10;
// The map clock's pill sits where the school calendar's does; they are never both seen.
constexpr int kHudCanvasOrder = 6;

// The file names are their own spelling, not the enumerator's: cafe gives "cafeteria" and hospital
// gives "infirmary". A type without a case gets the library's art, so a new building needs a case
// here as well as two drawings.
std::string ArtName(BuildingType type) {
    switch (type) {
        case BuildingType::footballGround: return "football_ground";
        case BuildingType::swimmingPool: return "swimming_pool";
        case BuildingType::playGround: return "playground";
        case BuildingType::seniorSchool: return "senior_school";
        case BuildingType::juniorSchool: return "junior_school";
        case BuildingType::elementarySchool: return "elementary_school";
        case BuildingType::cafe: return "cafeteria";
        case BuildingType::library: return "library";
        case BuildingType::auditorium: return "auditorium";
        case BuildingType::hospital: return "infirmary";
        case BuildingType::sportsComplex: return "sports_complex";
        case BuildingType::scinceLab: return "science_lab";
        case BuildingType::techBuilding: return "tech_building";
        default: return "library";
    }
}

// Each type needs both drawings: cafe with built set loads art/campus/cafeteria_built.svg, and
// without it cafeteria_locked.svg.
SpriteRef BuildingArt(BuildingType type, bool built) {
    return LoadSprite("art/campus/" + ArtName(type) + (built ? "_built.svg" : "_locked.svg"));
}

// A white rounded card on the building's canvas, centred `y` canvas units above its base.
Image& Card(SceneObject& canvas, const char* name, Vec2 size, float y) {
    // Callers pass half the card's height as `y`, which rests the lower edge on the canvas's
    // origin: 250 high goes at 125, and 120 high at 60.
    Image& card = Rounded(canvas, name, Color::FromRgb(0xFFFFFF, 0.96f));
    RectTransform::Of(card.Owner()).Place({0.5f, 0.5f}, size, {0, y});
    SoftShadow(card.Owner(), 8);
    return card;
}

Text& Centred(SceneObject& parent, const char* name, const style::TextStyle& look, Vec2 topLeft, Vec2 size) {
    return Label(parent, name, "", look, topLeft, size, HAlign::Center);
}

// The title and cost start empty and the button starts with its inactive sprite, so the panel
// reads as not yet affordable until the handler fills it in.
void BuildLockedPanel(SceneObject& canvas, BuildingHandler& b) {
    Image& card = Card(canvas, "LockedBuyPanel", {kPanelWidth, 250}, 125);
    b.lockedBuyPanel = &card.Owner();
    b.lockedTitleName = &Centred(card.Owner(), "Title", style::counterText.Sized(44), {0, 14}, {kPanelWidth, 64});
    Icon(card.Owner(), "Coin", "art/ui/coin.svg", Color::White(), {40, 116}, {80, 80});
    b.buyCostText = &Label(card.Owner(), "Cost", "", style::counterText.Sized(52).Colored(style::brownColor),
                           {132, 110}, {200, 90});
    Button& buy = PillButton(card.Owner(), "BuyButton", "Buy", style::accentColor, {230, 100});
    RectTransform::Of(buy.Owner()).Place({1, 0}, {230, 100}, {-30, 28}, {1, 0});
    // This is a copy of the button's colours, so the change counts only once SetColors hands it
    // back.
    ColorBlock colors = buy.Colors();
    colors.disabled = Color::White();  // the inactive sprite says so
    buy.SetColors(colors);
    b.buyBtn = &buy;
    b.buyBtnImage = buy.Owner().GetComponent<Image>();
    // The pill was made in the accent colour; a white tint lets the two button sprites show in
    // their own colours.
    b.buyBtnImage->SetColor(Color::White());
    b.activeSprite = art::Sliced("art/ui/button_active.svg", 30);
    b.inActiveSprite = art::Sliced("art/ui/button_inactive.svg", 30);
    b.buyBtnImage->SetSprite(b.inActiveSprite);
}

// This card has the same size and place as the locked one, so the two cover each other and only
// one can be read at a time.
void BuildTimerPanel(SceneObject& canvas, BuildingHandler& b) {
    Image& card = Card(canvas, "BuildTimerPanel", {kPanelWidth, 250}, 125);
    b.BuildTimerPanel = &card.Owner();
    PortraitParts builder = Portrait(card.Owner(), {26, 30}, 190, style::cashColor);
    b.profileIcon = builder.portrait;
    // Walks up two levels from the age text to hide its whole badge, so it depends on how Portrait
    // nests its parts. If that nesting changes, this would hide some other object.
    builder.age->Owner().Parent()->Parent()->SetActive(false);  // a builder's age is not shown
    b.buildTimerTitle = &Label(card.Owner(), "Title", "", style::counterText.Sized(40), {236, 20}, {370, 56});
    b.nameText = &Label(card.Owner(), "BuilderName", "", style::smallText, {236, 76}, {370, 44});
    Image& clock = Rounded(card.Owner(), "Clock", kChipColor);
    Place(clock.Owner(), {236, 134}, {356, 90});
    Icon(clock.Owner(), "Hourglass", "art/ui/hourglass.svg", style::accentColor, {16, 13}, {64, 64});
    b.buildTimerText = &Label(clock.Owner(), "Timer", "", style::counterText.Sized(50).Colored(style::accentColor),
                              {90, 0}, {250, 90});
}

void BuildEarningPanel(SceneObject& canvas, BuildingHandler& b) {
    Image& card = Card(canvas, "BuildingEarningPanel", {kPanelWidth, 120}, 60);
    b.buildingEarningPanel = &card.Owner();
    Icon(card.Owner(), "Coin", "art/ui/coin.svg", Color::White(), {30, 22}, {76, 76});
    b.mainCashText = &Label(card.Owner(), "Earning", "", style::counterText.Sized(50).Colored(style::positiveColor),
                            {120, 0}, {250, 120});
    Button& add = PillButton(card.Owner(), "AddButton", "", style::accentColor, {210, 90});
    RectTransform::Of(add.Owner()).Place({1, 0.5f}, {210, 90}, {-20, 0}, {1, 0.5f});
    // Relies on PillButton naming its text child "Label"; the result is used directly, so renaming
    // that child breaks this line.
    Text& label = *add.Owner().Find("Label")->GetComponent<Text>();
    label.SetText("Heads");
    // The insets run left, bottom, right, top. With 70 on the left against 10 on the right, the
    // centred caption moves right and leaves room for the plus.
    RectTransform::Of(label.Owner()).Stretch(70, 0, 10, 0);
    Icon(add.Owner(), "Plus", "art/ui/plus.svg", Color::White(), {20, 17}, {56, 56});
    b.addBtn = &add;
    // It has the same place, size and style as the earning text, so a rising amount starts exactly
    // over the total.
    b.flotingText = &Label(card.Owner(), "Floating", "", style::counterText.Sized(50).Colored(style::positiveColor),
                           {120, 0}, {250, 120});
    b.flotingText->SetColor(Color(0, 0, 0, 0));  // unseen until it first rises
}

// The head count once the building has a head; pressing it opens the head panel.
void BuildBuildingPanel(SceneObject& canvas, BuildingHandler& b) {
    // The panel is itself the button, so a press anywhere on it counts. The button's own label is
    // switched off because the title and count are separate texts.
    ButtonParts parts = CreateButton(canvas, "BuildingPanel", "", Color::White());
    parts.face->SetSprite(art::Panel());
    parts.face->SetType(ImageType::Sliced);
    parts.label->Owner().SetActive(false);
    SceneObject& panel = parts.button->Owner();
    // At 110 high and centred on 190 it spans 135 to 245, which leaves 15 units above the earning
    // card's top at 120, so both can be seen together.
    RectTransform::Of(panel).Place({0.5f, 0.5f}, {kPanelWidth, 110}, {0, 190});
    SoftShadow(panel, 8);
    b.BuildingPanel = &panel;
    b.showButton = parts.button;
    b.buildingTitleName = &Label(panel, "Title", "", style::counterText.Sized(40), {30, 0}, {360, 110});
    Icon(panel, "Heads", "art/ui/students.svg", style::accentColor, {400, 22}, {66, 66});
    b.countText = &Label(panel, "Count", "", style::counterText.Sized(44).Colored(style::accentColor), {476, 0},
                         {130, 110});
    panel.SetActive(false);
}

// Makes one building: shadow, art, handler, panels, blip and confetti. `values` may be null when
// the scene values have no entry for the type; the building is still made and the handler keeps
// its own defaults. The pointer is used only during this call.
BuildingHandler& BuildBuilding(SceneObject& mapParent, const CampusSite& site, const BuildingHandlerValues* values) {
    // Named as its record's type is stored, so the building reads the same everywhere.
    SceneObject* root = mapParent.CreateChild(BuildingTypeName(site.buildingType));
    root->SetLocalPosition({site.x, site.y});
    auto& shadow = root->CreateChild("Shadow")->AddComponent<SpriteRenderer>();
    shadow.sprite = LoadSprite("art/ui/shadow.svg");
    shadow.drawSize = Vec2{kBuildingSize.x * 1.05f, 1.6f};
    // The shadow's centre is at -2.55 + 0.3 = -2.25, near the foot of the art and a little to the
    // right.
    shadow.Owner().SetLocalPosition({0.3f, -kBuildingSize.y / 2 + 0.3f});
    shadow.color = Color(1, 1, 1, 0.7f);
    shadow.SetSortingOrder(kBuildingOrder - 1);
    auto& art = root->CreateChild("Building")->AddComponent<SpriteRenderer>();
    art.drawSize = kBuildingSize;
    art.SetSortingOrder(kBuildingOrder);

    // Built inactive so the component takes its record before it first runs.
    root->SetActive(false);
    auto& b = root->AddComponent<BuildingHandler>();
    // Set outside the check below, so a building without scene values still knows its type.
    b.buildingData->buildingType = site.buildingType;
    if (values) {
        b.buildingData->isBought = values->isBought;
        b.builderList = values->builderList;
        b.buildTimeList = values->buildTimeList;
        b.unlockMessage = values->unlockMessage;
    }
    b.buildingHolder = &art;
    b.lockedBuilding = BuildingArt(site.buildingType, false);
    b.unlockedBuilding = BuildingArt(site.buildingType, true);
    // The locked art goes up whatever `isBought` says. The handler holds the renderer and both
    // sprites, which is what a later swap needs.
    art.sprite = b.lockedBuilding;

    SceneObject* panels = root->CreateChild("Panels");
    panels->SetLocalPosition({0, kPanelsY});
    auto& canvas = panels->AddComponent<Canvas>();
    // From here down the panels are measured in canvas units; one unit is 0.0102 world units.
    canvas.SetWorldSpace(kPanelScale);
    canvas.SetSortingOrder(kPanelOrder);
    // Without it the panels' buttons would take no touch.
    panels->AddComponent<GraphicRaycaster>();
    BuildLockedPanel(*panels, b);
    BuildTimerPanel(*panels, b);
    BuildEarningPanel(*panels, b);
    BuildBuildingPanel(*panels, b);

    auto& blip = root->CreateChild("Blip")->AddComponent<SpriteRenderer>();
    blip.sprite = LoadSprite("art/ui/disc.svg");
    blip.drawSize = Vec2{0.6f, 0.6f};
    blip.color = style::negativeColor;
    blip.SetSortingOrder(kBuildingOrder + 2);
    // Near the art's top right corner, at 3.4 - 0.4 = 3.0 across and 2.55 - 0.4 = 2.15 up.
    blip.Owner().SetLocalPosition({kBuildingSize.x / 2 - 0.4f, kBuildingSize.y / 2 - 0.4f});
    blip.Owner().SetActive(false);
    b.blip = &blip.Owner();

    auto& confetti = root->CreateChild("Confetti")->AddComponent<ParticleEffect>();
    confetti.burstCount = 90;
    confetti.SetSortingOrder(kPanelOrder + 5);
    b.buildConfeti = &confetti;
    // Activation comes last, when every pointer the handler was given is in place. Set any new
    // handler field above this line.
    root->SetActive(true);
    return b;
}

// Returns the first entry of the type, so a duplicate further down is ignored, or null when there
// is none. The pointer looks into the vector in `values` and is good only while that stays
// unchanged.
const BuildingHandlerValues* ValuesOf(const MapManagerValues& values, BuildingType type) {
    for (const auto& b : values.buildings)
        if (b.buildingType == type) return &b;
    return nullptr;
}

MapTimeManager& BuildMapClock(SceneObject& screen, const MapTimeValues& values) {
    Canvas& canvas = CreateCanvas(screen.GetRuntime(), kMapCalendarCanvasName, &screen);
    canvas.SetSortingOrder(kHudCanvasOrder);
    constexpr float kPillWidth = 330, kPillHeight = 96, kButton = 76, kTopBarHeight = 200, kInset = 36;
    Image& pill = CreateImage(canvas.Owner(), "MapCalendarPill", Color::White());
    art::PillImage(pill, Color::FromRgb(0xFFFFFF, 0.95f), kPillHeight);
    // The pill is only a backdrop: with this off, it doesn't take touches meant for what lies
    // beneath it.
    pill.SetRaycastTarget(false);
    // Anchored and pivoted at the top right: the right edge is 36 in from the screen's, and the
    // top is 200 + 30 = 230 down, 30 below the top bar.
    RectTransform::Of(pill.Owner()).Place({1, 1}, {kPillWidth, kPillHeight}, {-kInset, -kTopBarHeight - 30}, {1, 1});
    art::DropShadow(pill.Owner());
    ButtonParts button = CreateButton(pill.Owner(), "StartPauseButton", "", style::accentColor);
    art::PillImage(*button.face, style::accentColor, kButton);
    button.label->Owner().SetActive(false);
    // (96 - 76) / 2 = 10, the same margin left, above and below the round button. Its centre is
    // then 10 + 38 = 48 from the pill's left end.
    const float inset = (kPillHeight - kButton) / 2;
    RectTransform::Of(button.button->Owner()).Place({0, 0.5f}, {kButton, kButton}, {inset + kButton / 2, 0});
    Image& icon = CreateImage(button.button->Owner(), "StateIcon", Color::White());
    // The icon lies over the button, so it must let touches through to it.
    icon.SetRaycastTarget(false);
    RectTransform::Of(icon.Owner()).Place({0.5f, 0.5f}, {52, 52});
    // The map's date is not shown; the pill names the clock instead.
    Label(pill.Owner(), "Caption", "Campus", style::counterText.Sized(40), {inset * 2 + kButton, 0},
          {kPillWidth - inset * 2 - kButton - 20, kPillHeight}, HAlign::Center);
    // Gives the clock a text to write to, empty at first and in a box of one unit.
    Text& date = Label(pill.Owner(), "DateText", "", style::smallText, {0, 0}, {1, 1});

    // The clock sits on the screen object, not on the canvas it writes to, so switching that
    // canvas off leaves the clock's own object on.
    auto& clock = screen.AddComponent<MapTimeManager>();
    clock.incrementFrequency = values.incrementFrequency;
    clock.dateUpdateText = &date;
    clock.timerStartAndPause = button.button;
    clock.stateIcon = &icon;
    clock.playSprite = LoadSprite("art/ui/play.svg");
    clock.pauseSprite = LoadSprite("art/ui/pause.svg");
    return clock;
}

}  // namespace

CampusMap BuildCampusMap(SceneObject& screen, const SceneValues& values) {
    CampusMap out;
    SceneObject* area = screen.CreateChild(kMapAreaName);
    area->SetLocalPosition({0, kMapAreaY});
    auto& ground = area->AddComponent<SpriteRenderer>();
    ground.sprite = LoadSprite("art/ground/campus_ground.svg");
    ground.drawSize = Vec2{kCampusWidth, kCampusHeight};
    ground.SetSortingOrder(-100);
    out.ground = &ground;

    // Only the buildings hang under this object, so the zero scale set below hides them without
    // touching the ground or the manager. Scaling also leaves them active, which switching the
    // object off would not.
    SceneObject* mapParent = area->CreateChild("MapParent");
    auto& manager = screen.CreateChild("MapManager")->AddComponent<MapManager>();
    manager.SetValues(values.mapManager);
    manager.mapParent = mapParent;
    // The manager's list follows the order of the campus sites, so reordering those reorders the
    // list too.
    for (const CampusSite& site : kCampusSites)
        manager.buildingLists.push_back(&BuildBuilding(*mapParent, site, ValuesOf(values.mapManager, site.buildingType)));
    // Hidden until the map tab shows it; the bottom bar opens gameplay on the school.
    mapParent->SetLocalScale(0.f);
    out.manager = &manager;
    out.clock = &BuildMapClock(screen, values.mapTimeManager);
    return out;
}

}  // namespace game
