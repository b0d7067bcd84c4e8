#pragma once
// SVG pictures drawn larger than one raster should hold, made in tiles at the size they
// are drawn (see TileGrid): only the tiles on screen are made and kept, within a memory
// budget. In the background mode a worker thread makes the tiles; until a tile is ready
// a small picture of the whole, scaled up, stands in for it, and the frame that can show
// the real tile is asked for. Otherwise a draw makes the tiles it lacks before it draws.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/SpriteTextures.h"
#include "engine/backend/sdl/TileGrid.h"
#include "engine/backend/sdl/TileWorker.h"
#include "engine/core/Sprite.h"

namespace engine::sdl {

// One copy the renderer makes for a tiled picture.
struct TilePiece {
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};
    SDL_FRect destination{};
    bool opaque = false;   // may be copied without blending when drawn untinted
    bool clipped = false;  // a stand-in: drawn within `clip` (and the command's own clip)
    SDL_Rect clip{};
};

class SpriteTiles {
public:
    // Pictures drawn larger than this on a side are tiled.
    static constexpr int kWholeSide = 2048;
    // The side of the small picture of the whole that stands in for missing tiles.
    static constexpr int kStandInSide = 512;
    // Tiles made ahead around what is on screen, in the background mode.
    static constexpr int kMargin = 1;
    // The least memory the tiles may hold; a large screen gets more.
    static constexpr std::size_t kMinBytes = std::size_t(8) << 20;

    SpriteTiles(SDL_Renderer* renderer, SpriteTextures& sprites);
    ~SpriteTiles();
    SpriteTiles(const SpriteTiles&) = delete;
    SpriteTiles& operator=(const SpriteTiles&) = delete;

    // Whether a picture of `natural` pixels drawn at `drawn` pixels is tiled.
    static bool Wanted(Vec2 natural, Vec2 drawn);

    // On: tiles are made on a worker thread while frames go on.
    void SetBackground(bool background);
    bool Background() const { return worker_ != nullptr; }
    // The format opaque tiles are kept in (the screen's, so copying them converts nothing).
    void SetOpaqueFormat(Uint32 format) { opaqueFormat_ = format; }

    // The copies that draw the part of `sprite`, stretched over `picture`, that lies in
    // `bounds` (SDL coordinates, y down). Valid until the next call.
    const std::vector<TilePiece>& Draw(const Sprite& sprite, SDL_FRect picture, SDL_FRect bounds);
    // Gets ready the tiles such a draw would show, without drawing.
    void Prepare(const Sprite& sprite, SDL_FRect picture, SDL_FRect bounds);
    // Before a frame's preparations: takes in the tiles the worker finished and forgets
    // the last frame's preparations. True when the last draw stood in for a tile and a
    // tile has arrived since: that frame should be drawn again.
    bool Update();
    // After a frame's draws: hands the worker what the frame wants and frees the tiles used
    // least lately beyond the budget for a screen of this size.
    void EndFrame(int screenWidth, int screenHeight);

    std::size_t TileCount() const { return tiles_.size(); }
    std::size_t Bytes() const { return bytes_; }
    std::int64_t RasterCount() const { return rasters_; }
    // Whether the worker has tiles still to make or to hand over.
    bool Busy() const;

private:
    using Id = std::pair<std::string, TileKey>;
    struct Tile {
        TexturePtr texture;
        bool opaque = false;
        std::size_t bytes = 0;
        std::int64_t lastUsed = 0;
    };
    struct Source {
        std::shared_ptr<const std::string> svg;
        Vec2 natural;
    };

    bool Open(const Sprite& sprite, Source& out);
    TileJob Job(const Sprite& sprite, const Source& source, const TileGrid& grid, int column,
                int row) const;
    Tile* Find(const Id& id);
    Tile* Keep(TileRaster raster);
    // Tiles the worker should make; those already kept are skipped.
    void Wish(std::vector<TileJob>& into, TileJob job);
    // Hands the worker the last drawn frame's wishes, then this frame's preparations.
    void Flush();
    void AddStandIn(const Sprite& sprite, const Source& source, const TileGrid& grid, int column,
                    int row, SDL_FRect picture, SDL_FRect bounds);
    void WishMargin(const Sprite& sprite, const Source& source, const TileGrid& grid,
                    SDL_FRect picture, SDL_FRect seen, std::vector<TileJob>& into);

    SDL_Renderer* renderer_;
    SpriteTextures& sprites_;
    std::unique_ptr<TileWorker> worker_;
    Uint32 opaqueFormat_ = SDL_PIXELFORMAT_ARGB8888;
    std::map<Id, Tile> tiles_;
    std::size_t bytes_ = 0;
    std::int64_t frame_ = 0;
    std::int64_t rasters_ = 0;
    std::vector<TilePiece> pieces_;
    // What the worker is asked for: the last frame's draws first, then its preparations.
    std::vector<TileJob> drawWishes_, prepareWishes_;
    bool frameStarted_ = true;  // no tiled draw yet since the last EndFrame
    bool stoodIn_ = false;  // the last draw stood in for a tile
    std::vector<std::string> failed_;  // pictures whose tiles cannot be made, told once
};

}  // namespace engine::sdl
