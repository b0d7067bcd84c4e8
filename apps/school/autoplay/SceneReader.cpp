#include "apps/school/autoplay/SceneReader.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <map>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"

namespace app::autoplay {

using engine::SceneObject;

namespace {

// A path's names, the last first: "a/b" gives b, a.
std::vector<std::string_view> NamesBackwards(std::string_view path) {
    std::vector<std::string_view> names;
    for (;;) {
        const auto slash = path.rfind('/');
        names.push_back(path.substr(slash == std::string_view::npos ? 0 : slash + 1));
        if (slash == std::string_view::npos) return names;
        path = path.substr(0, slash);
    }
}

// Whether `object` is what Find gives for the path of `names` from `root`: each name on
// the way, and nothing on it being destroyed.
bool StillAt(const SceneObject& object, const std::vector<std::string_view>& names, const SceneObject& root) {
    const SceneObject* o = &object;
    for (std::size_t i = 0;;) {
        if (o->IsPendingDestroy() || o->Name() != names[i]) return false;
        o = o->Parent();
        if (++i == names.size()) return o == &root;
        if (!o) return false;
    }
}

// Which of a few recent slots a pair of texts goes in, by where they are: the bot asks
// with the same few constants every frame, and a slot's own texts are compared before
// it is used, so a text that moved or changed only misses.
std::size_t RecentSlot(const void* a, const void* b, std::size_t slots) {
    constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ull;
    const std::uint64_t h = (reinterpret_cast<std::uintptr_t>(a) ^ reinterpret_cast<std::uintptr_t>(b) * kMix) * kMix;
    return std::size_t(h >> 32) % slots;
}

// A joined path's two parts, looked up without making strings of them.
using Parts = std::pair<std::string_view, std::string_view>;
struct PartsLess {
    using is_transparent = void;
    static Parts View(const std::pair<std::string, std::string>& p) { return {p.first, p.second}; }
    static Parts View(const Parts& p) { return p; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return View(a) < View(b);
    }
};

struct PathHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
};

}  // namespace

SceneObject* Locate(engine::Runtime& runtime, std::string_view path) {
    struct Held {
        std::vector<std::string_view> names;  // of the map's own key
        engine::Weak<SceneObject> object;
    };
    using Entry = std::pair<const std::string, Held>;
    static engine::Runtime* heldIn = nullptr;
    static std::unordered_map<std::string, Held, PathHash, std::equal_to<>> held;
    static std::array<Entry*, 32> recent{};
    if (heldIn != &runtime) {
        held.clear();
        recent.fill(nullptr);
        heldIn = &runtime;
    }
    Entry*& slot = recent[RecentSlot(path.data(), nullptr, recent.size())];
    if (!slot || slot->first != path) {
        auto it = held.find(path);
        if (it == held.end()) {
            it = held.emplace(std::string(path), Held{}).first;
            it->second.names = NamesBackwards(it->first);
        }
        slot = &*it;
    }
    Held& h = slot->second;
    if (SceneObject* o = h.object.Get(); o && StillAt(*o, h.names, runtime.SceneRoot())) return o;
    SceneObject* found = runtime.Find(path);
    // Only what the scene holds is kept: Find looks there before the objects kept across
    // loads, so one of those may be hidden later by a scene object of the same path.
    h.object = found && StillAt(*found, h.names, runtime.SceneRoot()) ? found : nullptr;
    return found;
}

const std::string& PathUnder(std::string_view root, std::string_view rest) {
    using Joined = std::map<std::pair<std::string, std::string>, std::string, PartsLess>;
    static Joined joined;
    static std::array<const Joined::value_type*, 32> recent{};
    const Joined::value_type*& slot = recent[RecentSlot(root.data(), rest.data(), recent.size())];
    if (slot && slot->first.first == root && slot->first.second == rest) return slot->second;
    const Parts key{root, rest};
    auto it = joined.find(key);
    if (it == joined.end())
        it = joined.emplace(std::pair{std::string(root), std::string(rest)}, std::string(root) + "/" + std::string(rest))
                 .first;
    slot = &*it;
    return it->second;
}

