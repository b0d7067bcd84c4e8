#pragma once
// Textures of the sprites a frame draws. PNGs load once. SVGs are rasterised at the size
// they are drawn and kept; a draw within a quarter of a kept size reuses it, a larger
// change of scale rasterises again so the art stays sharp. A sprite drawn out of its own
// shape gets a raster of exactly the drawn size. Textures no frame has used for a while
// are freed.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlHandles.h"
#include "engine/core/Math.h"
#include "engine/core/Sprite.h"

namespace engine::sdl {

struct SpriteTexture {
    SDL_Texture* texture = nullptr;  // null when the sprite cannot be drawn
    int width = 0, height = 0;
};

class SpriteTextures {
public:
    // The largest side a rasterised SVG gets; larger draws scale the capped picture up.
    static constexpr int kMaxSide = 4096;
    // Reuse a kept SVG raster while the drawn size is within this factor of it.
    static constexpr float kReuseFactor = 1.25f;

    // A draw whose shape is further than this from the picture's own is stretched: it
    // gets a raster of exactly its size, so each frame copies it pixel for pixel instead
    // of scaling down a picture made far larger than the draw in one direction (a thin
    // gradient spread across the screen).
    static constexpr float kStretchFactor = 1.05f;
    static bool IsStretched(Vec2 natural, Vec2 drawn);

    explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

    // `drawnSize`: the screen pixels the whole sprite covers (for sliced sprites, its
    // natural size times the border scale).
    SpriteTexture Get(const Sprite& sprite, Vec2 drawnSize);
    void EndFrame();

    // An SVG sprite's source text, read once and shared (tiles are drawn from it on
    // another thread); null for PNGs and for files that cannot be read.
    std::shared_ptr<const std::string> SvgText(const Sprite& sprite);
    // The sprite's own pixel size, from the sprite or else from its file; zero when
    // neither tells it.
    Vec2 NaturalSize(const Sprite& sprite);

    // Rasterisations and file loads so far, for tests and benchmarks.
    std::int64_t LoadCount() const { return loads_; }
    std::size_t TextureCount() const;

private:
    struct Kept {
        TexturePtr texture;
        int width = 0, height = 0;
        std::int64_t lastUsed = 0;
    };
    struct File {
        bool svg = false;
        bool failed = false;
        std::shared_ptr<const std::string> text;  // the SVG's source
        Vec2 naturalSize;           // the file's own size, once known
        std::vector<Kept> rasters;  // SVG: one per drawn size; PNG: the one picture
        std::int64_t lastRaster = -1000;  // the frame of the latest rasterisation
    };

    File* Open(const std::string& path);
    Kept* Rasterise(File& file, const std::string& path, Vec2 naturalSize, Vec2 drawnSize);
    void Fail(File& file, const std::string& path, const std::string& why);

    SDL_Renderer* renderer_;
    std::map<std::string, File, std::less<>> files_;
    std::int64_t frame_ = 0;
    std::int64_t loads_ = 0;
};

// Whether a path names an SVG file (by its extension, in any case).
bool IsSvgPath(const std::string& path);

}  // namespace engine::sdl
