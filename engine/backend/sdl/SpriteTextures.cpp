/*
 * Finds or makes the SDL texture that suits a sprite at its drawn size, and caches the results by
 * path. Get opens the path's File record, then serves the one decoded picture or, for an SVG, the
 * closest raster, calling Rasterise when none is near enough. The other queries share that record,
 * so text, natural size or failure found by one call serves the rest. EndFrame advances the frame
 * counter, which drives both the freeing of idle textures and the limit on how often a changing
 * size is rasterised.
 */
#include "engine/backend/sdl/SpriteTextures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/backend/sdl/FileBytes.h"
#include "engine/backend/sdl/SvgRaster.h"
#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

// A sprite unused for this many frames gives its texture back; it comes back on its next draw.
constexpr std::int64_t kKeepFrames = 180;
// While a sprite's size keeps changing (a pop, a grow-in) a new raster is made at most
// this often; the closest one kept serves in between, and the settled size gets its own.
constexpr std::int64_t kRasterEveryFrames = 8;

// Both values must be above zero. Order does not matter: 80 against 100 and 100 against 80 both
// give 1.25.
float SizeRatio(float a, float b) {
    return a > b ? a / b : b / a;
}

// How far a kept raster is from the wanted size: its worse side.
float Distance(int width, int height, Vec2 wanted) {
    return std::max(SizeRatio(float(width), std::max(1.f, wanted.x)),
                    SizeRatio(float(height), std::max(1.f, wanted.y)));
}

// The picture spread over `width` x `height` (same pixel format).
SurfacePtr Stretch(const SDL_Surface& source, int width, int height) {
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, source.format->format));
    if (!out) return nullptr;
    if (SDL_SoftStretchLinear(const_cast<SDL_Surface*>(&source), nullptr, out.get(), nullptr) != 0)
        return nullptr;
    return out;
}

}  // namespace

// Compares aspect ratios, not sizes, so the heights must be above zero. Natural 100x50 drawn at
// 200x50 gives 4 against 2 and is stretched; at 102x50 the ratio is 1.02 and it is not.
bool SpriteTextures::IsStretched(Vec2 natural, Vec2 drawn) {
    return SizeRatio(drawn.x / drawn.y, natural.x / natural.y) > kStretchFactor;
}

bool IsSvgPath(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".svg";
}

// The mark is never cleared and callers test it before trying again, so a bad file is logged once
// and not retried every frame.
void SpriteTextures::Fail(File& file, const std::string& path, const std::string& why) {
    file.failed = true;
    Log::Error("sprite: cannot draw " +
               (path.empty() ? std::string("a sprite without a file") : path) +
               (why.empty() ? "" : ": " + why));
}

// Entries are never removed and map nodes do not move, so the pointer stays valid while other
// files are opened. An SVG is read here; any other picture is left for Get to load.
SpriteTextures::File* SpriteTextures::Open(const std::string& path) {
    if (auto it = files_.find(path); it != files_.end()) return &it->second;
    File& file = files_[path];
    file.svg = IsSvgPath(path);
    if (path.empty()) {
        Fail(file, path, "");
    } else if (file.svg) {
        auto text = std::make_shared<std::string>();
        if (ReadWholeFile(path, *text) && !text->empty())
            file.text = std::move(text);
        else
            Fail(file, path, "no such file, or it is empty");
    }
    return &file;
}

std::shared_ptr<const std::string> SpriteTextures::SvgText(const Sprite& sprite) {
    File* file = Open(sprite.path);
    return file->failed ? nullptr : file->text;
}

Vec2 SpriteTextures::NaturalSize(const Sprite& sprite) {
    if (sprite.pixelWidth > 0 && sprite.pixelHeight > 0) return sprite.PixelSize();
    File* file = Open(sprite.path);
    if (file->failed) return {};
    // Either call fills in naturalSize as a side effect and keeps the texture for a later draw; on
    // failure the size stays zero.
    if (!(file->naturalSize.x > 0 && file->naturalSize.y > 0)) {
        // The file's own size shows in its raster at its own size.
        if (file->svg)
            Rasterise(*file, sprite.path, {}, {});
        else
            Get(sprite, {1, 1});
    }
    return file->naturalSize;
}

