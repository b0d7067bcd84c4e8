/*
 * Turns a label's string and style into one text draw command per Emit. Setters store a value and,
 * when it really differs, raise the version and mark the parsed runs stale, and Runs() parses
 * again on the next read. Emit hashes the effects read from the owner, raises the version if they
 * changed, then copies runs, style and screen placement into the command along with the cache key
 * and version.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Effects.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
std::uint64_t gNextCacheKey = 1;

std::uint64_t Mix(std::uint64_t h, float v) {
    return (h ^ std::bit_cast<std::uint32_t>(v)) * 0x100000001B3ull;
}

// The leading 1 or 2 keeps a shadow and an outline with the same colour and distance from hashing
// alike. With neither effect the starting constant comes back.
std::uint64_t HashEffects(const EffectSettings& fx) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    if (fx.hasShadow)
        for (float v : {1.f, fx.shadowColor.r, fx.shadowColor.g, fx.shadowColor.b, fx.shadowColor.a,
                        fx.shadowDistance.x, fx.shadowDistance.y})
            h = Mix(h, v);
    if (fx.hasOutline)
        for (float v : {2.f, fx.outlineColor.r, fx.outlineColor.g, fx.outlineColor.b,
                        fx.outlineColor.a, fx.outlineDistance.x, fx.outlineDistance.y})
            h = Mix(h, v);
    return h;
}
}  // namespace

Text::Text() : cacheKey_(gNextCacheKey++), effectsHash_(HashEffects({})) {
    SetColor(Color::FromRgb(0x323232));
}

void Text::Changed() {
    ++version_;
    runsValid_ = false;
}

template <class T>
void Text::Update(T& field, T value) {
    // An equal value stops here, so setting the same text every frame costs no parse and no new
    // version.
    if (field == value) return;
    field = std::move(value);
    Changed();
}

void Text::SetText(std::string text) {
    Update(text_, std::move(text));
}

void Text::SetRichText(bool on) {
    Update(richText_, on);
}

void Text::SetFontSize(float size) {
    if (size <= 0) {
        Log::Error("Text on " + Owner().Path() + ": the font size must be positive");
        return;
    }
    Update(fontSize_, size);
}

void Text::SetWeight(FontWeight weight) {
    Update(weight_, weight);
}

void Text::SetAlignment(HAlign h, VAlign v) {
    if (h == hAlign_ && v == vAlign_) return;
    hAlign_ = h;
    vAlign_ = v;
    Changed();
}

void Text::SetWrap(bool on) {
    Update(wrap_, on);
}

void Text::SetLineSpacing(float spacing) {
    Update(lineSpacing_, spacing);
}

const std::vector<TextRun>& Text::Runs() const {
    if (!runsValid_) {
        if (richText_) {
            runs_ = ParseRichText(text_, GetColor());
        } else {
            runs_.clear();
            // Empty text gives no run at all, and Emit draws nothing for a label without runs.
            if (!text_.empty()) runs_.push_back({text_, GetColor()});
        }
        runsValid_ = true;
    }
    return runs_;
}

std::string Text::PlainText() const {
    std::string out;
    for (const auto& run : Runs()) out += run.text;
    return out;
}

void Text::Emit(const UiElement& at, DrawList& out) {
    Color tint = StateTint();
    tint.a *= at.alpha;
    if (tint.a <= 0 || Runs().empty()) return;
    EffectSettings fx = ReadEffects(Owner());
    // The effects are read afresh on each drawn Emit and compared by hash. They don't touch the
    // runs, so only the version moves.
    if (std::uint64_t h = HashEffects(fx); h != effectsHash_) {
        effectsHash_ = h;
        ++version_;
    }
    float ppu = at.pixelsPerUnit.y;
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Text;
    cmd.rect = at.screenRect;
    cmd.color = tint;
    cmd.hasClip = at.hasClip;
    cmd.clip = at.clip;
    cmd.runs = Runs();
    cmd.weight = weight_;
    cmd.fontSize = fontSize_ * ppu;
    cmd.hAlign = hAlign_;
    cmd.vAlign = vAlign_;
    cmd.wrap = wrap_;
    cmd.lineSpacing = lineSpacing_;
    if (fx.hasOutline) {
        cmd.hasOutline = true;
        cmd.outlineColor = fx.outlineColor;
        // The outline has one width, so the larger distance counts whatever its sign: {1, -2} at
        // 1.5 pixels per unit gives 3.
        cmd.outlineWidth =
            std::max(std::abs(fx.outlineDistance.x), std::abs(fx.outlineDistance.y)) * ppu;
    }
    if (fx.hasShadow) {
        cmd.hasShadow = true;
        cmd.shadowColor = fx.shadowColor;
        cmd.shadowOffset = {fx.shadowDistance.x * at.pixelsPerUnit.x, fx.shadowDistance.y * ppu};
    }
    cmd.cacheKey = cacheKey_;
    cmd.contentVersion = version_;
    out.Add(std::move(cmd));
}

}  // namespace engine
