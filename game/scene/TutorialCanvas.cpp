/*
 * Builds the tutorial's whole canvas in advance and hands its pieces to TutorialManager, so that
 * lessons only have to show, move and fill them. BuildTutorial makes the manager, the canvas and
 * the dark overlay, then the masks, the resource panel, the section and map lessons and finally
 * the text boxes; this order is also the drawing order. Pieces wait either at scale 0, ready to
 * grow in, or switched off with their layer. The masks are listed in the overlay too, as the two
 * work together on darkness and touches. The bottom bar's buttons and the campus map must exist
 * before the build, since their objects are looked up here.
 */
#include "game/scene/TutorialCanvas.h"

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/SpriteLoader.h"
#include "game/content/BuildingType.h"
#include "game/interface/CanvasHandler.h"
#include "game/interface/Style.h"
#include "game/interface/bars/BottomHUD.h"
#include "game/interface/bars/TopHUD.h"
#include "game/shell/Require.h"
#include "game/scene/Art.h"
#include "game/scene/CampusMap.h"
#include "game/scene/PopupCard.h"
#include "game/scene/TopBar.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialOverlay.h"

namespace game {

using namespace engine;

namespace {

// On the tutorial's layer, under the controls a lesson lifts above it.
constexpr int kTutorialCanvasOrder = 90;
// Shared by the masks' dark sides and the overlay, so that both darken the screen by the same
// amount.
constexpr float kDarkAlpha = 0.6f;
constexpr Color kShade = Color(0, 0, 0, kDarkAlpha);
// Far enough past the hole that a grown mask darkens every screen shape.
constexpr float kFar = 4000;
constexpr float kRingWidth = 14;
constexpr Color kRingColor = style::cashColor;

constexpr float kBoxWidth = 900;
constexpr float kBoxHeight = 250;
constexpr float kBigBoxHeight = 620;
constexpr float kContinueWidth = 300;
constexpr float kContinueHeight = 100;

// Anchors are fractions of the parent with y pointing up, so 1 is its top edge and a negative y
// offset goes down.
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};

// For images that must not catch touches: whatever lies behind them still gets the tap.
Image& Decor(SceneObject& parent, const std::string& name, Color color, SpriteRef sprite = nullptr) {
    Image& image = CreateImage(parent, name, color, std::move(sprite));
    image.SetRaycastTarget(false);
    return image;
}

Text& Label(SceneObject& parent, const std::string& name, const std::string& text,
            const style::TextStyle& look, HAlign align = HAlign::Center) {
    Text& label = CreateText(parent, name, text);
    style::Apply(label, look);
    label.SetAlignment(align, VAlign::Middle);
    label.SetRaycastTarget(false);
    return label;
}

// These names tie two functions together: Spotlight creates the children under them and
// LayoutSpotlight finds them again. Their order must match the size and offset arrays there.
constexpr const char* kSpotlightSides[] = {"Top", "Bottom", "Left", "Right"};

// A mask: darkness all round a hole of `size` centred at `position` from `anchor`, with a
// bright edge round the hole. It grows from the hole's centre; its darkness takes touches
// so only the hole lets them through once the overlay opens.
SceneObject& Spotlight(SceneObject& canvas, const std::string& name, Vec2 anchor, Vec2 position,
                       Vec2 size, std::vector<SceneObject*>& masks) {
    SceneObject& mask = CreateUiObject(canvas, name);
    RectTransform::Of(mask).Place(anchor, size, position);
    // Made with CreateImage and not Decor, which would switch their touches off. Their sizes come
    // from LayoutSpotlight below.
    for (const char* side : kSpotlightSides) CreateImage(mask, side, kShade);
    Image& ring = Decor(mask, "Ring", kRingColor, art::Sliced("art/ui/tutorial_ring.svg", 24));
    ring.SetType(ImageType::Sliced);
    ring.SetPixelsPerUnitMultiplier(1);
    // Has to come after the sides and the ring are made, because it finds them by name and skips
    // those it cannot find.
    LayoutSpotlight(mask, size);
    mask.SetLocalScale(0);
    // Adds the mask to the overlay's own list, which BuildTutorial passes down through BuildMasks.
    masks.push_back(&mask);
    return mask;
}

// A white rounded panel with the card's shadow.
Image& Panel(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position) {
    Image& panel = Rounded(parent, name, style::panelColor);
    panel.SetRaycastTarget(false);
    RectTransform::Of(panel.Owner()).Place(anchor, size, position);
    auto& shadow = panel.Owner().AddComponent<Shadow>();
    shadow.SetEffectColor(style::panelShadowColor);
    shadow.SetEffectDistance({0, -8});
    return panel;
}

// The position is that of the button's lower edge, since both anchor and pivot are at the bottom.
// A y of 44 puts it 44 above the parent's lower edge, and -50 hangs half of it outside.
Button& ContinueButton(SceneObject& parent, const std::string& name, Vec2 position) {
    ButtonParts parts = CreateButton(parent, name, "Continue", style::accentColor);
    art::PillImage(*parts.face, style::accentColor, kContinueHeight);
    style::Apply(*parts.label, style::buttonText);
    RectTransform::Of(parts.button->Owner())
        .Place(kBottom, {kContinueWidth, kContinueHeight}, position, kBottom);
    art::DropShadow(parts.button->Owner());
    return *parts.button;
}

// A hint: a panel with a line of text, grown in by a lesson (scale 0 until then).
SceneObject& Hint(SceneObject& parent, const std::string& name, const std::string& text,
                  Vec2 anchor, Vec2 size, Vec2 position) {
    Image& panel = Panel(parent, name, anchor, size, position);
    Text& label = Label(panel.Owner(), "Text", text, style::bodyText);
    label.SetWrap(true);
    RectTransform::Of(label.Owner()).Stretch(40, 20, 40, 20);
    // Scaled to 0 and not switched off, so a lesson has to grow the hint in even after its layer
    // is switched on.
    panel.Owner().SetLocalScale(0);
    return panel.Owner();
}

// Unlike a hint, an arrow is built at full scale and so shows as soon as its parent does.
SceneObject& Arrow(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position) {
    Image& arrow = Decor(parent, name, kRingColor, LoadSprite("art/ui/tutorial_arrow.svg"));
    arrow.SetPreserveAspect(true);
    RectTransform::Of(arrow.Owner()).Place(anchor, {120, 160}, position);
    return arrow.Owner();
}

// Stretched over the canvas, switched off until a lesson shows it.
SceneObject& Layer(SceneObject& canvas, const std::string& name) {
    SceneObject& layer = CreateUiObject(canvas, name);
    RectTransform::Of(layer).Stretch();
    layer.SetActive(false);
    return layer;
}

void BuildSmallBox(SceneObject& canvas, TutorialManager& t) {
    SceneObject& popup = Layer(canvas, "TutorialBoxPopup");
    // Hung from the screen's top edge: the lessons' heights keep it above what their
    // masks light up, the centred popups and the chart's figures.
    Image& box = Panel(popup, "TutorialBox", kTop, {kBoxWidth, kBoxHeight}, {});
    RectTransform::Of(box.Owner()).SetPivot(kTop);
    Text& text = Label(box.Owner(), "Text", "", style::bodyText);
    text.SetWrap(true);
    // The button covers the lowest 50 of the box, so the text ends 66 above the lower edge, 16
    // clear of it. With 24 kept free at the top, 160 of the 250 remain for text.
    RectTransform::Of(text.Owner()).Stretch(48, kContinueHeight / 2 + 16, 48, 24);
    t.tutorialBoxPopup = &popup;
    t.tutorialBox = &box.Owner();
    t.tutorialBoxText = &text;
    // Half the button's height below the box's edge, so the button straddles it.
    t.TutorialBoxButton = &ContinueButton(box.Owner(), "ContinueButton", {0, -kContinueHeight / 2});
}

// The rows are placed from the box's top: star from 35 to 185, title from 200 to 280, text from
// 290 to 490. The button is placed from the bottom, so a change of kBigBoxHeight moves it against
// the rows.
void BuildBigBox(SceneObject& canvas, TutorialManager& t) {
    SceneObject& popup = Layer(canvas, "BigTutorialBoxPopup");
    Image& box = Panel(popup, "BigTutorialBox", kCentre, {kBoxWidth, kBigBoxHeight}, {});
    Image& star = Decor(box.Owner(), "Star", Color::White(), LoadSprite("art/ui/star.svg"));
    star.SetPreserveAspect(true);
    RectTransform::Of(star.Owner()).Place(kTop, {150, 150}, {0, -110});
    Text& title = Label(box.Owner(), "Title", "Well done!", style::titleText);
    RectTransform::Of(title.Owner()).Place(kTop, {kBoxWidth - 96, 80}, {0, -240});
    Text& text = Label(box.Owner(), "Text", TutorialManager::kFirstEventEndText, style::bodyText);
    text.SetWrap(true);
    RectTransform::Of(text.Owner()).Place(kTop, {kBoxWidth - 120, 200}, {0, -390});
    t.bigTutorialBoxPopup = &popup;
    t.bigtutorialBox = &box.Owner();
    t.bigTutorialBoxButton = &ContinueButton(box.Owner(), "ContinueButton", {0, 44});
}

// One line of the resource panel: its name, amount and rate; the icon that flies to the
// top bar stands beside it, outside the line, so hiding the line leaves it flying.
struct ResourceLine {
    SceneObject* container;
    SceneObject* icon;
    Text* amount;
    // Stays null when the line is built without a rate, as for prestige.
    Text* rate;
};

// The y is the strip's upper edge below the panel's top, as a negative number. The icon is made in
// the panel's space, so its place is worked out from the same y.
ResourceLine BuildResourceLine(SceneObject& panel, const std::string& name, const std::string& title,
                               const char* iconPath, float y, bool withRate) {
    constexpr float kLineWidth = 760, kLineHeight = 130, kIcon = 96;
    // Sets the pointers to null first, which is what leaves rate null when no rate is built.
    ResourceLine line{};
    Image& strip = Decor(panel, name + "Container", Color::FromRgb(0xF1F5FA), art::Panel());
    strip.SetType(ImageType::Sliced);
    RectTransform::Of(strip.Owner()).Place(kTop, {kLineWidth, kLineHeight}, {0, y}, kTop);
    Text& label = Label(strip.Owner(), "Name", title, style::bodyText, HAlign::Left);
    // The icon covers 24 to 120 of the strip and the name starts at 152. On the right it stops at
    // 360, 24 before the amount's box, which spans 336 to 36 from that edge.
    RectTransform::Of(label.Owner()).Stretch(kIcon + 56, 0, 360, 0);
    Text& amount = Label(strip.Owner(), "Amount", "0", style::counterText, HAlign::Right);
    // With a rate, the amount fills 3 to 73 of the strip's 130 and the rate 74 to 118. Without
    // one, 65 centres the amount.
    RectTransform::Of(amount.Owner()).Place({1, 1}, {300, 70}, {-150 - 36, withRate ? -38.f : -65.f});
    line.amount = &amount;
    if (withRate) {
        Text& rate = Label(strip.Owner(), "Rate", "+0/s", style::smallText.Colored(style::positiveColor),
                           HAlign::Right);
        rate.SetWeight(FontWeight::Bold);
        RectTransform::Of(rate.Owner()).Place({1, 1}, {300, 44}, {-150 - 36, -96});
        line.rate = &rate;
    }
    Image& icon = Decor(panel, name + "Icon", Color::White(), LoadSprite(iconPath));
    icon.SetPreserveAspect(true);
    // Puts the icon where it would sit inside the strip: for cash, x is -380 + 24 + 48 = -308 and
    // y is -255 - 65 = -320.
    RectTransform::Of(icon.Owner())
        .Place(kTop, {kIcon, kIcon}, {-kLineWidth / 2 + 24 + kIcon / 2, y - kLineHeight / 2});
    line.container = &strip.Owner();
    line.icon = &icon.Owner();
    return line;
}

void BuildResourcePanel(SceneObject& canvas, TutorialManager& t) {
    constexpr float kPanelHeight = 900;
    Image& panel = Panel(canvas, "ResourcePopup", kCentre, {kBoxWidth, kPanelHeight}, {0, 40});
    // The panel has no layer around it, so scale 0 alone keeps it out of sight until a lesson
    // grows it.
    panel.Owner().SetLocalScale(0);
    Text& title = Label(panel.Owner(), "Title", "Your school's resources", style::titleText);
    RectTransform::Of(title.Owner()).Place(kTop, {kBoxWidth - 96, 90}, {0, -75});
    Text& body = Label(panel.Owner(), "Text",
                       "Teachers earn cash and bring students every second. Prestige grows "
                       "with your answers.",
                       style::bodyText.Colored(style::secondaryColor));
    body.SetWrap(true);
    RectTransform::Of(body.Owner()).Place(kTop, {kBoxWidth - 120, 110}, {0, -180});
    // The strips are 130 high and start 145 apart, at 255, 400 and 545, which leaves gaps of 15.
    // The last ends at 675, above the button's top at 900 - 148 = 752.
    const ResourceLine cash =
        BuildResourceLine(panel.Owner(), "Money", "Cash", "art/ui/coin.svg", -255, true);
    const ResourceLine enroll =
        BuildResourceLine(panel.Owner(), "Enroll", "Enrollment", "art/ui/students.svg", -400, true);
    const ResourceLine prestige =
        BuildResourceLine(panel.Owner(), "Prestige", "Prestige", "art/ui/star.svg", -545, false);
    t.resourcePopup = &panel.Owner();
    t.moneyContainer = cash.container;
    t.enrollContainer = enroll.container;
    t.prestigeContainer = prestige.container;
    t.cashObj = cash.icon;
    t.enrollObj = enroll.icon;
    t.prestigeObj = prestige.icon;
    t.cashText = cash.amount;
    t.cashTextPerSec = cash.rate;
    t.enrollText = enroll.amount;
    t.enrollTextPerSec = enroll.rate;
    t.prestigeText = prestige.amount;
    Button& button = ContinueButton(panel.Owner(), "ContinueButton", {0, 48});
    // The button has its own scale of 0, so growing the panel does not bring it in; it has to be
    // grown separately.
    button.Owner().SetLocalScale(0);
    t.resContinueButton = &button;
}

// Every lesson's masks, drawn under every panel, hint and box.
void BuildMasks(SceneObject& canvas, TutorialManager& t, std::vector<SceneObject*>& masks) {
    // The chart round the principal and the first grade's two teachers.
    t.flowMask = &Spotlight(canvas, "FlowMask", kCentre, {0, -60}, {1000, 1240}, masks);
    // The profile card, centred on the screen.
    t.profilerMask = &Spotlight(canvas, "ProfilerMask", kCentre, {0, -344}, {900, 340}, masks);
    // The teacher whose event comes, where the camera has gone; then the outcome's rows.
    t.qnaMask = &Spotlight(canvas, "QnAMask", kCentre, {0, -56}, {600, 360}, masks);
    // Offsets give the hole's centre, so this one reaches from 24 above the screen's centre to 552
    // below it.
    t.restultMask = &Spotlight(canvas, "ResultMask", kCentre, {0, -264}, {880, 576}, masks);
    // The chart's newest grade tag, where the camera has gone.
    t.gradeUolockMask = &Spotlight(canvas, "GradeUnlockMask", kCentre, {0, 0}, {840, 200}, masks);
    // The top bar, where the resource panel's icons land.
    t.resourceMaskImage = &Spotlight(canvas, "ResourceMask", kTop, {0, -104}, {1040, 192}, masks);
    // The section-head area, a slot's add button, the picker, the new head.
    t.sectionMask = &Spotlight(canvas, "SectionMask", kCentre, {0, 100}, {1040, 1300}, masks);
    // This hole, 250 to 550 above the centre, lies within the section area's, which spans 750
    // above to 550 below.
    t.sectionAddMask = &Spotlight(canvas, "SectionAddMask", kCentre, {0, 400}, {300, 300}, masks);
    t.sectionChooseMask = &Spotlight(canvas, "SectionChooseMask", kCentre, {0, 0}, {940, 400}, masks);
    t.sectionNewHeadMask =
        &Spotlight(canvas, "SectionNewHeadMask", kCentre, {0, 300}, {940, 400}, masks);
    // The cafeteria on the map, the builder choice, the construction.
    t.cafeMask = &Spotlight(canvas, "CafeMask", kCentre, {0, 0}, {700, 600}, masks);
    t.cafeTeacherChooseMask =
        &Spotlight(canvas, "CafeTeacherChooseMask", kCentre, {0, 0}, {940, 700}, masks);
    // The same hole as for the cafeteria above, but a separate object, so each can be grown and
    // moved without the other.
    t.cafeBuildMask = &Spotlight(canvas, "CafeBuildMask", kCentre, {0, 0}, {700, 600}, masks);
    // The playground the camera goes to, the next building to buy.
    t.buildMorePopup = &Spotlight(canvas, "BuildMorePopup", kCentre, {0, 0}, {700, 600}, masks);
}

void BuildSectionLesson(SceneObject& canvas, TutorialManager& t, BottomHUD& bottom) {
    // The bottom bar must have its section button set by now. The tutorial keeps the button's own
    // object, not a copy of it.
    t.sectionButtonObj = &Require(bottom.sectionMenu, "BottomHUD.sectionMenu").Owner();
    SceneObject& popup = Layer(canvas, "SectionPopup");
    t.sectionPopup = &popup;
    t.textPanel = &Hint(popup, "TextPanel", "Tap Section heads to appoint your first section head.",
                        kBottom, {760, 170}, {0, 480});
    // Centred 160 below the first hint, in line with it.
    t.arrow = &Arrow(popup, "Arrow", kBottom, {0, 320});
    t.textPanel2 = &Hint(popup, "TextPanel2",
                         "Each section of the school can have a head. A head raises the section's "
                         "prestige and enrollment.",
                         kCentre, {860, 240}, {0, -300});
    Button& button = ContinueButton(popup, "ContinueButton", {0, 330});
    // Switching the layer on therefore shows the arrow, while both hints and this button still
    // wait to be grown in.
    button.Owner().SetLocalScale(0);
    t.sectionContinueButton = &button;
}

void BuildMapLesson(SceneObject& root, SceneObject& canvas, TutorialManager& t, BottomHUD& bottom) {
    t.mapButtonObj = &Require(bottom.map, "BottomHUD.map").Owner();
    // The path has to match the names the campus map was built with, and the map must already
    // stand under root: the lookup happens once, here, and the results are kept.
    const std::string buildings = std::string("GameplayScreen/") + kMapAreaName + "/MapParent/";
    t.cafeteriaTransform = root.Find(buildings + BuildingTypeName(BuildingType::cafe));
    t.playgroundTransform = root.Find(buildings + BuildingTypeName(BuildingType::playGround));
    SceneObject& popup = Layer(canvas, "MapPopup");
    t.mapPopup = &popup;
    t.mapTextPanel = &Hint(popup, "MapTextPanel", "Tap Campus to open the campus map.", kBottom,
                           {760, 170}, {150, 480});
    t.mapArrow = &Arrow(popup, "MapArrow", kBottom, {360, 320});
    // Would otherwise appear together with its layer, so the lesson has to switch it on itself.
    t.mapArrow->SetActive(false);
    // This hint and the two after it hang from the canvas and not from MapPopup, so they can show
    // while that layer is off. All three are centred 500 below the middle and would cover each
    // other if shown together.
    t.teacherSelectPopup = &Hint(canvas, "TeacherSelectPopup", "Tap the cafeteria to build it.",
                                 kCentre, {760, 170}, {0, -500});
    t.upgradePopup = &Hint(canvas, "UpgradePopup", "Hire a builder to start the construction.",
                           kCentre, {760, 170}, {0, -500});
    t.ChoosePopup = &Hint(canvas, "ChoosePopup", "The cafeteria is being built. It opens when the "
                                                 "timer runs out.",
                          kCentre, {760, 200}, {0, -500});
}

}  // namespace

