/*
 * Turns label commands into textures and works out where they go. Get hashes what the picture
 * depends on and calls Rasterise only when that hash differs from the entry's. Rasterise lays out
 * the text, stacks shadow, outline and letters on a transparent surface, and leaves the block size
 * and padding in the entry. Get places the texture from those, so a label can move or fade without
 * a new picture. EndFrame must run once per frame for unused entries to age.
 */
#include "engine/backend/sdl/LabelTextures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/backend/sdl/Compose.h"
#include "engine/backend/sdl/TextLayout.h"
#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

// Larger labels are cut; no label of a phone screen comes near it.
constexpr int kMaxSide = 8192;

// Folds bytes into a running value by xor and multiply, so their order matters as well as their
// content.
class Hasher {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ p[i]) * 1099511628211ull;
    }
    void Int(std::int64_t v) { Bytes(&v, sizeof v); }
    void Text(const std::string& s) {
        // The length goes in first, so runs "ab", "c" and "a", "bc" feed different bytes.
        Int(std::int64_t(s.size()));
        Bytes(s.data(), s.size());
    }
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 14695981039346656037ull;
};

std::uint8_t Byte(float v) {
    return std::uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// A colour as drawn into the label's picture: its alpha relative to the label's own.
struct Rgba {
    // Four single bytes leave no padding, so LookOf can hash the struct's raw memory.
    std::uint8_t r, g, b, a;
};
// Dividing by the common alpha cancels a shared fade: 0.25 of 0.5 and 0.125 of 0.25 both give 128,
// so the hash stays the same.
Rgba Relative(Color c, float commonAlpha) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(commonAlpha > 0 ? c.a / commonAlpha : 0)};
}

struct Style {
    int pixelSize = 0;
    int outline = 0;               // pixels, 0 without
    int shadowX = 0, shadowY = 0;  // pixels, y down
    bool shadow = false;
};

Style StyleOf(const DrawCommand& label, int pixelSize) {
    Style s;
    s.pixelSize = pixelSize;
    if (label.hasOutline && label.outlineWidth > 0)
        s.outline = std::max(1, int(std::lround(label.outlineWidth)));
    if (label.hasShadow) {
        s.shadow = true;
        s.shadowX = int(std::lround(label.shadowOffset.x));
        // The offset has y up while surface rows run down, hence the sign change.
        s.shadowY = int(std::lround(-label.shadowOffset.y));
    }
    return s;
}

// Whatever Rasterise draws from must be mixed in here, or a change to it would leave the old
// picture in use. The box's position, its vertical alignment and label.color are left out because
// Get applies them afterwards.
std::uint64_t LookOf(const DrawCommand& label, const Style& style, float commonAlpha) {
    Hasher h;
    h.Int(std::int64_t(label.runs.size()));
    for (const auto& run : label.runs) {
        h.Text(run.text);
        Rgba c = Relative(run.color, commonAlpha);
        h.Bytes(&c, sizeof c);
    }
    h.Int(int(label.weight));
    h.Int(style.pixelSize);
    // Unwrapped labels hash -1, so a change of box width alone does not redraw them.
    h.Int(label.wrap ? std::lround(label.rect.width) : -1);
    h.Int(int(label.hAlign));
    h.Int(std::lround(label.lineSpacing * 1000));
    h.Int(style.outline);
    if (style.outline > 0) {
        Rgba c = Relative(label.outlineColor, commonAlpha);
        h.Bytes(&c, sizeof c);
    }
    h.Int(style.shadow ? 1 : 0);
    if (style.shadow) {
        h.Int(style.shadowX);
        h.Int(style.shadowY);
        Rgba c = Relative(label.shadowColor, commonAlpha);
        h.Bytes(&c, sizeof c);
    }
    return h.Value();
}

}  // namespace

