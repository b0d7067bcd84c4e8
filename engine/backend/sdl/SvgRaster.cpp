/*
 * Renders SVG text, whole or cropped to one part, into SDL surfaces and tests surfaces for
 * opacity. A part is drawn by rewriting the SVG's root with CropSvg and rendering the result like
 * a whole picture.
 */
#include "engine/backend/sdl/SvgRaster.h"

#include <SDL_image.h>

#include <cstdint>

#include "engine/world/SvgRoot.h"

namespace engine::sdl {

SurfacePtr RasteriseSvg(const std::string& text, int width, int height, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), int(text.size()));
    SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, width, height));
    // The loader leaves the stream open, so it is closed here on success and failure alike.
    SDL_RWclose(rw);
    if (!surface) error = IMG_GetError();
    return surface;
}

SurfacePtr RasteriseSvgPart(const std::string& text, Vec2 natural, Rect part, int width,
                            int height, std::string& error) {
    auto cropped = CropSvg(text, natural, part, {float(width), float(height)});
    if (!cropped) {
        error = "no readable <svg> root element";
        return nullptr;
    }
    return RasteriseSvg(*cropped, width, height, error);
}

bool IsOpaque(const SDL_Surface& surface) {
    const SDL_PixelFormat& f = *surface.format;
    // Other pixel sizes count as not opaque; a 32-bit format without an alpha mask is opaque
    // without a scan.
    if (f.BytesPerPixel != 4) return false;
    if (f.Amask == 0) return true;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t(y) * surface.pitch);
        for (int x = 0; x < surface.w; ++x)
            if ((row[x] & f.Amask) != f.Amask) return false;
    }
    return true;
}

}  // namespace engine::sdl
