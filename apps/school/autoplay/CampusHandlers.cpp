#include "apps/school/autoplay/CampusHandlers.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <set>

#include "apps/school/autoplay/AreaHandlers.h"
#include "apps/school/autoplay/SceneReader.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace app::autoplay {

using engine::SceneObject;
using engine::Vec2;

namespace {

// How often the bot looks in on the map with nothing it knows of to do there.
constexpr double kRevisitEvery = 150;
// How long it stays for a building's question, and at most.
constexpr double kStayAtMost = 45;
// A paused map clock with nothing open gets started after this long.
constexpr double kClockPatience = 2;
// Drags towards one control before the bot leaves it for this visit.
constexpr int kDragsPerTarget = 8;
// A drag's moves and its hold are timed in game seconds, so it pans the view alike at
// any frame length: the press, then kDragMoves moves a hundredth of a second apart, held
// until the release.
constexpr int kDragMoves = 12;
constexpr double kMoveEvery = 0.01;
constexpr double kReleaseAfter = 0.59;

constexpr std::string_view kMapPill = "Game/GameplayScreen/MapCalendarHud/MapCalendarPill/StartPauseButton";

// What the bot remembers of the campus between frames and popups.
struct Memory {
    double enteredAt = -1;
    double lastVisitAt = -1;
    double clockPausedSince = -1;
    bool eventThisVisit = false;
    std::map<std::string, double> prices;  // unlock prices read off the locked buildings
    std::set<std::string> tended;          // head panels opened this visit
    std::set<std::string> complete;        // every post bought and filled
    std::set<std::string> unreachable;     // controls the drags did not bring into view
    std::string opened;                    // the building whose head panel is open
    const SceneObject* panel = nullptr;    // that panel, to tell a new opening
    bool pickerGaveUp = false;             // its candidates were beyond the cash
    bool removedOnce = false;
    std::string dragTarget;
    int drags = 0;
    struct GestureStep {
        double after;  // seconds from the gesture's first frame
        engine::RawInputEvent event;
    };
    std::deque<GestureStep> gesture;
    double gestureStartedAt = -1;
};

Memory& M() {
    static Memory memory;
    return memory;
}

SceneObject* Descendant(SceneObject& from, std::string_view name) {
    for (const auto& child : from.Children()) {
        if (child->Name() == name) return child.get();
        if (SceneObject* found = Descendant(*child, name)) return found;
    }
    return nullptr;
}

bool Shown(SceneObject& from, std::string_view path) {
    SceneObject* o = from.Find(path);
    return o && o->ActiveInHierarchy();
}

std::string Joined(SceneObject& from) {
    std::string out;
    for (const auto& text : LabelTexts(from)) out += text + " ";
    return out;
}

double Cash(engine::Runtime& runtime) {
    bool fromBar = false;
    return ShownOrStored(runtime, "Cash", "_CASH", fromBar);
}

// A price label: "$1.5K" is 1500, "Buy" is nothing to pay.
double Price(std::string_view text) {
    const auto numbers = NumbersIn(text);
    return numbers.empty() ? 0 : numbers.front();
}

engine::Rect Screen(engine::Runtime& runtime) {
    // The bottom bar's canvas covers the screen and is always there.
    SceneObject* canvas = Locate(runtime, "Game/GameplayScreen/BottomBar");
    return canvas ? engine::RectTransform::Of(*canvas).ScreenRect() : engine::Rect{};
}

// The control can be pressed where it stands: on the screen, and nothing else takes the
// touch there.
std::optional<Vec2> Reachable(SceneObject& from, std::string_view path) {
    auto at = PressableCentre(from, path);
    if (!at || !Screen(from.GetRuntime()).Contains(*at)) return std::nullopt;
    SceneObject* control = path.empty() ? &from : from.Find(path);
    const engine::UiHit hit = engine::EventSystem::Current().Raycast(*at);
    if (!hit.object || !(hit.object == control || hit.object->IsChildOf(control))) return std::nullopt;
    return at;
}

// A drag of the map that brings `at` towards the middle of the screen. It starts on open
// ground (a press there reaches no control) and goes a third of the screen at most.
bool DragTowards(engine::Runtime& runtime, Vec2 at) {
    const engine::Rect screen = Screen(runtime);
    if (screen.width <= 0) return false;
    const Vec2 middle = screen.Center();
    Vec2 move = middle - at;
    const float limit = screen.height * 0.35f;
    move.x = std::clamp(move.x, -limit, limit);
    move.y = std::clamp(move.y, -limit, limit);
    std::optional<Vec2> start;
    for (float fy : {0.5f, 0.4f, 0.6f, 0.3f, 0.7f})
        for (float fx : {0.5f, 0.45f, 0.55f, 0.4f, 0.6f, 0.3f, 0.7f}) {
            const Vec2 p{screen.x + screen.width * fx, screen.y + screen.height * fy};
            const Vec2 end = p + move;
            if (start || !screen.Contains(end)) continue;
            if (!engine::EventSystem::Current().Raycast(p)) start = p;
        }
    if (!start) return false;
    using Kind = engine::RawInputEvent::Kind;
    auto& g = M().gesture;
    g.push_back({0, engine::RawInputEvent{Kind::MouseMove, *start, 0, 0, {}}});
    g.push_back({kMoveEvery, engine::RawInputEvent{Kind::MouseDown, *start, 0, 0, {}}});
    for (int i = 1; i <= kDragMoves; ++i)
        g.push_back({kMoveEvery * (i + 1),
                     engine::RawInputEvent{Kind::MouseMove, *start + move * (float(i) / kDragMoves), 0, 0, {}}});
    g.push_back({kReleaseAfter, engine::RawInputEvent{Kind::MouseUp, *start + move, 0, 0, {}}});
    return true;
}

// The map's buildings as the bot reads them, in the map's order.
struct Building {
    SceneObject* object;
    std::string name;
    bool locked;
    bool underConstruction;
    bool built;
};

std::vector<Building> Buildings(engine::Runtime& runtime) {
    std::vector<Building> out;
    SceneObject* parent = Locate(runtime, kMapParent);
    if (!parent) return out;
    for (const auto& child : parent->Children()) {
        if (!child->ActiveSelf()) continue;
        Building b{child.get(), child->Name(), Shown(*child, "Panels/LockedBuyPanel"),
                   Shown(*child, "Panels/BuildTimerPanel"), Shown(*child, "Panels/BuildingEarningPanel")};
        out.push_back(b);
    }
    return out;
}

bool IsBuyable(const std::string& name) {
    const auto& names = BuyableBuildings();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The first of the bot's errands on the map: a building to buy, then one to staff.
struct Errand {
    SceneObject* building;
    std::string path;  // the control under the building
    bool tend;
};

std::optional<Errand> NextErrand(std::vector<Building>& buildings, Policy policy, std::mt19937& random) {
    Memory& m = M();
    for (Building& b : buildings)
        if (b.locked && PressableCentre(*b.object, "Panels/LockedBuyPanel/BuyButton") && !m.unreachable.count(b.name))
            return Errand{b.object, "Panels/LockedBuyPanel/BuyButton", false};
    // A random player looks after its buildings now and then.
    if (policy == Policy::random && std::uniform_int_distribution<int>(0, 2)(random) == 0) return std::nullopt;
    for (Building& b : buildings) {
        if (!b.built || m.tended.count(b.name) || m.complete.count(b.name) || m.unreachable.count(b.name)) continue;
        if (Shown(*b.object, "Panels/BuildingPanel")) return Errand{b.object, "Panels/BuildingPanel", true};
        return Errand{b.object, "Panels/BuildingEarningPanel/AddButton", true};
    }
    return std::nullopt;
}

void EndVisit(double now) {
    Memory& m = M();
    m.lastVisitAt = now;
    m.enteredAt = -1;
    m.eventThisVisit = false;
    m.tended.clear();
    m.unreachable.clear();
    m.drags = 0;
    m.dragTarget.clear();
}

bool VisitDue(engine::Runtime& runtime, double now) {
    const Memory& m = M();
    if (m.lastVisitAt < 0) return true;
    if (now - m.lastVisitAt >= kRevisitEvery) return true;
    // With nothing left to buy the cash has nothing to tell.
    if (m.prices.empty()) return false;
    const double cash = Cash(runtime);
    for (const auto& [name, price] : m.prices)
        if (price <= cash) return true;
    return false;
}

// The map clock sits paused with nothing open: a player presses its start.
std::optional<Vec2> StartMapClock(engine::Runtime& runtime, double now) {
    Memory& m = M();
    if (ImageFile(runtime, std::string(kMapPill) + "/StateIcon") != "play.svg") {
        m.clockPausedSince = -1;
        return std::nullopt;
    }
    if (m.clockPausedSince < 0) m.clockPausedSince = now;
    if (now - m.clockPausedSince < kClockPatience) return std::nullopt;
    m.clockPausedSince = -1;
    return PressableCentre(runtime, kMapPill);
}

// Popups.

// One of the strips under `holder` by the policy: each strip with a control to press
// gives where, and what a player reads of it.
std::optional<Vec2> ChooseStrip(PopupContext& c, std::string_view holder,
                                const std::function<std::optional<Vec2>(SceneObject&)>& press,
                                const std::function<double(SceneObject&)>& score) {
    SceneObject* strips = c.popup.Find(holder);
    if (!strips) return std::nullopt;
    std::vector<Vec2> presses;
    std::vector<double> scores;
    for (const auto& strip : strips->Children()) {
        if (!strip->ActiveInHierarchy()) continue;
        auto at = press(*strip);
        if (!at) continue;
        presses.push_back(*at);
        scores.push_back(score(*strip));
    }
    if (presses.empty()) return std::nullopt;
    return presses[Choose(c.policy, scores, c.random)];
}

std::optional<Vec2> HireBuilder(PopupContext& c) {
    return ChooseStrip(
        c, "Card/MessageStripHolder", [](SceneObject& strip) { return PressableCentre(strip, "HireButton"); },
        // The cheapest leaves the most for the next building.
        [](SceneObject& strip) { return -Price(LabelText(strip, "HireButton/Label")); });
}

// The head panel: fill an open post, buy another post once all are filled, then close.
std::optional<Vec2> TendHeads(PopupContext& c) {
    Memory& m = M();
    if (m.panel != &c.popup) {
        m.panel = &c.popup;
        m.pickerGaveUp = false;
        m.removedOnce = false;
    }
    SceneObject* viewport = c.popup.Find("Card/List/Viewport");
    SceneObject* content = viewport ? viewport->Find("Content") : nullptr;
    if (!content) return std::nullopt;
    const engine::Rect view = engine::RectTransform::Of(*viewport).ScreenRect();
    bool open = false;
    std::optional<Vec2> add, remove;
    for (const auto& slot : content->Children()) {
        if (!slot->ActiveInHierarchy()) continue;
        if (Shown(*slot, "AddPanel")) {
            open = true;
            auto at = PressableCentre(*slot, "AddPanel/AddButton");
            if (at && view.Contains(*at) && !add) add = at;
        } else if (auto at = PressableCentre(*slot, "TeacherDetailPanel/RemoveButton"); at && view.Contains(*at)) {
            remove = at;
        }
    }
    // A random player sometimes lets a head go, and confirms or thinks better of it.
    if (c.policy == Policy::random && remove && !m.removedOnce &&
        std::uniform_int_distribution<int>(0, 9)(c.random) == 0) {
        m.removedOnce = true;
        return remove;
    }
    if (open && add && !m.pickerGaveUp) return add;
    if (!open)
        if (auto upgrade = PressableCentre(c.popup, "Card/UpgradeButton")) return upgrade;
    const auto level = NumbersIn(LabelText(c.popup, "Card/Level/Value"));
    const auto heads = NumbersIn(LabelText(c.popup, "Card/Heads/Value"));
    if (!open && level.size() == 1 && heads.size() == 2 && heads[0] == heads[1] && level[0] == heads[1])
        m.complete.insert(m.opened);
    return PressableCentre(c.popup, "Card/TitleBar/CloseButton");
}

// The candidates for a post: one the school can pay, by the policy; none, and it closes.
std::optional<Vec2> AppointHead(PopupContext& c) {
    const double cash = Cash(c.popup.GetRuntime());
    auto at = PickRow(c.popup, c.policy, c.random, [cash](SceneObject& row) {
        SceneObject* price = Descendant(row, "HireCash");
        return !price || Price(Joined(*price)) <= cash;
    });
    if (at) return at;
    M().pickerGaveUp = true;
    return PressableCentre(c.popup, "Card/TitleBar/CloseButton");
}

std::optional<Vec2> ConfirmRemoval(PopupContext& c) {
    const bool confirm = c.policy == Policy::random && std::uniform_int_distribution<int>(0, 1)(c.random) == 0;
    return PressableCentre(c.popup, confirm ? "Card/ConfirmButton" : "Card/CloseButton");
}

// A building's question: an answer strip by what it names in money.
std::optional<Vec2> AnswerBuildingEvent(PopupContext& c) {
    auto at = ChooseStrip(
        c, "Card/MessageStripHolder", [](SceneObject& strip) { return PressableCentre(strip, ""); },
        [](SceneObject& strip) {
            double sum = 0;
            for (double n : NumbersIn(Joined(strip))) sum += n;
            return sum;
        });
    if (at) M().eventThisVisit = true;
    return at;
}

std::optional<Vec2> AcceptBuildingOutcome(PopupContext& c) { return PressableCentre(c.popup, "Card/OkButton"); }

}  // namespace

const std::vector<std::string>& BuyableBuildings() {
    static const std::vector<std::string> names = {"cafe",      "playGround",    "library",     "auditorium",
                                                   "hospital",  "scinceLab",     "techBuilding", "sportsComplex",
                                                   "swimmingPool", "footballGround"};
    return names;
}

std::vector<PopupKind> CampusPopupKinds() {
    return {
        {"BuilderHirePopup", HireBuilder, "", false},
        {"MapTeacherSelectionPopup", TendHeads, "", false},
        {"TeacherSelectOnMapPopup", AppointHead, "", false},
        {"RemoveTeacherPopup", ConfirmRemoval, "", false},
        {"MapQnAPopup", AnswerBuildingEvent, "first_building_event", false},
        {"MapQnARewards", AcceptBuildingOutcome, "", false},
    };
}

bool MapShown(engine::Runtime& runtime) {
    SceneObject* parent = Locate(runtime, kMapParent);
    return parent && parent->ActiveInHierarchy() && parent->LocalScale().x > 0;
}

void ObserveCampus(engine::Runtime& runtime, Report& report, double now) {
    static const std::vector<std::string> kFirsts = [] {
        std::vector<std::string> names = {"campus_unlocked", "first_building_bought", "first_building_built",
                                          "campus_complete"};
        for (const auto& building : BuyableBuildings()) names.push_back("bought_" + building);
        return names;
    }();
    if (report.ReachedAll(kFirsts)) return;
    if (MapShown(runtime)) report.Reach("campus_unlocked", now);
    int done = 0;
    for (const Building& b : Buildings(runtime)) {
        if (!IsBuyable(b.name) || (!b.underConstruction && !b.built)) continue;
        report.Reach("first_building_bought", now);
        report.Reach("bought_" + b.name, now);
        if (b.built) {
            report.Reach("first_building_built", now);
            ++done;
        }
    }
    if (done == int(BuyableBuildings().size())) report.Reach("campus_complete", now);
}

bool CampusGestureFrame(double now) {
    Memory& m = M();
    auto& g = m.gesture;
    if (g.empty()) return false;
    if (m.gestureStartedAt < 0) m.gestureStartedAt = now;
    // Every step that is due goes out, but a press or a release ends the frame's steps:
    // the view reads where it began before the pointer moves on.
    while (!g.empty() && engine::Time::Reached(m.gestureStartedAt + g.front().after)) {
        const engine::RawInputEvent event = g.front().event;
        g.pop_front();
        engine::Input::Queue(event);
        if (event.kind != engine::RawInputEvent::Kind::MouseMove) break;
    }
    if (g.empty()) m.gestureStartedAt = -1;
    return true;
}

std::optional<Vec2> NextCampusPress(engine::Runtime& runtime, Policy policy, std::mt19937& random, double now) {
    Memory& m = M();
    const std::string& tab = PathUnder(kBottomTabs, "CampusTab");
    if (!MapShown(runtime)) {
        m.enteredAt = -1;
        if (!VisitDue(runtime, now)) return std::nullopt;
        auto at = PressableCentre(runtime, tab);
        if (at) m.enteredAt = now;
        return at;
    }
    if (m.enteredAt < 0) m.enteredAt = now;  // came here some other way
    auto buildings = Buildings(runtime);
    for (const Building& b : buildings) {
        if (b.locked)
            m.prices[b.name] = Price(LabelText(*b.object, "Panels/LockedBuyPanel/Cost"));
        else
            m.prices.erase(b.name);
    }
    if (auto errand = NextErrand(buildings, policy, random)) {
        const std::string name = errand->building->Name();
        if (auto at = Reachable(*errand->building, errand->path)) {
            m.drags = 0;
            if (errand->tend) {
                m.tended.insert(name);
                m.opened = name;
                m.pickerGaveUp = m.removedOnce = false;
            }
            return at;
        }
        if (m.dragTarget != name) m.drags = 0;
        m.dragTarget = name;
        auto centre = PressableCentre(*errand->building, errand->path);
        if (centre && ++m.drags <= kDragsPerTarget && DragTowards(runtime, *centre)) return std::nullopt;
        m.unreachable.insert(name);
        return std::nullopt;
    }
    if (auto start = StartMapClock(runtime, now)) return start;
    // Stay for a building's question unless it is long in coming.
    if (!m.eventThisVisit && now - m.enteredAt < kStayAtMost) return std::nullopt;
    auto school = PressableCentre(runtime, PathUnder(kBottomTabs, "SchoolTab"));
    if (school) EndVisit(now);
    return school;
}

}  // namespace app::autoplay
