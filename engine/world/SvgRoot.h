#pragma once
// The root element of an SVG document: where its start tag is, the attributes on it, and
// a copy of the document that shows only one part of the picture (to rasterise a large
// picture in tiles).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct SvgRootTag {
    struct Attribute {
        std::string_view name, value;
        std::size_t begin = 0, end = 0;  // the whole `name="value"` in the text
    };
    std::size_t nameEnd = 0;  // just after "<svg"
    std::vector<Attribute> attributes;

    std::optional<std::string_view> Find(std::string_view name) const;
};

// The offset just after "<svg" of the root element, skipping the prolog, comments and a
// doctype; npos when the first element is something else or is cut off.
std::size_t FindSvgRoot(std::string_view text);
// The root's attributes, read from `nameEnd` (an offset FindSvgRoot gave); nullopt when
// the tag is malformed or cut off.
std::optional<SvgRootTag> ParseSvgRootTag(std::string_view text, std::size_t nameEnd);

// Reads a number from the front of `s` and drops it; nullopt when there is none.
std::optional<float> TakeSvgNumber(std::string_view& s);
// "min-x min-y width height", separated by spaces or commas; nullopt unless both sides
// are positive.
std::optional<Rect> ParseViewBox(std::string_view text);

// The document made to show only `part` of its picture, stretched over `outputPixels`.
// `part` is in the picture's natural pixels (of the size `natural`), with y running down
// from the top-left corner as in the file. The picture is taken to fill its natural size
// exactly, as it does when the viewBox has the proportions of the width and height.
// nullopt when the document has no readable root.
std::optional<std::string> CropSvg(std::string_view text, Vec2 natural, Rect part,
                                   Vec2 outputPixels);

}  // namespace engine
