#include "apps/school/autoplay/SceneReader.h"

#include <cctype>
#include <charconv>
#include <functional>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app::autoplay {

using engine::SceneObject;

std::vector<SceneObject*> OpenPopups(engine::Runtime& runtime) {
    std::vector<SceneObject*> out;
    SceneObject* canvas = runtime.Find(kPopupCanvas);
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
    SceneObject* object = runtime.Find(path);
    return object ? PressableCentre(*object, "") : std::nullopt;
}

namespace {

std::string TextOf(SceneObject* object) {
    if (!object) return {};
    if (auto* t = object->GetComponent<engine::Text>()) return t->PlainText();
    if (auto* t = object->GetComponentInChildren<engine::Text>(false)) return t->PlainText();
    return {};
}

void Walk(SceneObject& object, const std::function<void(SceneObject&)>& visit) {
    visit(object);
    for (const auto& child : object.Children())
        if (child->ActiveInHierarchy()) Walk(*child, visit);
}

}  // namespace

std::string LabelText(SceneObject& from, std::string_view path) { return TextOf(from.Find(path)); }
std::string LabelText(engine::Runtime& runtime, std::string_view path) { return TextOf(runtime.Find(path)); }

std::vector<std::string> LabelTexts(SceneObject& from) {
    std::vector<std::string> out;
    Walk(from, [&](SceneObject& o) {
        if (auto* t = o.GetComponent<engine::Text>()) out.push_back(t->PlainText());
    });
    return out;
}

std::string ImageFile(engine::Runtime& runtime, std::string_view path) {
    SceneObject* object = runtime.Find(path);
    auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
    if (!image || !image->GetSprite()) return {};
    const std::string& file = image->GetSprite()->path;
    const auto slash = file.find_last_of('/');
    return slash == std::string::npos ? file : file.substr(slash + 1);
}

SchoolView ReadSchool(engine::Runtime& runtime) {
    SchoolView view;
    SceneObject* chart = runtime.Find(kSchoolChart);
    if (!chart) return view;
    Walk(*chart, [&](SceneObject& o) {
        const std::string& name = o.Name();
        if (name == "Junior") view.junior = true;
        if (name == "Senior") view.senior = true;
        if (name.starts_with("Grade "))
            for (double n : NumbersIn(name)) view.highestGrade = std::max(view.highestGrade, int(n));
        if (o.Find("TapArea")) ++view.figures;
    });
    return view;
}

double ShownOrStored(engine::Runtime& runtime, std::string_view counter, std::string_view key, bool& fromBar) {
    const std::string text = LabelText(runtime, std::string(kTopCounters) + "/" + std::string(counter) + "/Value");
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