// Places the four dark sides and the ring round a hole of the given size. The mask's own rect and
// scale are left alone, so this can be called again on a finished mask to change its hole.
void LayoutSpotlight(SceneObject& mask, Vec2 hole) {
    const float w = hole.x, h = hole.y;
    // For a hole of 1000 by 1240, the top side is 9000 by 4000, centred 2620 up, so its lower edge
    // is at 620, half the hole's height. The left side is 4000 by 1240, centred at -2500, and ends
    // at -500. Top and bottom cover the corners and the other two are only as high as the hole:
    // overlapping see-through sides would look darker.
    const Vec2 sizes[] = {{w + 2 * kFar, kFar}, {w + 2 * kFar, kFar}, {kFar, h}, {kFar, h}};
    const Vec2 offsets[] = {{0, (h + kFar) / 2}, {0, -(h + kFar) / 2}, {-(w + kFar) / 2, 0}, {(w + kFar) / 2, 0}};
    for (int i = 0; i < 4; ++i)
        if (SceneObject* dark = mask.Find(kSpotlightSides[i]))
            RectTransform::Of(*dark).Place(kCentre, sizes[i], offsets[i]);
    // The ring is 14 larger than the hole in each direction, so it reaches 7 past every edge.
    if (SceneObject* ring = mask.Find("Ring"))
        RectTransform::Of(*ring).Place(kCentre, {w + kRingWidth, h + kRingWidth});
}