std::vector<SceneObject*> OpenPopups(engine::Runtime& runtime) {
    std::vector<SceneObject*> out;
    SceneObject* canvas = Locate(runtime, kPopupCanvas);
    if (!canvas || !canvas->ActiveInHierarchy()) return out;
    for (const auto& layer : canvas->Children()) {
        if (!layer->Name().starts_with("With")) continue;
        for (const auto& popup : layer->Children())
            if (popup->ActiveInHierarchy()) out.push_back(popup.get());
    }
    return out;
}

std::optional<engine::Vec2> ScreenCentre(SceneObject& object) {
    if (!object.ActiveInHierarchy()) return std::nullopt;
    const engine::Rect r = engine::RectTransform::Of(object).ScreenRect();
    if (r.width <= 0 || r.height <= 0) return std::nullopt;
    return r.Center();
}

std::optional<engine::Vec2> PressableCentre(SceneObject& from, std::string_view path) {
    SceneObject* object = path.empty() ? &from : from.Find(path);
    if (!object) return std::nullopt;
    auto* button = object->GetComponent<engine::Button>();
    if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) return std::nullopt;
    return ScreenCentre(*object);
}

std::optional<engine::Vec2> PressableCentre(engine::Runtime& runtime, std::string_view path) {
    SceneObject* object = Locate(runtime, path);
    return object ? PressableCentre(*object, "") : std::nullopt;
}

namespace {

// Whether a graphic is a T. Each class is cast once: the bot asks this of every graphic
// of a popup every frame.
template <class T>
bool IsA(engine::UiBehaviour& graphic) {
    static std::vector<std::pair<const std::type_info*, bool>> known;
    const std::type_info& type = typeid(graphic);
    for (const auto& [seen, is] : known)
        if (*seen == type) return is;
    const bool is = dynamic_cast<T*>(&graphic) != nullptr;
    known.emplace_back(&type, is);
    return is;
}

// The first label or image (T) on `object`, as GetComponent gives it, told by its role
// and class without a cast each time; the object's parts summary tells most objects,
// which have no graphic, at once.
template <class T>
T* GraphicOn(const SceneObject& object) {
    const engine::UiParts& parts = engine::UiPartsOf(object);
    if (!parts.Has(engine::UiRole::Graphic)) return nullptr;
    for (const engine::UiParts::Part& part : parts.Parts()) {
        if (part.rect || part.role != engine::UiRole::Graphic) continue;
        engine::UiBehaviour* ui = part.ui();
        if (ui->IsPendingDestroy()) continue;
        if (IsA<T>(*ui)) return static_cast<T*>(ui);
    }
    return nullptr;
}

// As GetComponentInChildren: this object first, then its shown descendants depth first.
engine::Text* LabelInChildren(const SceneObject& object) {
    if (!object.ActiveInHierarchy()) return nullptr;
    if (auto* t = GraphicOn<engine::Text>(object)) return t;
    for (const auto& child : object.Children())
        if (auto* t = LabelInChildren(*child)) return t;
    return nullptr;
}

std::string TextOf(SceneObject* object) {
    if (!object) return {};
    if (auto* t = GraphicOn<engine::Text>(*object)) return t->PlainText();
    if (auto* t = LabelInChildren(*object)) return t->PlainText();
    return {};
}

// `object`, then its shown descendants depth first.
template <class Visit>
void Walk(SceneObject& object, Visit& visit) {
    visit(object);
    for (const auto& child : object.Children())
        if (child->ActiveInHierarchy()) Walk(*child, visit);
}

// Every label under `from` in the order of the objects.
void Labels(SceneObject& from, std::vector<const engine::Text*>& out) {
    out.clear();
    auto visit = [&](SceneObject& o) {
        if (auto* t = GraphicOn<engine::Text>(o)) out.push_back(t);
    };
    Walk(from, visit);
}

}  // namespace

