#pragma once
// SVG text to pixels with the image library. Safe on any thread: the tile worker
// rasterises with these while the frame goes on.
#include <string>

#include "engine/backend/sdl/SdlHandles.h"
#include "engine/core/Math.h"

namespace engine::sdl {

// The whole picture at `width` x `height`; zero for both: at its own size. Null with the
// reason in `error` when the text cannot be read or drawn.
SurfacePtr RasteriseSvg(const std::string& text, int width, int height, std::string& error);

// Only `part` of the picture (natural pixels of a picture of the size `natural`, y down),
// stretched over `width` x `height`: one tile of a picture too large for one raster.
SurfacePtr RasteriseSvgPart(const std::string& text, Vec2 natural, Rect part, int width,
                            int height, std::string& error);

// Whether every pixel of a 32-bit surface with alpha is fully opaque.
bool IsOpaque(const SDL_Surface& surface);

}  // namespace engine::sdl
