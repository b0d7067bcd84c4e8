/*
 * Blends one picture onto another in integer arithmetic. The overlap of the two is found first,
 * then each pixel in it is skipped, copied or mixed, depending on the scaled source alpha and on
 * whether the target is still transparent there.
 */
#include "engine/backend/sdl/Compose.h"

#include <algorithm>
#include <cstdint>

namespace engine::sdl {

void ComposeOver(SDL_Surface& target, const SDL_Surface& source, int x, int y, float alphaScale) {
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(target.w, x + source.w), y1 = std::min(target.h, y + source.h);
    if (x0 >= x1 || y0 >= y1) return;
    auto scale = std::uint32_t(std::clamp(alphaScale, 0.f, 1.f) * 255.f + 0.5f);
    for (int ty = y0; ty < y1; ++ty) {
        // Rows are stepped in bytes because pitch counts bytes and may be wider than the pixels of
        // a row.
        auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                                     std::ptrdiff_t(ty) * target.pitch);
        const auto* src =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(source.pixels) +
                                                   std::ptrdiff_t(ty - y) * source.pitch);
        for (int tx = x0; tx < x1; ++tx) {
            std::uint32_t s = src[tx - x];
            std::uint32_t sa = ((s >> 24) * scale + 127) / 255;
            if (sa == 0) continue;
            std::uint32_t d = dst[tx];
            std::uint32_t da = d >> 24;
            // An opaque source hides the target, and an empty target has no colour to mix in, so
            // the source colour is kept unchanged.
            if (sa == 255 || da == 0) {
                dst[tx] = (sa << 24) | (s & 0xFFFFFF);
                continue;
            }
            // out = src + dst * (1 - src alpha), in straight alpha.
            std::uint32_t keep = da * (255 - sa);  // destination's share, in 255 * 255 units
            // With sa 128 over da 255, keep is 32385 and the sum 65025, so outA is 255. The sum
            // cannot be zero here since sa is at least 1.
            std::uint32_t outA255 = sa * 255 + keep;
            auto channel = [&](int shift) {
                std::uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
                return ((sc * sa * 255 + dc * keep + outA255 / 2) / outA255) << shift;
            };
            std::uint32_t outA = (outA255 + 127) / 255;
            dst[tx] = (outA << 24) | channel(16) | channel(8) | channel(0);
        }
    }
}

}  // namespace engine::sdl