std::string LabelText(SceneObject& from, std::string_view path) { return TextOf(from.Find(path)); }
std::string LabelText(engine::Runtime& runtime, std::string_view path) { return TextOf(Locate(runtime, path)); }

std::vector<std::string> LabelTexts(SceneObject& from) {
    std::vector<const engine::Text*> labels;
    Labels(from, labels);
    std::vector<std::string> out;
    out.reserve(labels.size());
    for (const engine::Text* t : labels) out.push_back(t->PlainText());
    return out;
}

bool LabelWatch::Look(SceneObject& popup) {
    Labels(popup, labels_);
    now_.clear();
    // The cache key tells one label from another even when one takes a gone one's place.
    for (const engine::Text* t : labels_) now_.emplace_back(t->CacheKey(), t->ContentVersion());
    if (!fresh_ && now_ == seen_) return false;
    fresh_ = false;
    seen_.swap(now_);
    texts_.clear();
    for (const engine::Text* t : labels_) texts_.push_back(t->PlainText());
    return true;
}

std::string ImageFile(engine::Runtime& runtime, std::string_view path) {
    SceneObject* object = Locate(runtime, path);
    auto* image = object ? GraphicOn<engine::Image>(*object) : nullptr;
    if (!image || !image->GetSprite()) return {};
    const std::string& file = image->GetSprite()->path;
    const auto slash = file.find_last_of('/');
    return slash == std::string::npos ? file : file.substr(slash + 1);
}

SchoolView ReadSchool(engine::Runtime& runtime) {
    SchoolView view;
    SceneObject* chart = Locate(runtime, kSchoolChart);
    if (!chart) return view;
    using namespace std::string_view_literals;
    auto visit = [&](SceneObject& o) {
        // Views: their lengths are compared first, and most names differ in length.
        const std::string_view name = o.Name();
        if (name == "Junior"sv) view.junior = true;
        if (name == "Senior"sv) view.senior = true;
        if (name.starts_with("Grade "sv))
            for (double n : NumbersIn(name)) view.highestGrade = std::max(view.highestGrade, int(n));
        // A person on the chart is what can be tapped.
        for (const auto& child : o.Children())
            if (std::string_view(child->Name()) == "TapArea"sv && !child->IsPendingDestroy()) {
                ++view.figures;
                break;
            }
    };
    Walk(*chart, visit);
    return view;
}

double ShownOrStored(engine::Runtime& runtime, std::string_view counter, std::string_view key, bool& fromBar) {
    const std::string text = LabelText(runtime, PathUnder(PathUnder(kTopCounters, counter), "Value"));
    const auto numbers = NumbersIn(text);
    fromBar = numbers.size() == 1 && text.find_first_of("KMBT") == std::string::npos;
    if (fromBar) return numbers.front();
    try {
        return std::stod(engine::Services::Prefs().GetString(key, "0"));
    } catch (...) {
        return 0;
    }
}

std::vector<double> NumbersIn(std::string_view text) {
    std::vector<double> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) continue;
        // The sign stands before the number, perhaps with a currency sign between.
        double sign = 1;
        for (std::size_t j = i; j-- > 0;) {
            const char c = text[j];
            if (c == '$' || c == ' ') continue;
            const bool minusSign = c == '\x92' && j >= 2 && text.substr(j - 2, 3) == "\u2212";
            if (c == '-' || minusSign) sign = -1;
            break;
        }
        double value = 0;
        auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), value);
        if (ec != std::errc()) continue;
        std::size_t next = std::size_t(end - text.data());
        if (next < text.size()) {
            const char suffix = text[next];
            if (suffix == 'K') value *= 1e3, ++next;
            else if (suffix == 'M') value *= 1e6, ++next;
            else if (suffix == 'B') value *= 1e9, ++next;
            else if (suffix == 'T') value *= 1e12, ++next;
        }
        out.push_back(sign * value);
        i = next - 1;
    }
    return out;
}

}  // namespace app::autoplay
