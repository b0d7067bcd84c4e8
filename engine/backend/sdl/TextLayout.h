#pragma once
// Lays a label's colour runs out on lines: words wrap across runs at spaces, a word
// wider than the box breaks between letters, '\n' starts a new line, and each line is
// aligned in the block. The font is the caller's, through `measure`.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DrawList.h"

namespace engine::sdl {

// The advance of `text` in pixels, in the label's font.
using MeasureText = std::function<float(std::string_view text)>;

struct LaidOutPiece {
    std::size_t run = 0;  // index into the label's runs, for its colour
    std::string text;
    float x = 0;  // from the block's left edge
    int line = 0;
};

struct TextBlock {
    std::vector<LaidOutPiece> pieces;  // consecutive text of one run on one line is one piece
    int lineCount = 0;
    float width = 0;  // the block: the wrap width when wrapping, else the widest line
};

TextBlock LayoutText(const std::vector<TextRun>& runs, const MeasureText& measure, bool wrap,
                     float wrapWidth, HAlign align);

}  // namespace engine::sdl