// Without a natural size the SVG is rasterised at its own size, which is how that size is learnt.
// The result points into file.rasters, so it holds only until that vector next changes.
SpriteTextures::Kept* SpriteTextures::Rasterise(File& file, const std::string& path, Vec2 natural,
                                                Vec2 drawn) {
    int w = 0, h = 0;
    const bool stretched = natural.x > 0 && natural.y > 0 && IsStretched(natural, drawn);
    if (natural.x > 0 && natural.y > 0) {
        // Fill the drawn box in both directions; a stretched draw then only shrinks. The
        // picture a stretch is made from needs no side longer than the draw's longest.
        float scale = std::max(drawn.x / natural.x, drawn.y / natural.y);
        // Natural 100x50 drawn at 200x200: scale starts at 4, the longest side allowed is 200, so
        // scale falls to 2 and the SVG is rasterised at 200x100. Stretch then brings it to
        // 200x200.
        float longest = stretched ? std::min(float(kMaxSide), std::max(drawn.x, drawn.y)) : float(kMaxSide);
        scale = std::min(scale, longest / std::max(natural.x, natural.y));
        w = std::max(1, int(std::lround(natural.x * scale)));
        h = std::max(1, int(std::lround(natural.y * scale)));
    }
    std::string error;
    SurfacePtr surface = RasteriseSvg(*file.text, w, h, error);
    ++loads_;
    if (surface && stretched) {
        surface = Stretch(*surface, std::clamp(int(std::lround(drawn.x)), 1, kMaxSide),
                          std::clamp(int(std::lround(drawn.y)), 1, kMaxSide));
        if (!surface) error = SDL_GetError();
    }
    if (!surface) {
        Fail(file, path, error);
        return nullptr;
    }
    if (file.naturalSize.x <= 0 && w == 0)
        file.naturalSize = {float(surface->w), float(surface->h)};
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) {
        Fail(file, path, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    file.rasters.push_back({std::move(texture), surface->w, surface->h, frame_});
    return &file.rasters.back();
}

SpriteTexture SpriteTextures::Get(const Sprite& sprite, Vec2 drawn) {
    File* file = Open(sprite.path);
    if (file->failed || !(drawn.x > 0) || !(drawn.y > 0)) return {};
    Kept* kept = nullptr;
    if (!file->svg) {
        // Empty on the first draw, and again after EndFrame has freed the idle picture, which is
        // then loaded from disk anew.
        if (file->rasters.empty()) {
            SurfacePtr surface(IMG_Load(sprite.path.c_str()));
            ++loads_;
            if (!surface) {
                Fail(*file, sprite.path, IMG_GetError());
                return {};
            }
            TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
            if (!texture) {
                Fail(*file, sprite.path, SDL_GetError());
                return {};
            }
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
            file->naturalSize = {float(surface->w), float(surface->h)};
            file->rasters.push_back({std::move(texture), surface->w, surface->h, frame_});
        }
        kept = &file->rasters.front();
    } else {
        Vec2 natural = sprite.pixelWidth > 0 && sprite.pixelHeight > 0 ? sprite.PixelSize()
                                                                       : file->naturalSize;
        if (!(natural.x > 0 && natural.y > 0)) {
            // The file's own size is needed for its aspect; its natural raster tells it.
            if (!Rasterise(*file, sprite.path, {}, {})) return {};
            natural = file->naturalSize;
        }
        // This must follow the sizes Rasterise arrives at, the cap included; otherwise a fresh
        // raster could fail to match the same draw in the next frame and be made again.
        Vec2 wanted;
        if (IsStretched(natural, drawn)) {
            wanted = {std::min(drawn.x, float(kMaxSide)), std::min(drawn.y, float(kMaxSide))};
        } else {
            float scale = std::max(drawn.x / natural.x, drawn.y / natural.y);
            scale = std::min(scale, float(kMaxSide) / std::max(natural.x, natural.y));
            wanted = natural * scale;
        }
        // Starting at the reuse limit rejects anything further off: a 100x100 raster serves a
        // wanted 120x120 (1.2) but not 130x130 (1.3).
        float best = kReuseFactor;
        for (auto& r : file->rasters) {
            float ratio = Distance(r.width, r.height, wanted);
            if (ratio <= best) {
                best = ratio;
                kept = &r;
            }
        }
        // lastRaster starts at -1000, so a file's first sized raster is not held back, even when
        // its natural-size one was made just above.
        if (!kept && !file->rasters.empty() && frame_ - file->lastRaster < kRasterEveryFrames) {
            best = 0;
            for (auto& r : file->rasters) {
                float ratio = Distance(r.width, r.height, wanted);
                if (!kept || ratio < best) {
                    best = ratio;
                    kept = &r;
                }
            }
        }
        if (!kept) {
            kept = Rasterise(*file, sprite.path, natural, drawn);
            file->lastRaster = frame_;
        }
        if (!kept) return {};
    }
    kept->lastUsed = frame_;
    return {kept->texture.get(), kept->width, kept->height};
}

void SpriteTextures::EndFrame() {
    ++frame_;
    // A raster last used in frame 10 goes when the counter reaches 191. The SVG text and natural
    // size stay, so its next draw reads no file.
    for (auto& [path, file] : files_)
        std::erase_if(file.rasters,
                      [&](const Kept& k) { return frame_ - k.lastUsed > kKeepFrames; });
}

std::size_t SpriteTextures::TextureCount() const {
    std::size_t n = 0;
    for (const auto& [path, file] : files_) n += file.rasters.size();
    return n;
}

}  // namespace engine::sdl
