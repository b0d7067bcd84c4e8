#pragma once
// Lays texts out in a label's box with the game's own fonts and line breaking, at the
// reference screen and at a smaller one (where font sizes round to whole pixels), so a
// text that fits one phone but not another is caught.
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <string>
#include <string_view>

#include "engine/backend/sdl/Fonts.h"
#include "tools/textfit/LabelBoxes.h"

namespace tools {

struct TextFit {
    bool fits = true;
    int lines = 0;     // lines the text takes, on the screen where it fits worst
    int maxLines = 0;  // lines the box holds there
    std::size_t fittingCharacters = 0;  // the longest start of the text (whole words) that fits
    std::string missingGlyph;           // "U+2603" when the font cannot draw a character
};

class TextMeasure {
public:
    explicit TextMeasure(engine::sdl::FontFiles files = {});
    ~TextMeasure();
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;

    // Empty when the fonts opened; otherwise why not.
    const std::string& Error() const { return error_; }
    TextFit Fit(const LabelBox& box, std::string_view text);
    // The text's width on one line in the box's font, in canvas units.
    float Width(const LabelBox& box, std::string_view text);

private:
    bool FitsAt(const LabelBox& box, std::string_view text, float scale, int& lines, int& maxLines);

    std::unique_ptr<engine::sdl::Fonts> fonts_;
    std::map<std::pair<int, int>, std::unordered_map<std::string, float>> widths_;  // by weight and pixel size
    engine::sdl::FontFiles files_;
    std::string error_;
    bool ttfStarted_ = false;
};

}  // namespace tools
