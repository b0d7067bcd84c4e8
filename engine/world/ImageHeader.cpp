/*
 * Reads an image's size from raw bytes, choosing the PNG or the SVG path by the PNG signature. The
 * PNG path reads two big-endian integers at fixed offsets; the SVG path finds the root tag,
 * converts its lengths to pixels and fills gaps from the viewBox. Either way the caller gets an
 * ImageHeader that holds a positive size or, through Fail, ok false and a message.
 */
#include "engine/world/ImageHeader.h"

#include <array>
#include <cstdint>
#include <optional>

#include "engine/world/SvgRoot.h"

namespace engine {

namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

ImageHeader Fail(std::string error) {
    return {false, {}, std::move(error)};
}

std::uint32_t BigEndian32(std::string_view b, std::size_t at) {
    // Going through uint8_t stops a byte such as 0x89 from being sign-extended where char is
    // signed.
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

// A length in pixels; nullopt for relative units (%, em, ex) and for junk.
std::optional<float> LengthInPixels(std::string_view text) {
    std::string_view s = TrimSpace(text);
    auto value = TakeSvgNumber(s);
    if (!value) return std::nullopt;
    // Absolute units follow the CSS scale of 96 pixels to the inch, so 72pt, 6pc and 25.4mm each
    // come to 96 pixels.
    static constexpr std::array<std::pair<std::string_view, float>, 7> kUnits{{
        {"", 1.f},
        {"px", 1.f},
        {"pt", 96.f / 72.f},
        {"pc", 16.f},
        {"mm", 96.f / 25.4f},
        {"cm", 96.f / 2.54f},
        {"in", 96.f},
    }};
    // What is left after the number must match a unit exactly and in lower case; "50%" matches
    // none and yields nullopt.
    for (auto& [unit, factor] : kUnits)
        if (TrimSpace(s) == unit) return *value * factor;
    return std::nullopt;
}

}  // namespace

ImageHeader ReadPngHeader(std::string_view bytes) {
    if (!bytes.starts_with(kPngSignature)) return Fail("not a PNG file");
    // The signature, then the IHDR chunk: length, type, width, height.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR")
        return Fail("PNG without an IHDR chunk");
    std::uint32_t w = BigEndian32(bytes, 16), h = BigEndian32(bytes, 20);
    // PNG limits each side to 2^31 - 1 and forbids zero.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu)
        return Fail("PNG with an invalid size " + std::to_string(w) + "x" + std::to_string(h));
    return {true, {float(w), float(h)}, {}};
}

ImageHeader ReadSvgHeader(std::string_view text) {
    std::size_t at = FindSvgRoot(text);
    if (at == std::string_view::npos) return Fail("no <svg> root element");
    auto root = ParseSvgRootTag(text, at);
    if (!root) return Fail("unreadable <svg> tag");
    // Zero stands for a side that is missing or unusable.
    auto side = [](const std::optional<std::string_view>& attr) {
        std::optional<float> px = attr ? LengthInPixels(*attr) : std::nullopt;
        return px && *px > 0 ? *px : 0.f;
    };
    float w = side(root->Find("width")), h = side(root->Find("height"));
    std::optional<Rect> box;
    if (auto viewBox = root->Find("viewBox")) box = ParseViewBox(*viewBox);
    // A missing side follows the viewBox's proportions, as a browser sizes it.
    if (box) {
        // Width 200 with a viewBox of 100 by 50 gives height 200 * 50 / 100 = 100. The viewBox's
        // own size is taken only when both sides are missing.
        if (w > 0 && h <= 0) h = w * box->height / box->width;
        if (h > 0 && w <= 0) w = h * box->width / box->height;
        if (w <= 0 && h <= 0) {
            w = box->width;
            h = box->height;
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
