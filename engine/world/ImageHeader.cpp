#include "engine/world/ImageHeader.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

namespace engine {

namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

ImageHeader Fail(std::string error) {
    return {false, {}, std::move(error)};
}

std::uint32_t BigEndian32(std::string_view b, std::size_t at) {
    auto byte = [&](std::size_t i) { return std::uint32_t(std::uint8_t(b[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view TrimSpace(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Reads a number from the front of `s` and drops it; nullopt when there is none.
std::optional<float> TakeNumber(std::string_view& s) {
    float value = 0;
    const char* begin = s.data();
    if (!s.empty() && s.front() == '+') ++begin;
    auto [end, ec] = std::from_chars(begin, s.data() + s.size(), value);
    if (ec != std::errc()) return std::nullopt;
    s.remove_prefix(std::size_t(end - s.data()));
    return value;
}

// A length in pixels; nullopt for relative units (%, em, ex) and for junk.
std::optional<float> LengthInPixels(std::string_view text) {
    std::string_view s = TrimSpace(text);
    auto value = TakeNumber(s);
    if (!value) return std::nullopt;
    static constexpr std::array<std::pair<std::string_view, float>, 7> kUnits{{
        {"", 1.f},
        {"px", 1.f},
        {"pt", 96.f / 72.f},
        {"pc", 16.f},
        {"mm", 96.f / 25.4f},
        {"cm", 96.f / 2.54f},
        {"in", 96.f},
    }};
    for (auto& [unit, factor] : kUnits)
        if (TrimSpace(s) == unit) return *value * factor;
    return std::nullopt;
}

// The width and height of "min-x min-y width height", separated by spaces or commas.
std::optional<Vec2> ViewBoxSize(std::string_view s) {
    std::array<float, 4> v{};
    for (float& out : v) {
        while (!s.empty() && (IsSpace(s.front()) || s.front() == ',')) s.remove_prefix(1);
        auto n = TakeNumber(s);
        if (!n) return std::nullopt;
        out = *n;
    }
    if (v[2] <= 0 || v[3] <= 0) return std::nullopt;
    return Vec2{v[2], v[3]};
}

struct SvgRoot {
    std::optional<std::string_view> width, height, viewBox;
};

bool IsNameChar(char c) {
    return !IsSpace(c) && c != '=' && c != '>' && c != '/';
}

// Parses the attributes of the tag starting at `at` (just after "<svg").
std::optional<SvgRoot> ParseAttributes(std::string_view text, std::size_t at) {
    SvgRoot root;
    while (true) {
        while (at < text.size() && IsSpace(text[at])) ++at;
        if (at >= text.size()) return std::nullopt;
        if (text[at] == '>' || text[at] == '/') return root;
        std::size_t nameStart = at;
        while (at < text.size() && IsNameChar(text[at])) ++at;
        std::string_view name = text.substr(nameStart, at - nameStart);
        while (at < text.size() && IsSpace(text[at])) ++at;
        if (at >= text.size() || text[at] != '=') return std::nullopt;
        ++at;
        while (at < text.size() && IsSpace(text[at])) ++at;
        if (at >= text.size() || (text[at] != '"' && text[at] != '\'')) return std::nullopt;
        char quote = text[at++];
        std::size_t close = text.find(quote, at);
        if (close == std::string_view::npos) return std::nullopt;
        std::string_view value = text.substr(at, close - at);
        at = close + 1;
        if (name == "width")
            root.width = value;
        else if (name == "height")
            root.height = value;
        else if (name == "viewBox")
            root.viewBox = value;
    }
}

// The offset just after "<svg" of the root element, skipping the prolog, comments and
// a doctype; npos when the first element is something else or is cut off.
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

}  // namespace

ImageHeader ReadPngHeader(std::string_view bytes) {
    if (!bytes.starts_with(kPngSignature)) return Fail("not a PNG file");
    // The signature, then the IHDR chunk: length, type, width, height.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR")
        return Fail("PNG without an IHDR chunk");
    std::uint32_t w = BigEndian32(bytes, 16), h = BigEndian32(bytes, 20);
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu)
        return Fail("PNG with an invalid size " + std::to_string(w) + "x" + std::to_string(h));
    return {true, {float(w), float(h)}, {}};
}

ImageHeader ReadSvgHeader(std::string_view text) {
    std::size_t at = FindSvgRoot(text);
    if (at == std::string_view::npos) return Fail("no <svg> root element");
    auto root = ParseAttributes(text, at);
    if (!root) return Fail("unreadable <svg> tag");
    // Zero stands for a side that is missing or unusable.
    auto side = [](const std::optional<std::string_view>& attr) {
        std::optional<float> px = attr ? LengthInPixels(*attr) : std::nullopt;
        return px && *px > 0 ? *px : 0.f;
    };
    float w = side(root->width), h = side(root->height);
    std::optional<Vec2> box;
    if (root->viewBox) box = ViewBoxSize(*root->viewBox);
    // A missing side follows the viewBox's proportions, as a browser sizes it.
    if (box) {
        if (w > 0 && h <= 0) h = w * box->y / box->x;
        if (h > 0 && w <= 0) w = h * box->x / box->y;
        if (w <= 0 && h <= 0) {
            w = box->x;
            h = box->y;
        }
    }
    if (w <= 0 || h <= 0) return Fail("<svg> has neither a usable width and height nor a viewBox");
    return {true, {w, h}, {}};
}

ImageHeader ReadImageHeader(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) return ReadPngHeader(bytes);
    return ReadSvgHeader(bytes);
}

}  // namespace engine
