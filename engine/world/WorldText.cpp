/*
 * Turns a world label into a single text command carrying two identifiers. The cache key is fixed
 * when the label is constructed; the content version is hashed afresh from the fields at each
 * AddCommands, so callers may change the public fields directly and need not report it.
 */
#include "engine/world/WorldText.h"

#include <atomic>
#include <bit>
#include <cmath>
#include <functional>
#include <string_view>

namespace engine {

namespace {

constexpr std::uint64_t kWorldKeyBit = std::uint64_t(1) << 63;

// The counter is atomic, so labels constructed on different threads still get different keys.
std::uint64_t NextKey() {
    static std::atomic<std::uint64_t> next{1};
    return kWorldKeyBit | next.fetch_add(1);
}

// FNV-style mixing of std::hash values; good enough to tell two contents apart.
struct Hasher {
    std::uint64_t h = 1469598103934665603ull;
    void Mix(std::uint64_t v) { h = (h ^ v) * 1099511628211ull + (h >> 29); }
    // Hashes the bits, not the value, so 0 and -0 count as different.
    void Mix(float f) { Mix(std::uint64_t(std::bit_cast<std::uint32_t>(f))); }
    void Mix(Color c) {
        Mix(c.r);
        Mix(c.g);
        Mix(c.b);
        Mix(c.a);
    }
    void Mix(std::string_view s) { Mix(std::uint64_t(std::hash<std::string_view>{}(s))); }
};

}  // namespace

WorldText::WorldText() : cacheKey_(NextKey()) {}

std::uint64_t WorldText::ContentVersion() const {
    Hasher h;
    if (runs.empty()) {
        h.Mix(std::string_view(text));
        h.Mix(color);
    } else {
        for (const TextRun& run : runs) {
            h.Mix(std::string_view(run.text));
            h.Mix(run.color);
        }
    }
    // The count separates plain text (0) from a single run with the same text and colour (1).
    h.Mix(std::uint64_t(runs.size()));
    // Each enum gets eight bits, with the two flags above them at bits 24 and 25; an enum value
    // over 255 would spill into its neighbour.
    h.Mix(std::uint64_t(weight) | std::uint64_t(hAlign) << 8 | std::uint64_t(vAlign) << 16 |
          std::uint64_t(wrap) << 24 | std::uint64_t(hasOutline) << 25);
    h.Mix(fontSize);
    h.Mix(size.x);
    h.Mix(size.y);
    h.Mix(lineSpacing);
    // With the outline off, changes to its colour or width leave the version alone.
    if (hasOutline) {
        h.Mix(outlineColor);
        h.Mix(outlineWidth);
    }
    return h.h;
}

Rect WorldText::BoundsAt(const WorldPose& pose) const {
    Vec2 box = size.Scaled(pose.scale);
    Vec2 corner = pose.position - box.Scaled(pivot);
    return RectFromCorners(corner, corner + box);
}

void WorldText::AddCommands(const WorldPose& pose, const WorldView& view, DrawList& out) const {
    if (runs.empty() && (text.empty() || color.a <= 0)) return;
    // Letters follow the vertical scale alone, so a horizontal stretch widens the box but not the
    // text. The absolute value keeps the font size positive on a mirrored object: 0.3 units at
    // scale -1 and 100 pixels per unit gives 30 pixels.
    float scale = std::abs(pose.scale.y);
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.rect = view.ToScreen(BoundsAt(pose));
    // A text command's colour tints its runs, so it stays white here: the plain text
    // carries its colour in its one run, colour runs their own, with `color`'s alpha.
    if (runs.empty()) {
        c.color = Color::White();
        c.runs.push_back({text, color});
    } else {
        c.color = {1, 1, 1, color.a};
        c.runs = runs;
    }
    c.weight = weight;
    c.fontSize = fontSize * scale * view.pixelsPerUnit;
    c.hAlign = hAlign;
    c.vAlign = vAlign;
    c.wrap = wrap;
    c.lineSpacing = lineSpacing;
    c.hasOutline = hasOutline;
    c.outlineColor = outlineColor;
    c.outlineWidth = outlineWidth * scale * view.pixelsPerUnit;
    c.cacheKey = cacheKey_;
    c.contentVersion = ContentVersion();
    out.Add(std::move(c));
}

}  // namespace engine
