/*
 * Finds and rewrites the start tag of an SVG's root without a full XML parser. FindSvgRoot gives
 * an offset, ParseSvgRootTag reads the attributes from there, and CropSvg uses both to put new
 * sizing attributes into a copy of the text. The parsed names and values are views into the
 * caller's text, so that text must outlive the SvgRootTag.
 */
#include "engine/world/SvgRoot.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace engine {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsNameChar(char c) {
    return !IsSpace(c) && c != '=' && c != '>' && c != '/';
}

// Attributes the crop writes itself.
bool IsSizing(std::string_view name) {
    return name == "width" || name == "height" || name == "viewBox" ||
           name == "preserveAspectRatio";
}

}  // namespace

std::optional<std::string_view> SvgRootTag::Find(std::string_view name) const {
    for (const Attribute& a : attributes)
        if (a.name == name) return a.value;
    return std::nullopt;
}

std::size_t FindSvgRoot(std::string_view text) {
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        std::string_view rest = text.substr(at);
        std::string_view end;
        if (rest.starts_with("<!--"))
            end = "-->";
        else if (rest.starts_with("<?"))
            end = "?>";
        else if (rest.starts_with("<!"))
            end = ">";
        // No terminator was chosen, so this is a real element and the search ends here either way.
        // The character after the name is checked so that a longer name beginning with "svg" is
        // not taken for the root.
        if (end.empty()) {
            if (rest.size() > 4 && rest.starts_with("<svg") &&
                (IsSpace(rest[4]) || rest[4] == '>' || rest[4] == '/'))
                return at + 4;
            return std::string_view::npos;
        }
        std::size_t close = text.find(end, at);
        if (close == std::string_view::npos) return std::string_view::npos;
        at = close + end.size();
    }
    return std::string_view::npos;
}

std::optional<SvgRootTag> ParseSvgRootTag(std::string_view text, std::size_t at) {
    SvgRootTag root;
    root.nameEnd = at;
    while (true) {
        while (at < text.size() && IsSpace(text[at])) ++at;
        if (at >= text.size()) return std::nullopt;
        // Either character ends the attributes, so a self-closing root is read like an open one.
        if (text[at] == '>' || text[at] == '/') return root;
        SvgRootTag::Attribute a;
        a.begin = at;
        while (at < text.size() && IsNameChar(text[at])) ++at;
        a.name = text.substr(a.begin, at - a.begin);
        while (at < text.size() && IsSpace(text[at])) ++at;
        if (at >= text.size() || text[at] != '=') return std::nullopt;
        ++at;
        while (at < text.size() && IsSpace(text[at])) ++at;
        if (at >= text.size() || (text[at] != '"' && text[at] != '\'')) return std::nullopt;
        // Only the same kind of quote closes the value, so the other kind may appear inside it.
        char quote = text[at++];
        std::size_t close = text.find(quote, at);
        if (close == std::string_view::npos) return std::nullopt;
        a.value = text.substr(at, close - at);
        at = close + 1;
        a.end = at;
        root.attributes.push_back(a);
    }
}

std::optional<float> TakeSvgNumber(std::string_view& s) {
    float value = 0;
    const char* begin = s.data();
    // from_chars accepts a minus sign but not a plus, so a plus is stepped over. The prefix
    // dropped below is counted from the start of the view and includes it: "+12px" gives 12 and
    // leaves "px". On failure the view is left as it was.
    if (!s.empty() && s.front() == '+') ++begin;
    auto [end, ec] = std::from_chars(begin, s.data() + s.size(), value);
    if (ec != std::errc()) return std::nullopt;
    s.remove_prefix(std::size_t(end - s.data()));
    return value;
}

// Separators are optional where the numbers themselves show the break: "10-5" reads as 10 and then
// -5. Text after the fourth number is ignored.
std::optional<Rect> ParseViewBox(std::string_view s) {
    std::array<float, 4> v{};
    for (float& out : v) {
        while (!s.empty() && (IsSpace(s.front()) || s.front() == ',')) s.remove_prefix(1);
        auto n = TakeSvgNumber(s);
        if (!n) return std::nullopt;
        out = *n;
    }
    if (v[2] <= 0 || v[3] <= 0) return std::nullopt;
    return Rect{v[0], v[1], v[2], v[3]};
}

std::optional<std::string> CropSvg(std::string_view text, Vec2 natural, Rect part,
                                   Vec2 outputPixels) {
    // Both sides are divisors below; the negated test turns away NaN as well as zero.
    if (!(natural.x > 0 && natural.y > 0)) return std::nullopt;
    std::size_t at = FindSvgRoot(text);
    if (at == std::string_view::npos) return std::nullopt;
    auto root = ParseSvgRootTag(text, at);
    if (!root) return std::nullopt;
    // Without a viewBox, user units are the picture's pixels.
    std::optional<Rect> box;
    // A viewBox that does not parse is treated like a missing one.
    if (auto value = root->Find("viewBox")) box = ParseViewBox(*value);
    Rect user = box.value_or(Rect{0, 0, natural.x, natural.y});
    // User units per natural pixel. A 200x100 picture with viewBox "0 0 400 200" has a factor of 2
    // on both axes, so the part at (50, 0) sized 50x50 becomes the viewBox "100 0 100 100".
    float kx = user.width / natural.x, ky = user.height / natural.y;
    // Nine significant digits carry a float through text unchanged. Each number takes at most 15
    // characters, so six of them and about 60 of fixed text fit.
    char sizing[200];
    std::snprintf(sizing, sizeof sizing,
                  " width=\"%.9g\" height=\"%.9g\" viewBox=\"%.9g %.9g %.9g %.9g\" "
                  "preserveAspectRatio=\"none\"",
                  double(outputPixels.x), double(outputPixels.y), double(user.x + part.x * kx),
                  double(user.y + part.y * ky), double(part.width * kx),
                  double(part.height * ky));
    std::string out;
    out.reserve(text.size() + sizeof sizing);
    out.append(text.substr(0, root->nameEnd));
    out.append(sizing);
    std::size_t copied = root->nameEnd;
    // The attributes are in document order, so copying the gaps between the dropped ones keeps
    // everything else as written. The old sizing attributes must go, because XML forbids the same
    // attribute twice on one element.
    for (const auto& a : root->attributes) {
        if (!IsSizing(a.name)) continue;
        out.append(text.substr(copied, a.begin - copied));
        copied = a.end;
    }
    out.append(text.substr(copied));
    return out;
}

}  // namespace engine
