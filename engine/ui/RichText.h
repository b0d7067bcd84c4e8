#pragma once
// Colour tags in label text: "<color=red>", "<color=#RRGGBB>", "<color=#RRGGBBAA>"
// (also #RGB / #RGBA), nested, closed by "</color>". Anything else that looks like a tag
// stays in the text as written, as does a "</color>" with nothing open.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DrawList.h"
#include "engine/core/Math.h"

namespace engine {

// The runs of a label in order, each with its colour; adjacent runs of one colour
// are merged and empty runs dropped. An unclosed tag colours the rest of the text.
std::vector<TextRun> ParseRichText(std::string_view text, Color defaultColor);

// The text without its colour tags.
std::string StripRichText(std::string_view text);

// A colour by name (red, green, blue, white, black, yellow, orange, grey/gray, brown,
// purple, cyan, magenta and a few more; any case) or by hex code with '#'.
std::optional<Color> ParseColorValue(std::string_view value);

// "#RRGGBB" in upper case, each channel times 255 rounded and limited to 0..255.
std::string ToHexRgb(Color color);

}  // namespace engine
