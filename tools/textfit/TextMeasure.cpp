/*
 * Lays out texts with the game's real fonts to tell whether they fit a label. The constructor
 * loads the fonts or leaves a reason in error_, and later calls then return neutral results
 * instead of failing. Fit looks for characters the font lacks, tries the text at each screen scale
 * through FitsAt and, if it is too long, searches for the longest start that fits. Piece widths
 * are cached across calls.
 */
#include "tools/textfit/TextMeasure.h"

#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/backend/sdl/TextLayout.h"
#include "tools/validate/TextRules.h"

namespace tools {

namespace {

// The reference screen's canvas, and a 720-pixel-wide phone's.
constexpr float kScales[] = {1.0f, 720.f / 1080.f};

}  // namespace

TextMeasure::TextMeasure(engine::sdl::FontFiles files) : files_(files) {
    // All three weights must be present, and this is tested before the font library starts, so a
    // failure here leaves nothing to shut down.
    for (const auto* path : {&files.regular, &files.bold, &files.black})
        if (!std::filesystem::is_regular_file(*path)) {
            error_ = "the game's font " + *path + " is missing";
            return;
        }
    if (TTF_Init() != 0) {
        error_ = std::string("the font library does not start: ") + TTF_GetError();
        return;
    }
    ttfStarted_ = true;
    fonts_ = std::make_unique<engine::sdl::Fonts>(files);
}

TextMeasure::~TextMeasure() {
    // The fonts must be closed before TTF_Quit, which ends the library they belong to.
    fonts_.reset();
    if (ttfStarted_) TTF_Quit();
}

// Font sizes round but boxes do not: size 40 at scale 0.667 gives 27 pixels, not 26.67, so a text
// may fit one screen and overflow another.
bool TextMeasure::FitsAt(const LabelBox& box, std::string_view text, float scale, int& lines, int& maxLines) {
    // As the label textures do: whole-pixel font sizes, the box in screen pixels.
    const int pixelSize = std::max(1, int(std::lround(box.fontSize * scale)));
    TTF_Font* font = fonts_->Get(box.weight, pixelSize);
    if (!font) return true;
    // The layout measures every line's words again as it grows: the shaping is what
    // costs, so each piece is shaped once per font.
    auto& widths = widths_[{int(box.weight), pixelSize}];
    engine::sdl::MeasureText measure = [&](std::string_view piece) {
        auto [it, fresh] = widths.try_emplace(std::string(piece), 0.f);
        if (fresh) {
            int w = 0, h = 0;
            TTF_SizeUTF8(font, it->first.c_str(), &w, &h);
            it->second = float(w);
        }
        return it->second;
    };
    const float width = box.width * scale, height = box.height * scale;
    const engine::sdl::TextBlock block =
        engine::sdl::LayoutText({engine::TextRun{std::string(text), {}}}, measure, box.wrap, width, engine::HAlign::Left);
    const float lineSkip = float(TTF_FontLineSkip(font)) * box.lineSpacing;
    const float fontHeight = float(TTF_FontHeight(font));
    lines = block.lineCount;
    // The first line needs the full font height, each further one a line skip. Height 100, font
    // height 30 and skip 32 give 1 + floor(70 / 32) = 3 lines. The small addition absorbs float
    // rounding.
    maxLines = height < fontHeight ? 0 : 1 + int(std::floor((height - fontHeight) / lineSkip + 1e-3f));
    if (maxLines < 1) maxLines = 1;  // a box lower than its font still shows one line
    // Wrapped text is judged by its lines alone; only unwrapped text is tested for width, with
    // half a pixel of tolerance.
    return lines <= maxLines && (box.wrap || block.width <= width + 0.5f);
}

float TextMeasure::Width(const LabelBox& box, std::string_view text) {
    TTF_Font* font = fonts_ ? fonts_->Get(box.weight, std::max(1, int(std::lround(box.fontSize)))) : nullptr;
    if (!font) return 0;
    const std::string s(text);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, s.c_str(), &w, &h);
    return float(w);
}

TextFit TextMeasure::Fit(const LabelBox& box, std::string_view text) {
    TextFit fit;
    if (!fonts_ || text.empty()) return fit;
    TTF_Font* font = fonts_->Get(box.weight, std::max(1, int(std::lround(box.fontSize))));
    if (font)
        for (char32_t cp : CodePoints(text)) {
            if (cp < 0x20) continue;  // line breaks the layout takes itself
            // The glyph query takes 16 bits, so higher code points count as missing; cast down,
            // U+1F600 would be looked up as U+F600.
            const bool provided = cp <= 0xFFFF && TTF_GlyphIsProvided(font, Uint16(cp));
            if (provided) continue;
            char buf[16];
            std::snprintf(buf, sizeof buf, "U+%04X", unsigned(cp));
            fit.missingGlyph = buf;
            break;
        }
    bool first = true;
    for (float scale : kScales) {
        int lines = 0, maxLines = 0;
        if (!FitsAt(box, text, scale, lines, maxLines)) fit.fits = false;
        // Keeps the counts of the screen with the worst overflow: 4 lines of 3 replaces 3 of 3.
        if (first || lines - maxLines > fit.lines - fit.maxLines) {
            fit.lines = lines;
            fit.maxLines = maxLines;
        }
        first = false;
    }
    if (fit.fits) {
        fit.fittingCharacters = text.size();
        return fit;
    }
    // The longest start, in whole words, that still fits on every screen.
    std::size_t good = 0;
    // For "one two three" this tries "one", "one two", then the whole text, stopping at the first
    // failure. If even the first word fails, the result is 0.
    for (std::size_t end = text.find(' '); ; end = text.find(' ', end + 1)) {
        const std::string_view start = text.substr(0, end == std::string_view::npos ? text.size() : end);
        bool all = true;
        for (float scale : kScales) {
            int lines = 0, maxLines = 0;
            all = all && FitsAt(box, start, scale, lines, maxLines);
        }
        if (!all) break;
        good = start.size();
        if (end == std::string_view::npos) break;
    }
    fit.fittingCharacters = CodePoints(text.substr(0, good)).size();
    return fit;
}

}  // namespace tools
