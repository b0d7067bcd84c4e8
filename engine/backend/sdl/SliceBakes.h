#pragma once
// Sliced pictures composed once at the size they are drawn. A panel drawn the same way
// frame after frame then costs one plain copy instead of up to nine, five of them
// stretched: a software renderer's slowest copy, and most of a frame's time on a screen
// of panels. A way of drawing seen in one frame only (a panel popping in, growing each
// frame) is drawn from its patches: it may never be drawn again. Only a software
// renderer composes: a graphics card stretches and tints for free, and the compositions
// would be memory spent for nothing.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/SdlHandles.h"

namespace engine::sdl {

// One patch of a sliced picture, in whole pixels: its part of the texture and its box on
// the screen (rows down).
struct SlicedCopy {
    SDL_Rect source;
    SDL_Rect destination;
};

class SliceBakes {
public:
    // Compositions unused for this many frames free their texture.
    static constexpr std::int64_t kKeepFrames = 30;
    // The most their textures may hold; past it the least recently used go first.
    static constexpr std::size_t kMaxBytes = 16u << 20;

    explicit SliceBakes(SDL_Renderer* renderer);

    struct Baked {
        SDL_Texture* texture = nullptr;  // null: draw the patches
        SDL_Rect box{};                  // where it goes on the screen
    };
    // The composition of `patches` from `texture` (the raster of `path` of the given
    // size) tinted by `tint`, made on the second frame in a row it is asked for, or the
    // second time in a frame. It is drawn as it is: a tinted copy is another slow one.
    // The texture's own tint and blend mode are left as they were.
    Baked Get(const std::string& path, SDL_Texture* texture, int width, int height, SDL_Color tint,
              const std::vector<SlicedCopy>& patches);
    void EndFrame();

    std::size_t TextureCount() const;
    std::int64_t BakeCount() const { return bakes_; }

private:
    struct Entry {
        std::string path;
        int width = 0, height = 0;
        SDL_Color tint{};
        std::vector<SlicedCopy> patches;  // relative to the box's corner
        SDL_Rect box{};                   // size only; the place is each draw's own
        TexturePtr texture;
        bool failed = false;
        std::int64_t lastUsed = -1;
    };

    TexturePtr Compose(SDL_Texture* texture, const Entry& entry);
    void Trim();

    SDL_Renderer* renderer_;
    bool enabled_ = false;
    std::unordered_map<std::uint64_t, std::vector<Entry>> entries_;
    std::int64_t frame_ = 0;
    std::int64_t bakes_ = 0;
    std::size_t bytes_ = 0;
    bool warned_ = false;
    std::vector<SlicedCopy> scratch_;
};

}  // namespace engine::sdl
