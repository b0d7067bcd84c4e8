#pragma once
// The natural pixel size of an image from the first bytes of its file, without
// decoding it: PNG from its IHDR chunk, SVG from the width and height of its root
// element (px, unitless or absolute units) or else its viewBox.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

struct ImageHeader {
    bool ok = false;
    Vec2 size;          // pixels
    std::string error;  // why the size could not be read
};

ImageHeader ReadPngHeader(std::string_view bytes);
ImageHeader ReadSvgHeader(std::string_view text);
// PNG by its signature, anything else as SVG.
ImageHeader ReadImageHeader(std::string_view bytes);

}  // namespace engine