// False means a failure; true with no texture means there was nothing to draw. Get stores the hash
// before calling, so under a fixed cache key neither case is tried again until the look changes or
// the entry expires.
bool LabelTextures::Rasterise(const DrawCommand& label, int pixelSize, float commonAlpha,
                              Entry& entry) {
    entry.texture.reset();
    Style style = StyleOf(label, pixelSize);
    TTF_Font* font = fonts_.Get(label.weight, pixelSize);
    TTF_Font* outlineFont =
        style.outline > 0 ? fonts_.Get(label.weight, pixelSize, style.outline) : nullptr;
    if (!font || (style.outline > 0 && !outlineFont)) return false;
    ++rasters_;

    std::string scratch;
    MeasureText measure = [&](std::string_view text) {
        // TTF_SizeUTF8 needs a terminated string, which a view does not promise; one buffer is
        // reused for all measurements.
        scratch.assign(text);
        int w = 0, h = 0;
        TTF_SizeUTF8(font, scratch.c_str(), &w, &h);
        return float(w);
    };
    TextBlock block = LayoutText(label.runs, measure, label.wrap, label.rect.width, label.hAlign);
    if (block.lineCount == 0) return true;

    float lineSkip = float(TTF_FontLineSkip(font)) * label.lineSpacing;
    entry.blockWidth = block.width;
    // The last line counts with its full font height: three lines with a skip of 20 and a height
    // of 24 make 64.
    entry.blockHeight = float(block.lineCount - 1) * lineSkip + float(TTF_FontHeight(font));
    int o = style.outline;
    // Padding makes room for what sticks out of the letters. Outline 1 with a shadow at (3, -2), y
    // down, pads 1 left, 3 top, 4 right and 1 bottom.
    entry.padLeft = o + std::max(0, -style.shadowX);
    entry.padTop = o + std::max(0, -style.shadowY);
    int padRight = o + std::max(0, style.shadowX);
    int padBottom = o + std::max(0, style.shadowY);
    int width = int(std::ceil(entry.blockWidth)) + entry.padLeft + padRight;
    int height = int(std::ceil(entry.blockHeight)) + entry.padTop + padBottom;
    if (width > kMaxSide || height > kMaxSide) {
        Log::Warning("text: a label of " + std::to_string(width) + " x " + std::to_string(height) +
                     " pixels is cut to " + std::to_string(kMaxSide));
        width = std::min(width, kMaxSide);
        height = std::min(height, kMaxSide);
    }
    if (width <= 0 || height <= 0) return true;
    SurfacePtr picture = MakeArgbSurface(width, height);
    if (!picture) {
        Log::Error(std::string("text: cannot make a label picture: ") + SDL_GetError());
        return false;
    }
    // Starts fully transparent, so ComposeOver copies the first layer's colours unmixed.
    std::memset(picture->pixels, 0, std::size_t(picture->pitch) * std::size_t(height));

    // Shadow under outline under the letters; the shadow follows the outlined shape.
    auto layer = [&](TTF_Font* f, int dx, int dy, const Color* only) {
        for (const auto& piece : block.pieces) {
            if (piece.text.empty()) continue;
            Color c = only ? *only : label.runs[piece.run].color;
            Rgba rgba = Relative(c, commonAlpha);
            if (rgba.a == 0) continue;
            // Glyphs are rendered opaque; the colour's alpha is applied once, by ComposeOver.
            SurfacePtr glyphs(TTF_RenderUTF8_Blended(f, piece.text.c_str(),
                                                     SDL_Color{rgba.r, rgba.g, rgba.b, 255}));
            if (!glyphs) continue;
            // ComposeOver reads pixels as raw ARGB8888 words, so another format has to be
            // converted first.
            if (glyphs->format->format != SDL_PIXELFORMAT_ARGB8888)
                glyphs.reset(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_ARGB8888, 0));
            if (!glyphs) continue;
            int x = entry.padLeft + int(std::lround(piece.x)) + dx;
            int y = entry.padTop + int(std::lround(float(piece.line) * lineSkip)) + dy;
            ComposeOver(*picture, *glyphs, x, y, float(rgba.a) / 255.f);
        }
    };
    TTF_Font* silhouette = outlineFont ? outlineFont : font;
    // Outlined glyphs extend o pixels beyond the plain ones on each side, so their layers shift
    // back by o to line up with the letters.
    if (style.shadow) layer(silhouette, style.shadowX - o, style.shadowY - o, &label.shadowColor);
    if (outlineFont) layer(outlineFont, -o, -o, &label.outlineColor);
    layer(font, 0, 0, nullptr);

    // The texture gets its own copy of the pixels, so the surface can be freed on return.
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, picture.get()));
    if (!entry.texture) {
        Log::Error(std::string("text: cannot make a label texture: ") + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    entry.width = width;
    entry.height = height;
    return true;
}

// The returned pointer belongs to the entry: it is valid until that entry is redrawn or expires.
LabelTexture LabelTextures::Get(const DrawCommand& label) {
    if (label.runs.empty()) return {};
    int pixelSize = int(std::lround(label.fontSize));
    if (pixelSize < 1) return {};
    float commonAlpha = 0;
    // The strongest run sets the common alpha, so no run's relative alpha exceeds 1.
    for (const auto& run : label.runs) commonAlpha = std::max(commonAlpha, run.color.a);
    commonAlpha = std::min(commonAlpha, 1.f);
    if (commonAlpha <= 0) return {};

    std::uint64_t look = LookOf(label, StyleOf(label, pixelSize), commonAlpha);
    // With a cache key, a changed label replaces its own texture. Without one the hash is the key,
    // so a new look makes a new entry and the old one ages out.
    Entry& entry = entries_[label.cacheKey != 0 ? label.cacheKey : look];
    if (entry.look != look || entry.lastUsed == 0) {
        entry.look = look;
        if (!Rasterise(label, pixelSize, commonAlpha, entry)) entry.texture.reset();
    }
    entry.lastUsed = frame_ + 1;  // zero marks an entry never made
    if (!entry.texture) return {};

    const Rect& r = label.rect;
    float blockLeft = label.hAlign == HAlign::Left     ? r.x
                      : label.hAlign == HAlign::Center ? r.x + (r.width - entry.blockWidth) / 2
                                                       : r.x + r.width - entry.blockWidth;
    // Screen y points up, so this is the block's upper edge: a box at y 100 of height 40 with a
    // block of 20 in the middle gives 130.
    float blockTop = label.vAlign == VAlign::Top      ? r.y + r.height
                     : label.vAlign == VAlign::Middle ? r.y + (r.height + entry.blockHeight) / 2
                                                      : r.y + entry.blockHeight;
    LabelTexture out;
    out.texture = entry.texture.get();
    out.width = entry.width;
    out.height = entry.height;
    // Whole pixels, so the picture is copied one to one and stays crisp.
    out.left = std::round(blockLeft) - float(entry.padLeft);
    // The padding is added here but subtracted on the left, since the texture's corner lies above
    // and to the left of the text.
    out.top = std::round(blockTop) + float(entry.padTop);
    out.alpha = commonAlpha * std::clamp(label.color.a, 0.f, 1.f);
    return out;
}

void LabelTextures::EndFrame() {
    ++frame_;
    // Since lastUsed is stored one higher than the frame, the difference is the number of frames
    // since the last use.
    std::erase_if(entries_,
                  [&](const auto& e) { return frame_ + 1 - e.second.lastUsed > kKeepFrames; });
}

}  // namespace engine::sdl