TutorialManager& BuildTutorial(SceneObject& root, const TopBarParts& topBar, BottomHUD& bottomHUD) {
    // The manager sits on its own child of root, not on the canvas, so it stays active when the
    // canvas is switched off at the end.
    auto& manager = root.CreateChild("TutorialManager")->AddComponent<TutorialManager>();
    manager.topHUD = topBar.hud;

    Canvas& canvas = CreateCanvas(root.GetRuntime(), "TutorialCanvas", &root);
    canvas.SetSortingLayer(TutorialManager::kTutorialLayer);
    canvas.SetSortingOrder(kTutorialCanvasOrder);
    canvas.Owner().AddComponent<CanvasHandler>();
    manager.TutorialCanvas = &canvas.Owner();

    // Made before everything else on the canvas so that it draws beneath the masks and panels.
    Image& overlay = CreateImage(canvas.Owner(), "BlackOverlay", kShade);
    // Negative insets push each edge 4000 beyond the canvas, so the darkness also reaches any
    // screen area outside it.
    RectTransform::Of(overlay.Owner()).Stretch(-kFar, -kFar, -kFar, -kFar);
    auto& shade = overlay.Owner().AddComponent<TutorialOverlay>();
    shade.shade = &overlay;
    shade.darkAlpha = kDarkAlpha;
    manager.blackOverlay = &overlay;

    // Fills the overlay's mask list in place while setting the manager's mask pointers, so both
    // refer to the same objects.
    BuildMasks(canvas.Owner(), manager, shade.masks);
    BuildResourcePanel(canvas.Owner(), manager);
    BuildSectionLesson(canvas.Owner(), manager, bottomHUD);
    BuildMapLesson(root, canvas.Owner(), manager, bottomHUD);
    // The boxes stand over every mask.
    BuildSmallBox(canvas.Owner(), manager);
    BuildBigBox(canvas.Owner(), manager);

    // Switched off only after the pieces are built and handed over; a lesson needs the canvas on
    // before any of them can show.
    canvas.Owner().SetActive(false);
    return manager;
}

}  // namespace game
